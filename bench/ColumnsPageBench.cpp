// The columns page on tables of 75 and 750 columns: opening the table designer (the page loads every
// column), then deleting and moving a fixed number of columns and saving. A fixed number of edits on
// ten times the columns should cost about ten times as much; the run prints that ratio, and the cost
// of a further column at both sizes (a small table gives the part every open pays, windows, pages and
// store, whatever the columns). No timing is asserted.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/RatioReporter.h"
#include "driver/UserDriver.h"
#include "gavel/GvCnrCtl.h"
#include "model/ZEMAuthorizationID.h"
#include "model/ZEMColumn.h"
#include "model/ZEMPDDSystem.h"
#include "model/ZEMRCollUOName.h"
#include "model/ZEMRDBSystem.h"
#include "model/ZEMRDBSystemUOName.h"
#include "model/ZEMTable.h"
#include "model/ZEMTableUOName.h"
#include "repository/YvRepository.h"
#include "services/QdrupsavPnl.h"
#include "table_designer/QdrumtPresentor.h"
#include "table_designer/QdrumtccCnr.h"
#include "table_designer/QdrumtnwWin.h"
#include "table_designer/QdrumtpcPnl.h"

namespace {
constexpr int editsPerKind = 5;
// The smallest table the edits fit in; what it costs is what every open pays whatever the columns.
constexpr int baseColumns = 15;

// A stored table of `count` columns in a fresh repository.
ZEMTable makeTable(int count) {
  YvRepository::resetCurrent();
  ZEMPDDSystem::reset();
  ZEMRDBSystem system(ZEMRDBSystemUOName("PRODSYS"));
  system.set_Version(258);
  ZEMAuthorizationID collection(ZEMRCollUOName("", "SYSADM", "", ""), system);
  ZEMTable table(ZEMTableUOName("", "WIDE", "", "", "", "", "SYSADM", "PRODSYS"), collection);
  for (int i = 1; i <= count; ++i) {
    ZEMColumn column("C" + std::to_string(i), table);
    column.set_Type(i % 2 ? ZEMColumnEnum::INTEGER : ZEMColumnEnum::VARCHAR, ZEMColumnEnum::NoKind);
    column.set_StrLength(i % 2 ? 0 : 20);
    column.set_Nullable(ZEMColumnEnum::Null);
  }
  YvRepository& repository = YvRepository::current();
  repository.store(system.getCacheObject());
  repository.store(collection.getCacheObject());
  repository.store(table.getCacheObject());
  return table;
}

// One person at the designer.
struct Session {
  std::unique_ptr<UserDriver> driver = std::make_unique<UserDriver>();
  std::unique_ptr<QdrumtPresentor> presentor;
  QdrumtnwWin* designer = nullptr;

  void open(const ZEMTable& table) {
    presentor = std::make_unique<QdrumtPresentor>(nullptr, true, 0);
    presentor->setModel(table.getCacheObject());
    presentor->open();
    driver->runUntilIdle();
    designer = dynamic_cast<QdrumtnwWin*>(presentor->getWindowForNewObject());
  }
  QdrumtccCnr& container() const {
    return UserDriver::findAs<QdrumtpcPnl>(*designer, QdrumtpcPnl::pageId).columnsContainer();
  }
  void select(long row) {
    container().userSetCursor(container().rowAt(row));
    driver->runUntilIdle();
  }
  void press(unsigned long id) { driver->press(UserDriver::find(*designer, {QdrumtpcPnl::pageId, id})); }
  void editAndSave() {
    long rows = container().rowCount();
    for (int i = 0; i < editsPerKind; ++i) {
      select(rows / 2);
      driver->expectBox("QDR2015I").answer(5);
      press(QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);
      --rows;
    }
    for (int i = 0; i < editsPerKind; ++i) {
      select(rows - 1 - i);
      press(QdrumtpcPnl::QDRUMTPC_PUSH_UP);
      select(i);
      press(QdrumtpcPnl::QDRUMTPC_PUSH_DOWN);
    }
    UserDriver& person = *driver;
    person.onModal(QdrupsavPnl::windowId, [&person](GvFrameWindow& dialog) {
      person.press(UserDriver::find(dialog, QdrupsavPnl::okButton));
    });
    person.press(UserDriver::find(*designer, QdrumtnwWin::applyButton));
    person.runUntilIdle();
  }
  void close() {
    UserDriver::destroyAllWindows();
    presentor.reset();
  }
};

void BM_OpenDesigner(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  long shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Session session;  // a fresh platform first: it starts from an empty repository
    ZEMTable table = makeTable(columns);
    state.ResumeTiming();
    session.open(table);
    shown = session.container().rowCount();
    session.close();
  }
  state.counters["columns"] = columns;
  state.counters["rows shown"] = static_cast<double>(shown);
}

void BM_EditAndSave(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  std::size_t saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Session session;  // a fresh platform first: it starts from an empty repository
    ZEMTable table = makeTable(columns);
    state.ResumeTiming();
    session.open(table);
    session.editAndSave();
    saved = table.get_Columns().noOfElements();
    session.close();
  }
  state.counters["columns"] = columns;
  state.counters["deleted"] = editsPerKind;
  state.counters["moved"] = 2 * editsPerKind;
  state.counters["columns saved"] = static_cast<double>(saved);
}

BENCHMARK(BM_OpenDesigner)->Arg(baseColumns)->Arg(75)->Arg(750)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditAndSave)->Arg(baseColumns)->Arg(75)->Arg(750)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* name : {"BM_OpenDesigner", "BM_EditAndSave"}) {
    std::string base = name;
    auto small = reporter.times.find(base + "/75");
    auto large = reporter.times.find(base + "/750");
    auto smallest = reporter.times.find(base + "/" + std::to_string(baseColumns));
    if (small == reporter.times.end() || large == reporter.times.end() || small->second <= 0) continue;
    std::printf("%s: cost ratio 750/75 columns = %.1f (10 is linear)\n", name, large->second / small->second);
    if (smallest == reporter.times.end()) continue;
    // The cost of each further column, at 750 against at 75.
    double slopeSmall = (small->second - smallest->second) / (75 - baseColumns);
    double slopeLarge = (large->second - smallest->second) / (750 - baseColumns);
    if (slopeSmall > 0)
      std::printf("%s: cost of a further column at 750 / at 75 columns = %.2f (1 is linear)\n", name,
                  slopeLarge / slopeSmall);
  }
  benchmark::Shutdown();
  return 0;
}
