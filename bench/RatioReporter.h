#pragma once
// The console report of a benchmark run that also keeps the time of every repetition, for the cost
// ratios a benchmark prints at the end: their median and range over the repetitions
// (--benchmark_repetitions; `withRepetitions` gives a run five unless told otherwise).

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/Spread.h"
#include "bench/Target.h"

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  static constexpr const char* repetitionsFlag = "--benchmark_repetitions";
  static constexpr const char* defaultRepetitions = "--benchmark_repetitions=5";

  // The arguments with the default repetitions added when none are asked for.
  static std::vector<char*> withRepetitions(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    bool asked = false;
    for (char* argument : arguments) asked = asked || std::string(argument).rfind(repetitionsFlag, 0) == 0;
    if (!asked) arguments.push_back(const_cast<char*>(defaultRepetitions));
    arguments.push_back(nullptr);
    return arguments;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      std::vector<double>& times = repetitions[run.run_name.str()];
      times.push_back(run.GetAdjustedRealTime());
      this->times[run.run_name.str()] = Spread(times).median();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The ratio of two benchmarks' times, each repetition of one against the same repetition of the
  // other; empty when either did not run.
  Spread ratio(const std::string& top, const std::string& bottom) const {
    auto over = repetitions.find(top);
    auto under = repetitions.find(bottom);
    if (over == repetitions.end() || under == repetitions.end()) return Spread();
    return Spread::ofRatios(over->second, under->second);
  }

  // Every repetition's time of each benchmark, and their median.
  std::map<std::string, std::vector<double>> repetitions;
  std::map<std::string, double> times;
};
