#pragma once
// The dump of the part of a design description that DesignImportStorage reads: the physical designs,
// each system's databases with their table spaces, and each table's table space, database, options,
// statistics and physical designs, in canonical form (lists by name, only what is set).

#include <string>

#include "qdrum/description/DesignJson.h"

class YvHalvernObject;
class YvRepository;

class DesignDumpStorage {
 public:
  // Puts the physical designs of the repository, when there are any.
  static void putPhysicalDesigns(DesignJson::Object& description, const YvRepository& repository);
  // Puts the databases on the system of that name, when there are any.
  static void putDatabases(DesignJson::Object& system, const YvRepository& repository,
                           const std::string& systemName);
  // Adds to a table's description what the table tells of where it lies and what is kept with it.
  static void addTableParts(DesignJson::Object& description, YvHalvernObject* table);
};
