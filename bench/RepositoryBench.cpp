// The repository file measured side by side with plain SQLite doing the same work on the same rows
// (one row per column, about ten fields, indexed by table), on repositories of 10, 1,000 and 10,000
// tables of 20 columns: importing a design, reading one table, opening the table designer on it,
// storing an edit, dumping the design as its description text, the file's size and the peak memory
// of import, dump and opening one table. Each work runs several times, ours and plain one after the
// other in each repetition so that both meet the same load; each figure is printed as its median and
// range over the repetitions, with its target and whether the median meets it. It asserts nothing,
// but stops with status 1 when the two dumps differ by a byte.
//
//   bench_RepositoryBench [--quick]     --quick stops at 1,000 tables
//   bench_RepositoryBench --one WORK SIDE FILE TABLES|TABLE|- [TIMES]
//       runs one work once (or TIMES over) in this process and prints its peak resident memory in
//       KB: WORK is import (into a new FILE of TABLES tables), read, open or store an edit (TABLE of
//       FILE), or dump (FILE, -); SIDE is ours or plain (open is ours only). The benchmark measures
//       memory this way, a process for each figure. It is also the way to count one work's
//       instructions with valgrind --tool=callgrind: the count with TIMES 11, less the count with
//       TIMES 1, is that of ten warm runs.
//
// Files are made in TMPDIR (or /tmp) and, when that is on a disk, again in /dev/shm, a file system
// in memory: on a disk each store waits for its sync, on both sides alike.
//
// The import reads the same description text on both sides, the plain one event by event as a
// program of its own would, and writes its rows in one transaction after the transaction that makes
// the file, as plain SQLite makes its tables in one transaction and its rows in another. The store
// of an edit changes a table's component and its first column's comment on both sides.

#include <sqlite3.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/Spread.h"
#include "bench/Target.h"
#include "qdrum/description/DesignDump.h"
#include "qdrum/description/DesignImport.h"
#include "qdrum/driver/UserDriver.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/table_designer/QdrumtnwWin.h"
#include "qdrum/table_designer/QdrumtpcPnl.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"

