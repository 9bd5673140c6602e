// The repository file measured side by side with plain SQLite doing the same work on the same rows
// (one row per column, about ten fields, indexed by table), on repositories of 10, 1,000 and 10,000
// tables of 20 columns: opening one table and showing it in the table designer, storing an edit,
// importing a design, dumping it, the file's size, and the peak memory of a process that opens one
// table. It prints each figure, the ratio to plain SQLite and the ratios between sizes; it asserts
// nothing.
//
//   bench_RepositoryBench [--quick]     --quick stops at 1,000 tables
//
// The import measured against plain SQLite is what an import makes of a description once read: the
// model's objects, stored in one transaction. A description of 2,000 and of 20,000 columns is also
// imported whole, reading the JSON included: ten times the columns should cost about ten times as much.

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qdrum/description/DesignDump.h"
#include "qdrum/description/DesignImport.h"
#include "qdrum/description/DesignTerms.h"
#include "qdrum/driver/UserDriver.h"
#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMRCollUOName.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMRDBSystemUOName.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/table_designer/QdrumtnwWin.h"
#include "qdrum/table_designer/QdrumtpcPnl.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"

namespace {
constexpr int columnsPerTable = 20;
using Clock = std::chrono::steady_clock;

struct PlannedColumn {
  std::string name, type;
  int length, precision, scale;
  std::string nulls, comment;
};

PlannedColumn plannedColumn(int i) {
  static const char* const types[] = {"INTEGER", "VARCHAR", "DECIMAL", "CHAR", "DATE"};
  const char* type = types[i % 5];
  int length = std::strcmp(type, "VARCHAR") == 0 ? 40 : std::strcmp(type, "CHAR") == 0 ? 8 : 0;
  int precision = std::strcmp(type, "DECIMAL") == 0 ? 9 : 0;
  int scale = precision ? 2 : 0;
  return {"C" + std::to_string(i),
          type,
          length,
          precision,
          scale,
          i == 1 ? "not null" : "null",
          i % 4 == 0 ? "column " + std::to_string(i) : ""};
}

std::string tableName(int t) {
  char name[16];
  std::snprintf(name, sizeof name, "T%05d", t);
  return name;
}

std::string description(int tables) {
  std::string text =
      R"({"systems": [{"name": "PRODSYS", "version": 259, "collections": [{"name": "INVENT", "tables": [)";
  for (int t = 1; t <= tables; ++t) {
    text += (t > 1 ? ",\n" : "\n") + std::string(R"({"name": ")") + tableName(t) + R"(", "columns": [)";
    for (int i = 1; i <= columnsPerTable; ++i) {
      PlannedColumn c = plannedColumn(i);
      text +=
          (i > 1 ? ", " : "") + std::string(R"({"name": ")") + c.name + R"(", "type": ")" + c.type + R"(")";
      if (c.length) text += R"(, "length": )" + std::to_string(c.length);
      if (c.precision) text += R"(, "precision": )" + std::to_string(c.precision) + R"(, "scale": 2)";
      text += R"(, "nulls": ")" + c.nulls + R"(")";
      if (!c.comment.empty()) text += R"(, "comment": ")" + c.comment + R"(")";
      text += "}";
    }
    text += "]}";
  }
  return text + "]}]}]}\n";
}

double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The median of `runs` runs of `work`; `prepare` runs before each, untimed.
double median(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {}) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    if (prepare) prepare();
    auto start = Clock::now();
    work();
    times.push_back(seconds(Clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void check(int result, sqlite3* db) {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::exit(1);
  }
}

// What the plain reads read, so that no read is left out.
std::size_t readBytes = 0;

// ---- plain SQLite doing the same work ----

class Plain {
 public:
  static void import(const std::string& path, int tables) {
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    check(sqlite3_exec(
              db,
              "CREATE TABLE systems(id INTEGER PRIMARY KEY, name TEXT, version INTEGER);"
              "CREATE TABLE tables(id INTEGER PRIMARY KEY, system INTEGER, collection TEXT, name TEXT,"
              " annotation TEXT, component TEXT);"
              "CREATE INDEX tables_by_name ON tables(collection, name);"
              "CREATE TABLE columns(table_id INTEGER, position INTEGER, name TEXT, type TEXT, length INTEGER,"
              " precision INTEGER, scale INTEGER, nulls TEXT, default_kind TEXT, default_value TEXT,"
              " comment TEXT, label TEXT);"
              "CREATE INDEX columns_by_table ON columns(table_id, position);"
              "BEGIN; INSERT INTO systems VALUES(1, 'PRODSYS', 259);",
              nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt* table = nullptr;
    sqlite3_stmt* column = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tables VALUES(?1, 1, 'INVENT', ?2, '', '')", -1, &table, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO columns VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 'none', NULL, ?9, NULL)",
                       -1, &column, nullptr);
    for (int t = 1; t <= tables; ++t) {
      std::string name = tableName(t);
      sqlite3_bind_int(table, 1, t);
      sqlite3_bind_text(table, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      check(sqlite3_step(table), db);
      sqlite3_reset(table);
      for (int i = 1; i <= columnsPerTable; ++i) insertColumn(db, column, t, i);
    }
    sqlite3_finalize(table);
    sqlite3_finalize(column);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
  }

  static void insertColumn(sqlite3* db, sqlite3_stmt* column, int table, int i) {
    PlannedColumn c = plannedColumn(i);
    sqlite3_bind_int(column, 1, table);
    sqlite3_bind_int(column, 2, i);
    sqlite3_bind_text(column, 3, c.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(column, 4, c.type.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(column, 5, c.length);
    sqlite3_bind_int(column, 6, c.precision);
    sqlite3_bind_int(column, 7, c.scale);
    sqlite3_bind_text(column, 8, c.nulls.c_str(), -1, SQLITE_TRANSIENT);
    if (c.comment.empty())
      sqlite3_bind_null(column, 9);
    else
      sqlite3_bind_text(column, 9, c.comment.c_str(), -1, SQLITE_TRANSIENT);
    check(sqlite3_step(column), db);
    sqlite3_reset(column);
  }

  // Reads every field of the rows a statement answers; answers how many rows.
  static long readAll(sqlite3* db, const char* sql, const std::string& name = std::string()) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db);
    if (!name.empty()) sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    long rows = 0;
    std::size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const unsigned char* text = sqlite3_column_text(statement, i);
        if (text) bytes += std::string(reinterpret_cast<const char*>(text)).size();
      }
      ++rows;
    }
    sqlite3_finalize(statement);
    readBytes += bytes;
    return rows;
  }

  static long openTable(const std::string& path, const std::string& name) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    long rows = readAll(db,
                        "SELECT columns.* FROM tables JOIN columns ON columns.table_id = tables.id"
                        " WHERE tables.collection = 'INVENT' AND tables.name = ?1 ORDER BY columns.position",
                        name);
    sqlite3_close(db);
    return rows;
  }

  static void storeEdit(sqlite3* db, int table, int round) {
    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE tables SET component = ?1 WHERE id = ?2", -1, &update, nullptr);
    std::string component = "EDIT" + std::to_string(round);
    sqlite3_bind_text(update, 1, component.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(update, 2, table);
    check(sqlite3_step(update), db);
    sqlite3_finalize(update);
    sqlite3_stmt* clear = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM columns WHERE table_id = ?1", -1, &clear, nullptr);
    sqlite3_bind_int(clear, 1, table);
    check(sqlite3_step(clear), db);
    sqlite3_finalize(clear);
    sqlite3_stmt* column = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO columns VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 'none', NULL, ?9, NULL)",
                       -1, &column, nullptr);
    for (int i = 1; i <= columnsPerTable; ++i) insertColumn(db, column, table, i);
    sqlite3_finalize(column);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  }

  static long dump(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    long rows = readAll(db, "SELECT * FROM systems") +
                readAll(db, "SELECT * FROM tables ORDER BY collection, name") +
                readAll(db, "SELECT * FROM columns ORDER BY table_id, position");
    sqlite3_close(db);
    return rows;
  }
};

// ---- the repository doing it ----

class Ours {
 public:
  // Opens the file, the designer for one table, reads what the columns page shows, closes all.
  static long openTable(const std::string& path, const std::string& name) {
    UserDriver driver;
    YvRepository::setCurrent(YvRepository::openFile(path));
    std::unique_ptr<ZEMTable> table{
        ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", "INVENT", "PRODSYS"))};
    auto presentor = std::make_unique<QdrumtPresentor>(nullptr, true, 0);
    presentor->setModel(table->getCacheObject());
    presentor->open();
    driver.runUntilIdle();
    auto* designer = dynamic_cast<QdrumtnwWin*>(presentor->getWindowForNewObject());
    std::string shown = UserDriver::describe(designer);
    long rows = UserDriver::findAs<QdrumtpcPnl>(*designer, QdrumtpcPnl::pageId).columnsContainer().rowCount();
    UserDriver::destroyAllWindows();
    presentor.reset();
    YvRepository::resetCurrent();
    return shown.empty() ? 0 : rows;
  }

  // What an import makes of a description once it is read: the model's objects, stored in one go.
  static void import(const std::string& path, int tables) {
    std::filesystem::remove(path);
    YvRepository::setCurrent(YvRepository::openFile(path));
    ZEMPDDSystem::reset();
    ZEMRDBSystem system(ZEMRDBSystemUOName("PRODSYS"));
    system.set_Version(259);
    ZEMAuthorizationID collection(ZEMRCollUOName("", "INVENT", "", ""), system);
    std::vector<YvHalvernObject*> roots{system.getCacheObject(), collection.getCacheObject()};
    for (int t = 1; t <= tables; ++t) {
      ZEMTable table(ZEMTableUOName("", tableName(t), "", "", "", "", "INVENT", "PRODSYS"), collection);
      for (int i = 1; i <= columnsPerTable; ++i) {
        PlannedColumn planned = plannedColumn(i);
        ZEMColumn column(planned.name, table);
        column.set_Type(*DesignTerms::dataType(planned.type), ZEMColumnEnum::NoKind);
        column.set_StrLength(planned.length);
        column.set_Precision(static_cast<short>(planned.precision));
        column.set_Scale(static_cast<short>(planned.scale));
        column.set_Nullable(*DesignTerms::nullable(planned.nulls));
        column.set_defaultOption(ZEMColumnEnum::NoDefault);
        if (!planned.comment.empty()) column.set_Comment(planned.comment);
      }
      roots.push_back(table.getCacheObject());
    }
    YvRepository::current().store(roots);
    YvRepository::resetCurrent();
  }

  static std::size_t dump(const std::string& path) {
    auto repository = YvRepository::openFile(path);
    return DesignDump::text(*repository).size();
  }
};

// The most memory the process has held, from the kernel's own count.
long peakKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  char line[256];
  long peak = -1;
  while (status && std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::atol(line + 6);
  }
  if (status) std::fclose(status);
  return peak;
}

// A process of its own opens one table and tells its peak memory.
long peakKilobytesOpening(const char* self, const std::string& path) {
  std::string command = std::string("'") + self + "' --open-one '" + path + "'";
  std::FILE* child = popen(command.c_str(), "r");
  long peak = -1;
  if (child && std::fscanf(child, "%ld", &peak) != 1) peak = -1;
  if (child) pclose(child);
  return peak;
}

std::string workFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("qdrum-bench-" + std::to_string(getpid()) + "-" + name))
      .string();
}

