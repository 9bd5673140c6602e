#pragma once
// Writes what a repository's store holds as a design description, in the form DesignImport reads,
// canonical: keys sorted, systems, collections, tables, indexes and foreign keys in name order,
// columns and key columns in their order, and only the column properties that differ from a fresh
// column's.
//
// The design is written as its rows come, a table at a time: the dump first reads the systems,
// collections and the like and which tables each collection holds, then each table's rows, writes
// its description and lets them go. It reads nothing into the repository's memory, so a dump of a
// design of any size holds little more than its text; what memory holds and has not stored is none
// of it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qdrum/description/DesignDumpRows.h"
#include "qdrum/description/DesignDumpStorage.h"
#include "qdrum/description/DesignJson.h"

class YvRepository;

class DesignDump {
 public:
  // The description as text: two-space indents, a newline at the end. Each text that was written
  // with bytes replaced adds a line to `warnings`: where it is and the bytes.
  static std::string text(const YvRepository& repository, std::vector<std::string>* warnings = nullptr);

 private:
  using Row = DesignDumpRows::Row;
  // A table of a collection, by the name it is written under.
  struct Table {
    long long id = 0;
    std::string name;
  };
  // What a data element gives a column that takes its type from it.
  struct Element {
    std::string fullName;
    int dataType = 0, length = 0, kindOfData = 0;
    short precision = 0, scale = 0;
  };

  DesignDump(const YvRepository& repository, std::vector<std::string>* warnings);
  // Reads the systems, collections, data elements, databases and physical designs, and which tables
  // each collection holds.
  void readCatalogue();
  void readTables();
  // Places the table under its collection, when it lies in one of a system.
  void placeTable(long long id, std::string name, const Row& collection);
  void write(DesignJson::Object& description);
  void badText(std::string_view key, std::string_view bytes);

  // One table, read, written and let go.
  void table(DesignJson::Array& tables, const Table& entry);
  void readTableRows(const Row& table);
  void columns(DesignJson::Array& columns, const Row& table);
  void column(DesignJson::Object& description, const Row& column, const Row* statistics,
              bool tableHasStatistics);
  // The table's primary and unique keys, its foreign keys and its check constraints, its indexes and
  // its partitions.
  void keys(DesignJson::Object& description, const Row& table);
  void foreignKeys(DesignJson::Object& description, const Row& table);
  void checkConstraints(DesignJson::Object& description, const Row& table);
  void indexes(DesignJson::Object& description, const Row& table);
  void partitions(DesignJson::Object& description, const Row& table);
  // The names of the row's members of `relation` that are columns.
  void putColumnNames(DesignJson::Array& names, const Row& row, const char* relation);

  const YvRepository& repository_;
  std::vector<std::string>* warnings_;
  // The systems, collections, data elements, databases, table spaces and physical designs, held for
  // the whole dump; the rows of the table being written.
  DesignDumpRows catalogue_;
  DesignDumpRows rows_;
  DesignDumpStorage storage_;
  std::vector<const Row*> elementRows_;
  std::unordered_map<long long, Element> elements_;
  // The version of each system by name (the last one made of a name) and its collections by name,
  // each with its tables in the order they are written.
  std::map<std::string, long long> versions_;
  std::map<std::string, std::map<std::string, std::vector<Table>>> tables_;
  // The ids of every table, in order.
  std::vector<long long> tableIds_;
  // At most this many ids after a table's are read with it.
  static constexpr long long kRowsAhead = 4096;
  // The type and nulls words of the columns' codes, each made once.
  std::vector<std::pair<int, std::string>> typeWords_, nullableWords_;
  // Where the text being written is, for the warnings: a data element, a system or a table of one,
  // and the column of the table.
  std::string place_;
  std::optional<std::string_view> column_;
};
