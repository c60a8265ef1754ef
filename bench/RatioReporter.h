#pragma once
// Prints the usual console table and then, for each pair of benchmarks named in the
// table given, how many times faster the first one ran than its baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct TRatio {
  std::string Ours;
  std::string Baseline;
};

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    for (const auto& run : reports)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        FTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(reports);
  }

  void PrintRatios(const std::vector<TRatio>& pairs) const {
    std::printf("\n%-44s %-44s %10s\n", "ours", "baseline", "speed-up");
    for (const auto& p : pairs) {
      const auto a = FTimes.find(p.Ours), b = FTimes.find(p.Baseline);
      if (a == FTimes.end() || b == FTimes.end() || a->second <= 0) continue;
      std::printf("%-44s %-44s %9.2fx\n", p.Ours.c_str(), p.Baseline.c_str(),
                  b->second / a->second);
    }
  }

 private:
  std::map<std::string, double> FTimes;
};

// main() for a benchmark file: run everything selected, then print the ratios.
inline int RunWithRatios(int argc, char** argv, const std::vector<TRatio>& pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios(pairs);
  benchmark::Shutdown();
  return 0;
}