struct Size {
  int tables;
  std::string ours, plain;
  double importOurs = 0, importPlain = 0;
  double openOurs = 0, openPlain = 0;
  double storeOurs = 0, storePlain = 0;
  double dumpOurs = 0, dumpPlain = 0;
  std::uintmax_t bytesOurs = 0, bytesPlain = 0;
  long peakOurs = 0;
};

void measure(Size& size, const char* self) {
  int runs = size.tables >= 10000 ? 3 : 5;
  size.importOurs = median(runs, [&] { Ours::import(size.ours, size.tables); });
  size.importPlain = median(runs, [&] { Plain::import(size.plain, size.tables); });
  size.bytesOurs = std::filesystem::file_size(size.ours);
  size.bytesPlain = std::filesystem::file_size(size.plain);

  std::string middle = tableName(size.tables / 2 + 1);
  size.openOurs = median(21, [&] { Ours::openTable(size.ours, middle); });
  size.openPlain = median(21, [&] { Plain::openTable(size.plain, middle); });

  // An edit of one table, stored; both keep their file open between stores, as a session does.
  {
    YvRepository::setCurrent(YvRepository::openFile(size.ours));
    std::unique_ptr<ZEMTable> table{
        ZEMTable::retrieveByName(ZEMTableUOName("", middle, "", "", "", "", "INVENT", "PRODSYS"))};
    ZEMPDOList<ZEMColumn> columns = table->get_Columns();
    ZEMColumn* column = columns.first();
    int round = 0;
    size.storeOurs = median(
        21, [&] { YvRepository::current().store(table->getCacheObject()); },
        [&] {
          table->set_Component("EDIT" + std::to_string(++round));
          column->set_Comment("edited " + std::to_string(round));
        });
    YvRepository::resetCurrent();
    sqlite3* db = nullptr;
    sqlite3_open(size.plain.c_str(), &db);
    int plainRound = 0;
    size.storePlain = median(21, [&] { Plain::storeEdit(db, size.tables / 2 + 1, ++plainRound); });
    sqlite3_close(db);
  }

  size.dumpOurs = median(runs, [&] { Ours::dump(size.ours); });
  size.dumpPlain = median(runs, [&] { Plain::dump(size.plain); });
  size.peakOurs = peakKilobytesOpening(self, size.ours);
}

