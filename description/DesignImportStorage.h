#pragma once
// The part of a design description that tells where tables lie and what is kept with them: the
// physical designs (top level), each system's databases with their table spaces, and each table's
// table space, database, options, catalog statistics and the physical designs that contain it
// (host/README.md tells the format). The designs and databases are read with the rest of the
// description and made after the systems and collections; what a table tells is read, checked and
// given to it as the table is made.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qdrum/description/FlatJson.h"
#include "qdrum/model/ZEMTableStatistics.h"

class DesignImportShared;
class ZEMTable;

class DesignImportStorage {
 public:
  // The keys this part reads in the description, a system and a table.
  static constexpr const char* designsKey = "physicalDesigns";
  static constexpr const char* databasesKey = "databases";
  static constexpr const char* tablespaceKey = "tablespace";
  static constexpr const char* databaseKey = "database";
  static constexpr const char* optionsKey = "options";
  static constexpr const char* statisticsKey = "statistics";

  struct Options {
    std::string editProc, validProc, label, comment;
    long long obid = 0;
    char audit = 0;
    int dataCapture = 0;
    char ccsid = 0;
    int restrictDrop = 0;
  };
  // What the description tells of one table.
  struct Placement {
    std::string system;
    std::string table;  // full name
    int line = 0;
    std::string tablespace;  // full name; empty: none
    std::string database;
    std::optional<Options> options;
    std::optional<ZEMTableStatistics> statistics;
    std::vector<std::string> designs;
  };

  // Reads and checks the designs and databases on their own; DesignError when they are refused. Keeps
  // nothing of `description`.
  explicit DesignImportStorage(const FlatJson& description);
  // Reads and checks what the table `table` tells, on its own; none when it tells nothing.
  std::optional<Placement> table(const FlatJson::Value& table, const std::string& system,
                                 const std::string& collection) const;
  // Refuses designs and databases the repository holds already.
  void checkAgainstRepository() const;
  // Refuses a table's references to what neither the description nor the repository holds.
  void checkAgainstRepository(const Placement& placement) const;
  // Makes the designs, databases and table spaces, kept in `shared` to be stored.
  void intoCurrentRepository(DesignImportShared& shared) const;
  // Gives the table what the description tells of it.
  void place(ZEMTable& table, const Placement& placement, DesignImportShared& shared) const;

  // What the part describes, for the line that says what was imported.
  std::size_t databaseCount() const { return databases_.size(); }
  std::size_t tablespaceCount() const;

  // Catalog statistics as the description gives them (also in live-database files).
  static ZEMTableStatistics statistics(const FlatJson::Value& value, const std::string& what);
  // The words of the codes, both ways.
  static std::string statusWord(char status);
  static std::string auditWord(char audit);
  static std::string ccsidWord(char ccsid);

 private:
  struct Database {
    std::string system;
    std::string name;
    std::vector<std::pair<std::string, long long>> tablespaces;  // name, partitions
    int line = 0;
  };

  void readSystem(const FlatJson::Value& system);
  static Options options(const FlatJson::Value& value, const std::string& what);
  bool describesDatabase(const std::string& system, const std::string& name) const;
  bool describesTablespace(const std::string& system, const std::string& fullName) const;

  std::vector<std::pair<std::string, int>> designs_;  // full name, line
  std::vector<Database> databases_;
};
