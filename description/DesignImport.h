#pragma once
// Loads a design description (JSON: shared data elements, systems, their collections, tables with
// columns, keys and indexes; host/README.md tells the format) into the current repository.
//
// The description is read in parts (DesignOutline): everything but the tables at once, then one
// table at a time, which is checked, made, written into the import's one transaction and let go of
// before the next is read, so that neither the description nor the design is ever held whole. A
// description that does not parse, has a key this format does not know, names an unknown type, gives
// a column twice, names a key or index column the table does not have, describes a table the
// repository holds already, or describes what the designer's pages would not let a person make (and a
// later store of the table would change) is refused with the line and the reason (DesignError), and
// the transaction is rolled back: the repository is left as it was. A foreign key whose parent is
// described further on is checked and made once every table was.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "qdrum/description/DesignImportStorage.h"
#include "qdrum/description/DesignOutline.h"
#include "qdrum/model/ZEMColumnEnum.h"
#include "qdrum/model/ZEMTableEnum.h"

class DesignImportShared;
class YvHalvernObject;
class ZEMAuthorizationID;
class ZEMColumn;
class ZEMIndex;
class ZEMTable;

class DesignImport {
 public:
  // Parses the description but its tables and checks those parts on their own; DesignError when they
  // are refused. The tables are read from `text` as they are made.
  explicit DesignImport(std::string text);
  ~DesignImport();
  DesignImport(DesignImport&&) noexcept;

  // Checks the description against the current repository and makes its objects there, in one
  // transaction. DesignError when it is refused; nothing of it is stored then.
  void intoCurrentRepository() const;

  std::size_t systemCount() const { return systems_.size(); }
  std::size_t tableCount() const;
  std::size_t databaseCount() const { return storage_->databaseCount(); }
  std::size_t tablespaceCount() const { return storage_->tablespaceCount(); }

 private:
  // What the column designer's pages hold of a column beyond its type, nulls and default.
  struct ColumnDetails {
    std::string dataElement;  // the full name of the shared data element it takes its type from
    int line = 0;
    ZEMColumnEnum::KindOfData kind = ZEMColumnEnum::NoKind;
    std::string description;
    std::string fieldProcedure;
    std::string fieldProcedureParameters;
    long long distinctValues = -1;
    long long averageLength = -1;
    // Update, join, where clause, range predicates, sorting; -1 unset.
    std::array<long long, 5> frequencies{-1, -1, -1, -1, -1};
    bool hasStatistics = false;
    long long cardinality = -1;
    std::string low2Key;
    std::string high2Key;
  };
  struct DataElement {
    std::string name;
    ZEMColumnEnum::DataType type = ZEMColumnEnum::UNDEFINED;
    long long length = 0;
    long long precision = 0;
    long long scale = 0;
    ZEMColumnEnum::KindOfData kind = ZEMColumnEnum::NoKind;
    int line = 0;
  };
  struct Column {
    std::string name;
    ZEMColumnEnum::DataType type = ZEMColumnEnum::UNDEFINED;
    long long length = 0;
    long long precision = 0;
    long long scale = 0;
    ZEMColumnEnum::Nullable nulls = ZEMColumnEnum::Null;
    ZEMColumnEnum::DefaultValue defaultOption = ZEMColumnEnum::NoDefault;
    std::string defaultValue;
    std::string comment;
    std::string label;
    ColumnDetails details;
  };
  struct ForeignKey {
    std::string name;
    std::vector<std::string> columns;
    std::string references;  // COLLECTION.NAME on the same system
    std::string onDelete;
    int line = 0;
  };
  struct Index {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::string> partitionLimitKeys;  // one limit-key text a partition
  };
  // A partition of a table: its limit key (a value for each range column, in key order) and what the
  // description gives of its expected data load and workload.
  struct LimitValue {
    std::string column;
    std::string value;
  };
  struct Partition {
    std::vector<LimitValue> limitKey;
    std::optional<ZEMTableEnum::ConfidenceFactor> confidence;
    std::optional<long long> maintenancePeriod;
    std::optional<bool> security;
    std::optional<long long> initialRows;
    std::optional<long long> growthRate;
    std::optional<ZEMTableEnum::Period> growthPeriod;
    std::optional<long long> deleteRate;
    std::optional<ZEMTableEnum::Period> deletePeriod;
    std::optional<ZEMTableEnum::Concurrency> concurrency;
    std::map<std::string, long long> frequencies;  // by description key
  };
  struct CheckConstraint {
    std::string name;
    std::string condition;
  };
  struct Table {
    std::string name;
    std::string variation;
    std::string revision;
    std::string annotation;
    std::string component;
    std::vector<Column> columns;
    std::vector<std::string> primaryKey;
    std::vector<std::vector<std::string>> uniqueKeys;
    std::vector<ForeignKey> foreignKeys;
    std::vector<Index> indexes;
    std::vector<CheckConstraint> checkConstraints;
    std::vector<Partition> partitions;
    bool randomUpdate = false;
    std::string fullName;  // COLLECTION.NAME, as the repository names it
    int line = 0;
  };
  struct Collection {
    std::string name;
    int line = 0;
  };
  struct System {
    std::string name;
    long long version = 0;
    std::vector<Collection> collections;
    int line = 0;
  };
  // Reads the description into the parts above (DesignImportReader.h).
  class Reader;
  // What an import keeps while it goes through the tables (DesignImport.cpp).
  struct Progress;

  void checkDataElements() const;
  void checkAgainstRepository() const;
  void makeDataElements(DesignImportShared& shared) const;
  void makeSystems(DesignImportShared& shared) const;
  // Reads, checks, makes and writes the tables of collection `c` of system `s`, letting go of each.
  void importTables(std::size_t s, std::size_t c, Progress& progress) const;
  void importTable(const FlatJson::Value& value, const System& system, const Collection& collection,
                   std::set<std::string>& names, Progress& progress) const;
  void checkColumnElements(const Table& table, Progress& progress) const;
  // Checks the table's foreign keys whose parents are known; answers whether one waits for its parent.
  bool checkForeignKeys(const std::string& system, const Table& table, Progress& progress) const;
  // Checks and makes the foreign keys that waited for their parents.
  void importWaitingForeignKeys(Progress& progress) const;
  static void writeColumnDetails(ZEMColumn& column, ZEMTable& table, const ColumnDetails& details,
                                 YvHalvernObject* element);
  // Makes the table with its columns, indexes and keys; answers its repository object.
  static YvHalvernObject* makeTable(const Table& table, const ZEMAuthorizationID& collection,
                                    Progress& progress);
  // The table's primary and unique keys and check constraints, through the model.
  static void makeKeys(const Table& plan, ZEMTable& table);
  static void makeForeignKey(const ForeignKey& plan, ZEMTable& child, ZEMTable& parent);
  static void makePartitions(const Table& plan, ZEMTable& table);
  static void makeIndexPartitions(const Index& plan, ZEMIndex& index);

  DesignOutline outline_;
  std::vector<DataElement> dataElements_;
  std::vector<System> systems_;
  std::unique_ptr<DesignImportStorage> storage_;
};