namespace {
constexpr int columnsPerTable = 20;
constexpr const char* collectionName = "INVENT";
constexpr const char* systemName = "PRODSYS";
// The file systems' magic numbers (statfs) of those held in memory: tmpfs and ramfs.
constexpr long tmpfsMagic = 0x01021994;
constexpr long ramfsMagic = 0x858458f6;
// Flatness and linearity are met within a quarter of the ideal.
constexpr double flatAtMost = 1.25;
constexpr double tenfoldAtMost = 12.5;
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

// The number in a table's name: its row id on the plain side.
int tableNumber(const std::string& name) {
  return std::atoi(name.c_str() + 1);
}

// What a store of the edit numbered `round` writes on both sides.
std::string editedComponent(int round) {
  return "EDIT" + std::to_string(round);
}
std::string editedComment(int round) {
  return "edited " + std::to_string(round);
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

double secondsOf(const std::function<void()>& work) {
  auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The times of each repetition of ours and of plain SQLite doing the same work.
struct Times {
  std::vector<double> ours, plain;
};

// `runs` repetitions of both works, ours first in each.
Times sideBySide(int runs, const std::function<void()>& ours, const std::function<void()>& plain) {
  Times times;
  for (int i = 0; i < runs; ++i) {
    times.ours.push_back(secondsOf(ours));
    times.plain.push_back(secondsOf(plain));
  }
  return times;
}

void check(int result, sqlite3* db) {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::exit(1);
  }
}

// What the reads read, so that no read is left out.
std::size_t readBytes = 0;

// ---- plain SQLite doing the same work ----

// The description text written straight from rows, as a program of its own writes it: members in
// the order of their keys, two spaces a level. The rows hold no text that needs more than quotes
// and backslashes escaped.
class PlainText {
 public:
  PlainText() { begin(nullptr, '{'); }
  std::string finish() {
    end('}');
    out_ += '\n';
    return std::move(out_);
  }
  void begin(const char* key, char bracket) {
    startMember(key);
    out_ += bracket;
    first_.push_back(true);
  }
  void end(char bracket) {
    bool empty = first_.back();
    first_.pop_back();
    if (!empty) {
      out_ += '\n';
      out_.append(2 * first_.size(), ' ');
    }
    out_ += bracket;
  }
  void text(const char* key, const unsigned char* value) {
    startMember(key);
    out_ += '"';
    for (const unsigned char* c = value; *c; ++c) {
      if (*c == '"' || *c == '\\') out_ += '\\';
      out_ += static_cast<char>(*c);
    }
    out_ += '"';
  }
  void number(const char* key, long long value) {
    startMember(key);
    out_ += std::to_string(value);
  }

 private:
  void startMember(const char* key) {
    if (first_.empty()) return;
    if (!first_.back()) out_ += ',';
    first_.back() = false;
    out_ += '\n';
    out_.append(2 * first_.size(), ' ');
    if (!key) return;
    out_ += '"';
    out_ += key;
    out_ += "\": ";
  }

  std::string out_;
  std::vector<bool> first_;  // whether each open object or array has no member yet
};

class Plain {
 public:
  static constexpr int openFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;  // as the repository's

  // Reads the description as a program of its own reads it, event by event without building its
  // tree, and inserts each row as it is read: the schema in one transaction and the rows in another,
  // as the repository makes its file and then stores.
  [[gnu::noinline]] static void import(const std::string& path, const std::string& text) {
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, openFlags | SQLITE_OPEN_CREATE, nullptr);
    check(sqlite3_exec(
              db,
              "BEGIN;"
              "CREATE TABLE systems(id INTEGER PRIMARY KEY, name TEXT, version INTEGER);"
              "CREATE TABLE tables(id INTEGER PRIMARY KEY, system INTEGER, collection TEXT, name TEXT,"
              " annotation TEXT, component TEXT);"
              "CREATE INDEX tables_by_name ON tables(collection, name);"
              "CREATE TABLE columns(table_id INTEGER, position INTEGER, name TEXT, type TEXT, length INTEGER,"
              " precision INTEGER, scale INTEGER, nulls TEXT, default_kind TEXT, default_value TEXT,"
              " comment TEXT, label TEXT);"
              "CREATE INDEX columns_by_table ON columns(table_id, position);"
              "COMMIT;",
              nullptr, nullptr, nullptr),
          db);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    {
      DescriptionRows rows(db);
      if (!nlohmann::json::sax_parse(text, &rows)) {
        std::fprintf(stderr, "plain: the description does not parse\n");
        std::exit(1);
      }
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
  }

  // The rows of a description of one system and its collections, inserted as their values are read.
  class DescriptionRows : public nlohmann::json_sax<nlohmann::json> {
   public:
    explicit DescriptionRows(sqlite3* db) : db_(db) {
      sqlite3_prepare_v2(db, "INSERT INTO systems VALUES(?1, ?2, ?3)", -1, &system_, nullptr);
      sqlite3_prepare_v2(db, "INSERT INTO tables VALUES(?1, ?2, ?3, ?4, '', '')", -1, &table_, nullptr);
      sqlite3_prepare_v2(db,
                         "INSERT INTO columns VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 'none', NULL, ?9, NULL)",
                         -1, &column_, nullptr);
    }
    ~DescriptionRows() override {
      sqlite3_finalize(system_);
      sqlite3_finalize(table_);
      sqlite3_finalize(column_);
    }

    bool start_object(std::size_t) override {
      const std::string& in = around_.empty() ? none_ : around_.back();
      around_.push_back(key_);
      if (in == "systems") systemName_.clear();
      if (in == "tables") {
        tableName_.clear();
        ++tableId_;
        position_ = 0;
      }
      if (in == "columns") columnFields_ = PlannedColumn{};
      return true;
    }
    bool end_object() override {
      around_.pop_back();
      const std::string& in = around_.empty() ? none_ : around_.back();
      if (in == "columns") insertColumn(db_, column_, tableId_, ++position_, columnFields_);
      if (in == "tables") {
        sqlite3_bind_int(table_, 1, tableId_);
        sqlite3_bind_int(table_, 2, systemId_);
        sqlite3_bind_text(table_, 3, collection_.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(table_, 4, tableName_.c_str(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(table_), db_);
        sqlite3_reset(table_);
      }
      return true;
    }
    bool start_array(std::size_t) override {
      around_.push_back(key_);
      if (key_ == "collections") systemStored();
      return true;
    }
    bool end_array() override {
      around_.pop_back();
      return true;
    }
    bool key(std::string& name) override {
      key_ = name;
      return true;
    }
    bool string(std::string& value) override {
      const std::string& in = around_.size() < 2 ? none_ : around_[around_.size() - 2];
      if (in == "columns") {
        if (key_ == "name") columnFields_.name = value;
        if (key_ == "type") columnFields_.type = value;
        if (key_ == "nulls") columnFields_.nulls = value;
        if (key_ == "comment") columnFields_.comment = value;
      } else if (in == "tables" && key_ == "name") {
        tableName_ = value;
      } else if (in == "collections" && key_ == "name") {
        collection_ = value;
      } else if (in == "systems" && key_ == "name") {
        systemName_ = value;
      }
      return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
      return number_integer(static_cast<number_integer_t>(value));
    }
    bool number_integer(number_integer_t value) override {
      const std::string& in = around_.size() < 2 ? none_ : around_[around_.size() - 2];
      int number = static_cast<int>(value);
      if (in == "columns") {
        if (key_ == "length") columnFields_.length = number;
        if (key_ == "precision") columnFields_.precision = number;
        if (key_ == "scale") columnFields_.scale = number;
      } else if (in == "systems" && key_ == "version") {
        systemVersion_ = number;
      }
      return true;
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
      return false;
    }

   private:
    // A system's row, once its members before its collections were read.
    void systemStored() {
      ++systemId_;
      sqlite3_bind_int(system_, 1, systemId_);
      sqlite3_bind_text(system_, 2, systemName_.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(system_, 3, systemVersion_);
      check(sqlite3_step(system_), db_);
      sqlite3_reset(system_);
    }

    sqlite3* db_;
    sqlite3_stmt* system_ = nullptr;
    sqlite3_stmt* table_ = nullptr;
    sqlite3_stmt* column_ = nullptr;
    const std::string none_;
    std::vector<std::string> around_;  // the key each open list and object stands at
    std::string key_;
    std::string systemName_, collection_, tableName_;
    int systemId_ = 0, systemVersion_ = 0, tableId_ = 0, position_ = 0;
    PlannedColumn columnFields_;
  };

  static void insertColumn(sqlite3* db, sqlite3_stmt* column, int table, int position,
                           const PlannedColumn& c) {
    sqlite3_bind_int(column, 1, table);
    sqlite3_bind_int(column, 2, position);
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

  // Opens the file, reads every field of the table's row and of its columns' rows, closes it.
  [[gnu::noinline]] static long readTable(const std::string& path, const std::string& name) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, openFlags, nullptr);
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(
              db,
              "SELECT tables.name, tables.annotation, tables.component, columns.*"
              " FROM tables JOIN columns ON columns.table_id = tables.id"
              " WHERE tables.collection = 'INVENT' AND tables.name = ?1 ORDER BY columns.position",
              -1, &statement, nullptr),
          db);
    sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    long rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        if (sqlite3_column_type(statement, i) == SQLITE_INTEGER)
          readBytes += static_cast<std::size_t>(sqlite3_column_int(statement, i) != 0);
        else if (const unsigned char* text = sqlite3_column_text(statement, i))
          readBytes += std::strlen(reinterpret_cast<const char*>(text));
      }
      ++rows;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }

  // A session's connection, its statements prepared once, as the repository keeps its own.
  class Session {
   public:
    explicit Session(const std::string& path) {
      sqlite3_open_v2(path.c_str(), &db_, openFlags, nullptr);
      sqlite3_prepare_v2(db_, "UPDATE tables SET component = ?1 WHERE id = ?2", -1, &component_, nullptr);
      sqlite3_prepare_v2(db_, "UPDATE columns SET comment = ?1 WHERE table_id = ?2 AND position = 1", -1,
                         &comment_, nullptr);
    }
    ~Session() {
      sqlite3_finalize(component_);
      sqlite3_finalize(comment_);
      sqlite3_close(db_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    [[gnu::noinline]] void storeEdit(int table, int round) {
      check(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db_);
      std::string component = editedComponent(round);
      std::string comment = editedComment(round);
      for (auto [statement, text] : {std::pair{component_, &component}, std::pair{comment_, &comment}}) {
        sqlite3_bind_text(statement, 1, text->c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, table);
        check(sqlite3_step(statement), db_);
        sqlite3_reset(statement);
      }
      check(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), db_);
    }

   private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* component_ = nullptr;
    sqlite3_stmt* comment_ = nullptr;
  };

  // The description text of every system, collection, table and column, from the rows in order.
  [[gnu::noinline]] static std::string dump(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, openFlags, nullptr);
    sqlite3_stmt* systems = nullptr;
    sqlite3_stmt* tables = nullptr;
    sqlite3_stmt* columns = nullptr;
    check(
        sqlite3_prepare_v2(db, "SELECT id, name, version FROM systems ORDER BY name", -1, &systems, nullptr),
        db);
    check(
        sqlite3_prepare_v2(db,
                           "SELECT id, collection, name, annotation, component FROM tables WHERE system = ?1"
                           " ORDER BY collection, name",
                           -1, &tables, nullptr),
        db);
    check(
        sqlite3_prepare_v2(db,
                           "SELECT name, type, length, precision, scale, nulls, default_kind, default_value,"
                           " comment, label FROM columns WHERE table_id = ?1 ORDER BY position",
                           -1, &columns, nullptr),
        db);
    PlainText out;
    out.begin("systems", '[');
    while (sqlite3_step(systems) == SQLITE_ROW) {
      out.begin(nullptr, '{');
      out.begin("collections", '[');
      sqlite3_bind_int64(tables, 1, sqlite3_column_int64(systems, 0));
      writeCollections(tables, columns, out);
      sqlite3_reset(tables);
      out.end(']');
      out.text("name", sqlite3_column_text(systems, 1));
      out.number("version", sqlite3_column_int64(systems, 2));
      out.end('}');
    }
    out.end(']');
    for (sqlite3_stmt* statement : {systems, tables, columns}) sqlite3_finalize(statement);
    sqlite3_close(db);
    return out.finish();
  }

 private:
  static bool holds(sqlite3_stmt* row, int field) {
    const unsigned char* text = sqlite3_column_text(row, field);
    return text && *text;
  }

  // A system's collections, each with its tables in name order, as the rows come.
  static void writeCollections(sqlite3_stmt* table, sqlite3_stmt* columns, PlainText& out) {
    std::string collection;
    bool inCollection = false;
    while (sqlite3_step(table) == SQLITE_ROW) {
      const char* itsCollection = reinterpret_cast<const char*>(sqlite3_column_text(table, 1));
      if (!inCollection || collection != itsCollection) {
        if (inCollection) {
          out.end(']');
          out.end('}');
        }
        collection = itsCollection;
        inCollection = true;
        out.begin(nullptr, '{');
        out.text("name", sqlite3_column_text(table, 1));
        out.begin("tables", '[');
      }
      out.begin(nullptr, '{');
      if (holds(table, 3)) out.text("annotation", sqlite3_column_text(table, 3));
      out.begin("columns", '[');
      sqlite3_bind_int64(columns, 1, sqlite3_column_int64(table, 0));
      while (sqlite3_step(columns) == SQLITE_ROW) writeColumn(columns, out);
      sqlite3_reset(columns);
      out.end(']');
      if (holds(table, 4)) out.text("component", sqlite3_column_text(table, 4));
      out.text("name", sqlite3_column_text(table, 2));
      out.end('}');
    }
    if (inCollection) {
      out.end(']');
      out.end('}');
    }
  }

  static void writeColumn(sqlite3_stmt* column, PlainText& out) {
    out.begin(nullptr, '{');
    if (holds(column, 8)) out.text("comment", sqlite3_column_text(column, 8));
    if (std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(column, 6)), "none") != 0)
      out.text("default", sqlite3_column_text(column, 6));
    if (holds(column, 7)) out.text("defaultValue", sqlite3_column_text(column, 7));
    if (holds(column, 9)) out.text("label", sqlite3_column_text(column, 9));
    if (int length = sqlite3_column_int(column, 2); length != 0) out.number("length", length);
    out.text("name", sqlite3_column_text(column, 0));
    out.text("nulls", sqlite3_column_text(column, 5));
    if (int precision = sqlite3_column_int(column, 3); precision != 0) out.number("precision", precision);
    if (int scale = sqlite3_column_int(column, 4); scale != 0) out.number("scale", scale);
    out.text("type", sqlite3_column_text(column, 1));
    out.end('}');
  }
};

