// The columns page and the key pages on tables of 75 and 750 columns: opening the table designer (the
// pages load every column and the table's keys), then deleting and moving a fixed number of columns
// and saving, or changing the primary key and adding a unique key and saving. A fixed number of edits
// on ten times the columns should cost about ten times as much; the run prints that ratio, and the
// cost of a further column at both sizes (a small table gives the part every open pays, windows, pages
// and store, whatever the columns). Opening a wide table with many foreign keys should cost little more
// than with one: the foreign-keys page matches every key's parent columns against the same columns.
// Each figure is printed as its median and range over the repetitions (five unless
// --benchmark_repetitions says otherwise) with its target. No timing is asserted.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "qdrum/driver/DriverFailure.h"
#include "qdrum/driver/UserDriver.h"
#include "qdrum/framework/ZEMGAddRemoveControl.h"
#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/key_pages/QdrumtppPnl.h"
#include "qdrum/key_pages/QdrumtpuPnl.h"
#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMPrimaryKey.h"
#include "qdrum/model/ZEMRCollUOName.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMRDBSystemUOName.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTableUOName.h"
#include "qdrum/model/ZEMUniqueKey.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/services/QdrupsavPnl.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/QdrumtnwWin.h"
#include "qdrum/table_designer/QdrumtpcPnl.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"

