#pragma once
// Console output of Google Benchmark plus each benchmark's time per iteration, so a program can
// print how our code compares with the reference it is measured against.
#include <benchmark/benchmark.h>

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
      if (run.iterations > 0) seconds_[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
  }
  // Prints "what: ours/theirs = r" when both benchmarks ran.
  void PrintRatio(const char* what, const std::string& ours, const std::string& theirs) const {
    auto a = seconds_.find(ours), b = seconds_.find(theirs);
    if (a == seconds_.end() || b == seconds_.end() || b->second <= 0) return;
    std::printf("%-40s ours/theirs = %.2f\n", what, a->second / b->second);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace bench