void importWhole(int columns, double& cost) {
  std::string path = workFile("whole.qdr");
  std::string text = description(columns / columnsPerTable);
  cost = median(1, [&] {
    std::filesystem::remove(path);
    YvRepository::setCurrent(YvRepository::openFile(path));
    ZEMPDDSystem::reset();
    DesignImport(text).intoCurrentRepository();
    YvRepository::resetCurrent();
  });
  std::filesystem::remove(path);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--open-one") {
    bool shown = Ours::openTable(argv[2], tableName(1)) == columnsPerTable;
    std::printf("%ld\n", peakKilobytes());
    return shown ? 0 : 1;
  }
  bool quick = argc > 1 && std::string(argv[1]) == "--quick";
  std::vector<Size> sizes;
  for (int tables : {10, 1000, 10000}) {
    if (quick && tables > 1000) break;
    sizes.push_back(
        {tables, workFile(std::to_string(tables) + ".qdr"), workFile(std::to_string(tables) + ".db")});
  }
  for (Size& size : sizes) {
    std::fprintf(stderr, "measuring %d tables...\n", size.tables);
    measure(size, argv[0]);
  }

  std::printf("Repository file against plain SQLite, tables of %d columns (seconds, median):\n",
              columnsPerTable);
  std::printf("%-8s %-22s %12s %12s %8s\n", "tables", "work", "repository", "sqlite", "ratio");
  for (const Size& s : sizes) {
    auto row = [&](const char* work, double ours, double plain) {
      std::printf("%-8d %-22s %12.6f %12.6f %8.2f\n", s.tables, work, ours, plain, ours / plain);
    };
    row("open and show a table", s.openOurs, s.openPlain);
    row("store an edit", s.storeOurs, s.storePlain);
    row("import", s.importOurs, s.importPlain);
    row("dump", s.dumpOurs, s.dumpPlain);
    std::printf("%-8d %-22s %12ju %12ju %8.2f\n", s.tables, "file bytes", s.bytesOurs, s.bytesPlain,
                static_cast<double>(s.bytesOurs) / static_cast<double>(s.bytesPlain));
    std::printf("%-8d %-22s %12ld %12s\n", s.tables, "peak KB, open one", s.peakOurs, "");
  }
  const Size& small = sizes.front();
  const Size& large = sizes.back();
  std::printf("open and show, ratio at %d tables / ratio at %d tables = %.2f (1 is flat)\n", large.tables,
              small.tables, (large.openOurs / large.openPlain) / (small.openOurs / small.openPlain));
  if (sizes.size() >= 2) {
    const Size& thousand = sizes[1];
    std::printf("import, cost at %d / at %d tables = %.2f (%.0f is linear)\n", large.tables, thousand.tables,
                large.importOurs / thousand.importOurs,
                static_cast<double>(large.tables) / static_cast<double>(thousand.tables));
  }
  std::printf("peak memory opening one table, %d / %d tables = %.2f (1 is flat)\n", large.tables,
              small.tables, static_cast<double>(large.peakOurs) / static_cast<double>(small.peakOurs));

  double small2k = 0, large20k = 0;
  importWhole(2000, small2k);
  importWhole(20000, large20k);
  std::printf(
      "import of a whole description (reading it included): 2,000 columns %.4f s, 20,000 columns %.4f s,"
      " ratio %.1f (10 is linear)\n",
      small2k, large20k, large20k / small2k);

  for (const Size& s : sizes) {
    std::filesystem::remove(s.ours);
    std::filesystem::remove(s.plain);
  }
  return 0;
}
