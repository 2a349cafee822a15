// The preference text of N well-formed entries, parsed as the store reads its file. The fitted
// complexity should come out as N (it was N squared: 30,000 entries took 3 s, 300,000 never
// finished).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/prefs/PrefsText.h"

namespace {

std::string ManyEntries(int count) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) {
    if (i) text += ",\n";
    text += "\"key" + std::to_string(i) + R"(": {"type": "int", "value": )" + std::to_string(i) + "}";
  }
  return text + "}";
}

void ParseManyEntries(benchmark::State& state) {
  const std::string text = ManyEntries(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string why;
    auto entries = platform::ParsePrefsText(text, &why);
    if (!entries || entries->size() != std::size_t(state.range(0))) state.SkipWithError("not read");
    benchmark::DoNotOptimize(entries);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(ParseManyEntries)->Arg(30000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