// ---- the repository doing it ----

class Ours {
 public:
  // Opens the file, reads the table and every field of its columns that the plain read reads,
  // closes it.
  [[gnu::noinline]] static long readTable(const std::string& path, const std::string& name) {
    YvRepository::setCurrent(YvRepository::openFile(path));
    long rows = 0;
    {
      // One read of the file, as plain SQLite's one statement is.
      YvRepository::ReadScope reading(YvRepository::current());
      std::unique_ptr<ZEMTable> table{
          ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", collectionName, systemName))};
      readBytes += table->get_UOName().get_Name().length() + table->get_AnnotationText().length() +
                   table->get_Component().length();
      ZEMPDOList<ZEMColumn> columns = table->get_Columns();
      for (ZEMColumn* column = columns.first(); column; column = columns.next()) {
        readBytes += column->get_SQLIdentifier().length() + column->get_Comment().length() +
                     column->get_Label().length() + column->get_initialValue().length();
        readBytes += static_cast<std::size_t>(column->get_Type() + column->get_Length() +
                                                  column->get_Precision() + column->get_Scale() +
                                                  column->get_Nullable() + column->get_defaultOption() !=
                                              0);
        ++rows;
      }
    }
    YvRepository::resetCurrent();
    return rows;
  }

  // Opens the file, the designer for one table, reads what the columns page shows, closes all.
  [[gnu::noinline]] static long openTable(const std::string& path, const std::string& name) {
    UserDriver driver;
    YvRepository::setCurrent(YvRepository::openFile(path));
    std::unique_ptr<ZEMTable> table{
        ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", collectionName, systemName))};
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

  // A session's repository on the file and one table of it, open between its stores.
  class Session {
   public:
    Session(const std::string& path, const std::string& name) {
      YvRepository::setCurrent(YvRepository::openFile(path));
      table_.reset(
          ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", collectionName, systemName)));
      ZEMPDOList<ZEMColumn> columns = table_->get_Columns();
      column_ = *columns.first();
    }
    ~Session() {
      table_.reset();
      YvRepository::resetCurrent();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // What the person changes: the table's component and its first column's comment.
    void edit(int round) {
      table_->set_Component(editedComponent(round));
      column_.set_Comment(editedComment(round));
    }
    [[gnu::noinline]] void store() { YvRepository::current().store(table_->getCacheObject()); }

   private:
    std::unique_ptr<ZEMTable> table_;
    ZEMColumn column_;
  };

  // The import of a description, reading it included.
  [[gnu::noinline]] static void import(const std::string& path, std::string text) {
    std::filesystem::remove(path);
    YvRepository::setCurrent(YvRepository::openFile(path));
    ZEMPDDSystem::reset();
    DesignImport(std::move(text)).intoCurrentRepository();
    YvRepository::resetCurrent();
  }

  [[gnu::noinline]] static std::string dump(const std::string& path) {
    auto repository = YvRepository::openFile(path);
    return DesignDump::text(*repository);
  }
};

// The most memory this process has held, from the kernel's own count (VmHWM). Not ru_maxrss: a
// process made by the benchmark counts there the memory the benchmark held when it was started.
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

// Runs `--one WORK SIDE FILE ARGUMENT` in a process of its own and answers its peak memory in KB.
long peakKilobytesOf(const char* self, const std::string& work, const std::string& side,
                     const std::string& path, const std::string& argument = "-") {
  std::string command =
      std::string("'") + self + "' --one " + work + " " + side + " '" + path + "' " + argument;
  std::FILE* child = popen(command.c_str(), "r");
  long peak = -1;
  if (child && std::fscanf(child, "%ld", &peak) != 1) peak = -1;
  if (child && pclose(child) != 0) peak = -1;
  return peak;
}

// `--one`: one work, once or TIMES over; the status tells whether it did what it should.
int runOne(int argc, char** argv) {
  std::string work = argc > 2 ? argv[2] : "", side = argc > 3 ? argv[3] : "", path = argc > 4 ? argv[4] : "";
  std::string argument = argc > 5 ? argv[5] : "";
  int times = argc > 6 ? std::max(1, std::atoi(argv[6])) : 1;
  bool ours = side == "ours";
  bool done = true;
  if (work == "store") {
    // The file is open between the stores, as in a session; TABLE's edits differ from store to store.
    std::unique_ptr<Ours::Session> oursSession;
    std::unique_ptr<Plain::Session> plainSession;
    if (ours)
      oursSession = std::make_unique<Ours::Session>(path, argument);
    else
      plainSession = std::make_unique<Plain::Session>(path);
    for (int round = 1; round <= times; ++round) {
      if (ours) {
        oursSession->edit(round);
        oursSession->store();
      } else {
        plainSession->storeEdit(tableNumber(argument), round);
      }
    }
    times = 0;
  }
  // Made before the works, so that a count of instructions leaves it out; our last import takes it,
  // as the host hands over what it read.
  std::string text = work == "import" ? description(std::atoi(argument.c_str())) : "";
  for (int time = 0; time < times; ++time) {
    if (work == "import") {
      if (!ours)
        Plain::import(path, text);
      else if (time + 1 < times)
        Ours::import(path, text);
      else
        Ours::import(path, std::move(text));
    } else if (work == "read") {
      done = done &&
             (ours ? Ours::readTable(path, argument) : Plain::readTable(path, argument)) == columnsPerTable;
    } else if (work == "open" && ours) {
      done = done && Ours::openTable(path, argument) == columnsPerTable;
    } else if (work == "dump") {
      done = done && !(ours ? Ours::dump(path) : Plain::dump(path)).empty();
    } else if (work != "idle") {
      std::fprintf(stderr, "no such work: %s %s\n", work.c_str(), side.c_str());
      return 2;
    }
  }
  std::printf("%ld\n", peakKilobytes());
  return done ? 0 : 1;
}

// A folder the files are made in, and whether it is held in memory.
struct Place {
  std::filesystem::path folder;
  bool inMemory = false;
  std::string name() const { return folder.string() + (inMemory ? " (in memory)" : " (on disk)"); }
  std::string file(const std::string& name) const {
    return (folder / ("qdrum-bench-" + std::to_string(getpid()) + "-" + name)).string();
  }
};

bool heldInMemory(const std::filesystem::path& folder) {
  struct statfs about {};
  if (statfs(folder.c_str(), &about) != 0) return false;
  return about.f_type == tmpfsMagic || about.f_type == ramfsMagic;
}

std::vector<Place> places() {
  Place first{std::filesystem::temp_directory_path(), false};
  first.inMemory = heldInMemory(first.folder);
  std::vector<Place> all{first};
  const std::filesystem::path memory = "/dev/shm";
  std::error_code error;
  if (!first.inMemory && std::filesystem::is_directory(memory, error) && heldInMemory(memory))
    all.push_back({memory, true});
  return all;
}

// What one size measured in one place.
struct Figures {
  int tables = 0;
  Times import, read, store, dump;
  std::vector<double> open;  // ours, in the repetitions of `read`
  std::uintmax_t bytesOurs = 0, bytesPlain = 0;
};

// Peak memory, KB, of a process doing one work once.
struct Peaks {
  int tables = 0;
  long importOurs = 0, importPlain = 0, dumpOurs = 0, dumpPlain = 0, openOurs = 0;
};

// Stops the run when the two sides' descriptions differ: the dump figure would compare unlike work.
void checkSameText(const std::string& ours, const std::string& plain, int tables,
                   const std::vector<std::string>& files) {
  if (ours == plain) return;
  for (const std::string& file : files) std::filesystem::remove(file);
  std::size_t at = 0;
  while (at < ours.size() && at < plain.size() && ours[at] == plain[at]) ++at;
  std::size_t from = at > 80 ? at - 80 : 0;
  std::fprintf(stderr,
               "The dumps of %d tables differ at byte %zu (ours %zu bytes, plain %zu bytes):\n"
               "ours:\n%s\nplain:\n%s\n",
               tables, at, ours.size(), plain.size(), ours.substr(from, 160).c_str(),
               plain.substr(from, 160).c_str());
  std::exit(1);
}

Figures measure(int tables, const Place& place) {
  Figures figures;
  figures.tables = tables;
  const std::string ours = place.file(std::to_string(tables) + ".qdr");
  const std::string plain = place.file(std::to_string(tables) + ".db");
  int runs = tables >= 10000 ? 3 : 5;
  const std::string text = description(tables);
  figures.import = sideBySide(
      runs, [&] { Ours::import(ours, text); }, [&] { Plain::import(plain, text); });
  figures.bytesOurs = std::filesystem::file_size(ours);
  figures.bytesPlain = std::filesystem::file_size(plain);

  const int middle = tables / 2 + 1;
  const std::string middleName = tableName(middle);
  constexpr int readRuns = 21;
  for (int i = 0; i < readRuns; ++i) {
    figures.read.ours.push_back(secondsOf([&] { Ours::readTable(ours, middleName); }));
    figures.read.plain.push_back(secondsOf([&] { Plain::readTable(plain, middleName); }));
    figures.open.push_back(secondsOf([&] { Ours::openTable(ours, middleName); }));
  }

  // An edit of one table, stored; both keep their file open between stores, as a session does.
  {
    Ours::Session oursSession(ours, middleName);
    Plain::Session plainSession(plain);
    constexpr int storeRuns = 21;
    for (int round = 1; round <= storeRuns; ++round) {
      oursSession.edit(round);
      figures.store.ours.push_back(secondsOf([&] { oursSession.store(); }));
      figures.store.plain.push_back(secondsOf([&] { plainSession.storeEdit(middle, round); }));
    }
  }

  std::string oursText, plainText;
  figures.dump = sideBySide(
      runs, [&] { oursText = Ours::dump(ours); }, [&] { plainText = Plain::dump(plain); });
  checkSameText(oursText, plainText, tables, {ours, plain});
  std::filesystem::remove(ours);
  std::filesystem::remove(plain);
  return figures;
}

Peaks measurePeaks(int tables, const Place& place, const char* self) {
  Peaks peaks;
  peaks.tables = tables;
  const std::string ours = place.file("peak.qdr");
  const std::string plain = place.file("peak.db");
  const std::string count = std::to_string(tables);
  peaks.importOurs = peakKilobytesOf(self, "import", "ours", ours, count);
  peaks.importPlain = peakKilobytesOf(self, "import", "plain", plain, count);
  peaks.dumpOurs = peakKilobytesOf(self, "dump", "ours", ours);
  peaks.dumpPlain = peakKilobytesOf(self, "dump", "plain", plain);
  peaks.openOurs = peakKilobytesOf(self, "open", "ours", ours, tableName(1));
  std::filesystem::remove(ours);
  std::filesystem::remove(plain);
  return peaks;
}

// Targets that hold at 1,000 tables and more.
Target fromThousand(int tables, double bound) {
  return tables >= 1000 ? Target::atMost(bound) : Target::none("none at 10 tables");
}

int missed = 0;

void judge(const std::string& figure, const Spread& value, const Target& target) {
  target.print(figure, value);
  if (!target.met(value)) ++missed;
}

// A row of the table: the medians of both sides (seconds, or KB with no decimals) and their ratio.
void printRow(int tables, const char* work, const std::vector<double>& ours, const std::vector<double>& plain,
              const Target& target, int decimals = 6) {
  Spread ratio = Spread::ofRatios(ours, plain);
  std::printf("%-7d %-28s %11.*f %11.*f %7.2f (%5.2f to %5.2f)  %s\n", tables, work, decimals,
              Spread(ours).median(), decimals, Spread(plain).median(), ratio.median(), ratio.low(),
              ratio.high(), target.verdict(ratio).c_str());
  if (!target.met(ratio)) ++missed;
}

void printKilobytes(int tables, const char* work, long ours, long plain, const Target& target) {
  printRow(tables, work, {static_cast<double>(ours)}, {static_cast<double>(plain)}, target, 0);
}

void printFigures(const Place& place, const std::vector<Figures>& sizes) {
  std::printf("\nFiles %s; seconds, median of the repetitions; ratio: median (range) over them\n",
              place.name().c_str());
  std::printf("%-7s %-28s %11s %11s %7s %16s  %s\n", "tables", "work", "repository", "sqlite", "ratio", "",
              "target");
  for (const Figures& s : sizes) {
    printRow(s.tables, "import", s.import.ours, s.import.plain, fromThousand(s.tables, 2));
    printRow(s.tables, "read one table", s.read.ours, s.read.plain, Target::atMost(2.5));
    printRow(s.tables, "open designer / our read", s.open, s.read.ours, Target::none());
    printRow(s.tables, "store an edit", s.store.ours, s.store.plain,
             place.inMemory ? Target::atMost(1.5)
                            : Target::none("target in memory; here each waits for its sync"));
    printRow(s.tables, "dump", s.dump.ours, s.dump.plain, fromThousand(s.tables, 2));
    std::printf("%-7d %-28s %11ju %11ju %7.2f\n", s.tables, "file bytes", s.bytesOurs, s.bytesPlain,
                static_cast<double>(s.bytesOurs) / static_cast<double>(s.bytesPlain));
  }
  if (sizes.size() < 2) return;
  const Figures& small = sizes.front();
  const Figures& large = sizes.back();
  judge("read one table, ratio at " + std::to_string(large.tables) + " / at " + std::to_string(small.tables) +
            " tables (1 is flat)",
        Spread::ofRatios(Spread::ratios(large.read.ours, large.read.plain),
                         Spread::ratios(small.read.ours, small.read.plain)),
        Target::atMost(flatAtMost));
  if (sizes.size() < 3) return;
  const Figures& thousand = sizes[1];
  std::string tenfold = "import, ours at " + std::to_string(large.tables) + " / at " +
                        std::to_string(thousand.tables) + " tables (10 is linear)";
  judge(tenfold, Spread::ofRatios(large.import.ours, thousand.import.ours), Target::atMost(tenfoldAtMost));
  judge("import, plain at " + std::to_string(large.tables) + " / at " + std::to_string(thousand.tables) +
            " tables",
        Spread::ofRatios(large.import.plain, thousand.import.plain), Target::none());
}

void printPeaks(const Place& place, const std::vector<Peaks>& sizes, long idle) {
  std::printf(
      "\nPeak memory, KB, a process for each work (its VmHWM), files %s; a process that does\n"
      "nothing holds %ld KB\n",
      place.name().c_str(), idle);
  for (const Peaks& s : sizes) {
    printKilobytes(s.tables, "import, peak KB", s.importOurs, s.importPlain, fromThousand(s.tables, 3));
    printKilobytes(s.tables, "dump, peak KB", s.dumpOurs, s.dumpPlain, fromThousand(s.tables, 2));
    std::printf("%-7d %-28s %11ld\n", s.tables, "open one table, peak KB", s.openOurs);
  }
  if (sizes.size() < 2) return;
  judge("open one table, peak at " + std::to_string(sizes.back().tables) + " / at " +
            std::to_string(sizes.front().tables) + " tables (1 is flat)",
        Spread({static_cast<double>(sizes.back().openOurs) / static_cast<double>(sizes.front().openOurs)}),
        Target::none());
}
}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--one") return runOne(argc, argv);
  bool quick = argc > 1 && std::string(argv[1]) == "--quick";
  std::vector<int> sizes;
  for (int tables : {10, 1000, 10000}) {
    if (quick && tables > 1000) break;
    sizes.push_back(tables);
  }
  std::vector<Place> where = places();
  std::vector<std::vector<Figures>> figures(where.size());
  for (std::size_t p = 0; p < where.size(); ++p) {
    for (int tables : sizes) {
      std::fprintf(stderr, "measuring %d tables, files %s...\n", tables, where[p].name().c_str());
      figures[p].push_back(measure(tables, where[p]));
    }
  }
  std::fprintf(stderr, "measuring peak memory...\n");
  std::vector<Peaks> peaks;
  for (int tables : sizes) peaks.push_back(measurePeaks(tables, where.back(), argv[0]));
  long idle = peakKilobytesOf(argv[0], "idle", "ours", "-");

  std::printf("Repository file against plain SQLite, tables of %d columns\n", columnsPerTable);
  for (std::size_t p = 0; p < where.size(); ++p) printFigures(where[p], figures[p]);
  printPeaks(where.back(), peaks, idle);
  if (missed == 0)
    std::printf("\nEvery target met.\n");
  else
    std::printf("\n%d figures miss their target.\n", missed);
  return 0;
}
