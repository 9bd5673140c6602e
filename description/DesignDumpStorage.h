#pragma once
// The dump of the part of a design description that DesignImportStorage reads: the physical designs,
// each system's databases with their table spaces, and each table's table space, database, options,
// statistics and physical designs, in canonical form (lists by name, only what is set). Written from
// the stored rows: the designs, databases and table spaces are read with the dump's catalogue.

#include <map>
#include <string>
#include <vector>

#include "qdrum/description/DesignDumpRows.h"
#include "qdrum/description/DesignJson.h"

class DesignDumpStorage {
 public:
  explicit DesignDumpStorage(DesignDumpRows& catalogue) : catalogue_(catalogue) {}

  // Reads the physical designs, the databases and their table spaces into the catalogue.
  void read();
  // Puts the physical designs of the repository, when there are any.
  void putPhysicalDesigns(DesignJson::Object& description) const;
  // Puts the databases on the system of that name, when there are any.
  void putDatabases(DesignJson::Object& system, const std::string& systemName) const;
  // Adds to a table's description what the table tells of where it lies and what is kept with it;
  // `rows` holds the table's.
  static void addTableParts(DesignJson::Object& description, const DesignDumpRows::Row& table,
                            const DesignDumpRows& rows);

 private:
  using Row = DesignDumpRows::Row;

  DesignDumpRows& catalogue_;
  std::vector<const Row*> designs_;
  std::vector<const Row*> databases_;
  // Each database's table spaces, in the order they were made.
  std::map<long long, std::vector<const Row*>> tablespaces_;
};
