#pragma once
// Console output of Google Benchmark plus how our code compares with the reference it is
// measured against: the median time per iteration over a benchmark's repetitions (every run of
// it, aggregates left out), so one slow or fast repetition does not decide the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        seconds_[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)].push_back(
            run.real_accumulated_time / double(run.iterations));
  }
  // The median seconds per iteration of a benchmark ("BM_Name" or "BM_Name/arg"), or -1.
  double Median(const std::string& name) const {
    auto it = seconds_.find(name);
    if (it == seconds_.end() || it->second.empty()) return -1;
    std::vector<double> s = it->second;
    std::sort(s.begin(), s.end());
    const size_t n = s.size();
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
  }
  // Prints "what: ours/theirs = r" (medians) when both benchmarks ran.
  void PrintRatio(const char* what, const std::string& ours, const std::string& theirs) const {
    const double a = Median(ours), b = Median(theirs);
    if (a < 0 || b <= 0) return;
    std::printf("%-48s ours/theirs = %.2f  (medians %.3g s / %.3g s)\n", what, a / b, a, b);
  }
  // Prints "what: ours/(a + b)" for a job measured in two parts on both sides (save + load).
  void PrintSumRatio(const char* what, const std::string& ours1, const std::string& ours2, const std::string& theirs1,
                     const std::string& theirs2) const {
    const double a1 = Median(ours1), a2 = Median(ours2), b1 = Median(theirs1), b2 = Median(theirs2);
    if (a1 < 0 || a2 < 0 || b1 < 0 || b2 < 0 || b1 + b2 <= 0) return;
    std::printf("%-48s ours/theirs = %.2f\n", what, (a1 + a2) / (b1 + b2));
  }

 private:
  std::map<std::string, std::vector<double>> seconds_;
};

}  // namespace bench
