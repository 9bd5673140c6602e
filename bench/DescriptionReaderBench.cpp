// The design-description reader on descriptions of 2,000 and 20,000 columns written on one line, as a
// generator may write them: each value's line must be found without counting from the start, so ten
// times the columns should cost about ten times as much (the run prints that ratio, its median and range
// over the repetitions). Also a description nested 100,000 levels deep (200 KB), which is refused as soon
// as it passes the nesting limit. No timing is asserted.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "qdrum/description/DesignError.h"
#include "qdrum/description/LinedJson.h"

namespace {
// One system, collection and table with `columns` columns, all on one line.
std::string oneLineDescription(int columns) {
  std::string text = R"({"systems":[{"name":"S","version":259,"collections":[{"name":"C","tables":[)"
                     R"({"name":"T","columns":[)";
  for (int i = 0; i < columns; ++i) {
    if (i > 0) text += ",";
    text += R"({"name":"C)" + std::to_string(i) + R"(","type":"DECIMAL","precision":9,"scale":2})";
  }
  return text + "]}]}]}]}";
}

void BM_ReadOneLine(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  const std::string text = oneLineDescription(columns);
  const std::string table = "/systems/0/collections/0/tables/0/columns/";
  long long lines = 0;
  for (auto _ : state) {
    LinedJson json = LinedJson::parse(text);
    // The import asks for lines as it reads; here one for every column.
    for (int i = 0; i < columns; ++i) lines += json.lineOf(table + std::to_string(i) + "/name");
  }
  state.counters["columns"] = columns;
  state.counters["bytes"] = static_cast<double>(text.size());
  benchmark::DoNotOptimize(lines);
}

void BM_RefuseDeepNesting(benchmark::State& state) {
  const std::size_t depth = static_cast<std::size_t>(state.range(0));
  const std::string text = std::string(depth, '[') + std::string(depth, ']');
  int refusedAtLine = 0;
  for (auto _ : state) {
    try {
      LinedJson::parse(text);
    } catch (const DesignError& refused) {
      refusedAtLine = refused.line();
    }
  }
  state.counters["depth"] = static_cast<double>(depth);
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["refused at line"] = refusedAtLine;
}

BENCHMARK(BM_ReadOneLine)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseDeepNesting)->Arg(100000)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments = RatioReporter::withRepetitions(argc, argv);
  int count = static_cast<int>(arguments.size()) - 1;
  benchmark::Initialize(&count, arguments.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  Spread ratio = reporter.ratio("BM_ReadOneLine/20000", "BM_ReadOneLine/2000");
  if (ratio.count() > 0)
    Target::none("10 is linear").print("BM_ReadOneLine: cost 20000 / 2000 columns, median (range)", ratio);
  benchmark::Shutdown();
  return 0;
}
