#pragma once
// The part of a design description that tells where tables lie and what is kept with them: the
// physical designs (top level), each system's databases with their table spaces, and each table's
// table space, database, options, catalog statistics and the physical designs that contain it
// (host/README.md tells the format). Read and checked with the rest of the description, made after
// the systems, collections and tables.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qdrum/description/LinedJson.h"
#include "qdrum/model/ZEMTableStatistics.h"

class YvHalvernObject;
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

  // Reads and checks the part on its own; DesignError when it is refused. Keeps nothing of `description`.
  explicit DesignImportStorage(const LinedJson& description);
  // Refuses what the repository holds already, and references to what neither the description nor the
  // repository holds.
  void checkAgainstRepository() const;
  // Makes the designs, databases and table spaces (adding them to `roots`, to be stored) and gives
  // the tables, which exist by now, what the description tells of them.
  void intoCurrentRepository(std::vector<YvHalvernObject*>& roots) const;

  // What the part describes, for the line that says what was imported.
  std::size_t databaseCount() const { return databases_.size(); }
  std::size_t tablespaceCount() const;

  // Catalog statistics as the description gives them (also in live-database files).
  static ZEMTableStatistics statistics(const LinedJson& description, const nlohmann::json& value,
                                       const std::string& at, const std::string& what);
  // The words of the codes, both ways.
  static std::string statusWord(char status);
  static std::string auditWord(char audit);
  static std::string ccsidWord(char ccsid);

 private:
  struct Options {
    std::string editProc, validProc, label, comment;
    long long obid = 0;
    char audit = 0;
    int dataCapture = 0;
    char ccsid = 0;
    int restrictDrop = 0;
  };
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
  struct Database {
    std::string system;
    std::string name;
    std::vector<std::pair<std::string, long long>> tablespaces;  // name, partitions
    int line = 0;
  };

  void readSystem(const LinedJson& description, const nlohmann::json& system, const std::string& at);
  void readTable(const LinedJson& description, const nlohmann::json& table, const std::string& at,
                 const std::string& system, const std::string& collection);
  static Options options(const LinedJson& description, const nlohmann::json& value, const std::string& at,
                         const std::string& what);
  bool describesDatabase(const std::string& system, const std::string& name) const;
  bool describesTablespace(const std::string& system, const std::string& fullName) const;
  void place(ZEMTable& table, const Placement& placement) const;

  std::vector<std::pair<std::string, int>> designs_;  // full name, line
  std::vector<Database> databases_;
  std::vector<Placement> placements_;
};