namespace {
constexpr int editsPerKind = 5;
// The smallest table the edits fit in; what it costs is what every open pays whatever the columns.
constexpr int baseColumns = 15;
// The foreign keys of the wide table whose open is set against the open with one.
constexpr int manyForeignKeys = 64;
constexpr double manyForeignKeysTarget = 1.5;

ZEMColumn columnNamed(const ZEMTable& table, const GvString& name) {
  ZEMPDOList<ZEMColumn> columns = table.get_Columns();
  for (ZEMColumn* column = columns.first(); column; column = columns.next())
    if (column->get_SQLIdentifier() == name) return *column;
  return ZEMColumn();
}

// A stored table of `count` columns in a fresh repository, every other one without nulls, with a
// primary key, a unique key and `foreignKeys` foreign keys to a small parent table, each on its own
// INTEGER column (C1, C3, ...).
ZEMTable makeTable(int count, int foreignKeys = 1) {
  YvRepository::resetCurrent();
  ZEMPDDSystem::reset();
  ZEMRDBSystem system(ZEMRDBSystemUOName("PRODSYS"));
  system.set_Version(258);
  ZEMAuthorizationID collection(ZEMRCollUOName("", "SYSADM", "", ""), system);
  ZEMTable parent(ZEMTableUOName("", "PARENT", "", "", "", "", "SYSADM", "PRODSYS"), collection);
  ZEMColumn parentColumn("ID", parent);
  parentColumn.set_Type(ZEMColumnEnum::INTEGER, ZEMColumnEnum::NoKind);
  parentColumn.set_Nullable(ZEMColumnEnum::NotNull);
  ZEMPrimaryKey parentKey(ZEMKeyUOName("", "PARENT_primKey", "", "", "", "", "", ""), &parent);
  parentKey.addColumn(parentColumn);
  ZEMTable table(ZEMTableUOName("", "WIDE", "", "", "", "", "SYSADM", "PRODSYS"), collection);
  for (int i = 1; i <= count; ++i) {
    ZEMColumn column("C" + std::to_string(i), table);
    column.set_Type(i % 2 ? ZEMColumnEnum::INTEGER : ZEMColumnEnum::VARCHAR, ZEMColumnEnum::NoKind);
    column.set_StrLength(i % 2 ? 0 : 20);
    column.set_Nullable(i % 2 ? ZEMColumnEnum::Null : ZEMColumnEnum::NotNull);
  }
  ZEMPrimaryKey key(ZEMKeyUOName("", "WIDE_primKey", "", "", "", "", "", ""), &table);
  key.addColumn(columnNamed(table, "C2"));
  ZEMUniqueKey unique(ZEMKeyUOName("", "C4", "", "", "", "", "", ""), &table);
  unique.addColumn(columnNamed(table, "C4"));
  for (int i = 1; i <= foreignKeys; ++i) {
    std::string name = "FK" + std::to_string(i);
    ZEMForeignKey foreign(ZEMKeyUOName("", name, "", "", "", "", "", ""), &table, &parent);
    foreign.set_ConstraintName(name);
    foreign.addColumn(columnNamed(table, "C" + std::to_string(2 * i - 1)), parentColumn);
  }
  YvRepository& repository = YvRepository::current();
  repository.store(system.getCacheObject());
  repository.store(collection.getCacheObject());
  repository.store(parent.getCacheObject());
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
  // The person turns to the notebook's page of that class.
  template <class Page>
  Page& turnTo() {
    QdrumtnbNbk& notebook = *designer->notebookWindow();
    for (GvPageHandle handle : notebook.pages()) {
      if (auto* page = dynamic_cast<Page*>(notebook.window(handle))) {
        driver->turnTo(notebook, notebook.positionOf(handle));
        return *page;
      }
    }
    throw DriverFailure("no such page");
  }
  void apply() {
    UserDriver& person = *driver;
    person.onModal(QdrupsavPnl::windowId, [&person](GvFrameWindow& dialog) {
      person.press(UserDriver::find(dialog, ZEMGNoteBookButton5Pad::okButton));
    });
    person.press(UserDriver::find(*designer, ZEMGNoteBookButton5Pad::applyButton));
    person.runUntilIdle();
  }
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
    apply();
  }
  // The primary key takes a further column and the unique keys a new one of two columns.
  void editKeysAndSave() {
    QdrumtppPnl& primaryKey = turnTo<QdrumtppPnl>();
    driver->select(primaryKey.keyColumns().availableList(), 0);
    driver->press(UserDriver::find(primaryKey, ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON));
    QdrumtpuPnl& uniqueKeys = turnTo<QdrumtpuPnl>();
    driver->select(uniqueKeys.keys(), 0);
    for (int i = 0; i < 2; ++i) {
      driver->select(uniqueKeys.keyColumns().availableList(), 0);
      driver->press(UserDriver::find(uniqueKeys, ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON));
    }
    driver->press(UserDriver::find(uniqueKeys, QdrumtpuPnl::QDRUMTPU_PUSH_ADD));
    apply();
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

void BM_OpenWithForeignKeys(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  const int foreignKeys = static_cast<int>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    Session session;  // a fresh platform first: it starts from an empty repository
    ZEMTable table = makeTable(columns, foreignKeys);
    state.ResumeTiming();
    session.open(table);
    session.close();
  }
  state.counters["columns"] = columns;
  state.counters["foreign keys"] = foreignKeys;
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

void BM_KeyEditAndSave(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  std::size_t uniqueKeys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Session session;  // a fresh platform first: it starts from an empty repository
    ZEMTable table = makeTable(columns);
    state.ResumeTiming();
    session.open(table);
    session.editKeysAndSave();
    uniqueKeys = table.get_UniqueKeys().noOfElements();
    session.close();
  }
  state.counters["columns"] = columns;
  state.counters["unique keys saved"] = static_cast<double>(uniqueKeys);
}

BENCHMARK(BM_OpenDesigner)->Arg(baseColumns)->Arg(75)->Arg(750)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWithForeignKeys)
    ->Args({750, 1})
    ->Args({750, manyForeignKeys})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditAndSave)->Arg(baseColumns)->Arg(75)->Arg(750)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyEditAndSave)->Arg(baseColumns)->Arg(75)->Arg(750)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments = RatioReporter::withRepetitions(argc, argv);
  int count = static_cast<int>(arguments.size()) - 1;
  benchmark::Initialize(&count, arguments.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nCost ratios, median (range) over the repetitions:\n");
  for (const char* name : {"BM_OpenDesigner", "BM_EditAndSave", "BM_KeyEditAndSave"}) {
    std::string base = name;
    const std::string small = base + "/75", large = base + "/750";
    const std::string smallest = base + "/" + std::to_string(baseColumns);
    Spread ratio = reporter.ratio(large, small);
    if (ratio.count() == 0) continue;
    Target::none("10 is linear").print(base + ": cost 750 / 75 columns", ratio);
    if (reporter.repetitions.count(smallest) == 0) continue;
    // The cost of each further column, at 750 against at 75, in each repetition.
    const std::vector<double>& atSmallest = reporter.repetitions.at(smallest);
    const std::vector<double>& atSmall = reporter.repetitions.at(small);
    const std::vector<double>& atLarge = reporter.repetitions.at(large);
    std::vector<double> slopes;
    for (std::size_t i = 0; i < std::min({atSmallest.size(), atSmall.size(), atLarge.size()}); ++i) {
      double slopeSmall = (atSmall[i] - atSmallest[i]) / (75 - baseColumns);
      double slopeLarge = (atLarge[i] - atSmallest[i]) / (750 - baseColumns);
      if (slopeSmall > 0) slopes.push_back(slopeLarge / slopeSmall);
    }
    Target::none("1 is linear").print(base + ": cost of a further column at 750 / at 75", Spread(slopes));
  }
  Spread manyAgainstOne = reporter.ratio("BM_OpenWithForeignKeys/750/" + std::to_string(manyForeignKeys),
                                         "BM_OpenWithForeignKeys/750/1");
  if (manyAgainstOne.count() > 0)
    Target::atMost(manyForeignKeysTarget)
        .print("BM_OpenWithForeignKeys: open on 750 columns, " + std::to_string(manyForeignKeys) +
                   " foreign keys / 1",
               manyAgainstOne);
  benchmark::Shutdown();
  return 0;
}
