/*
 * Describes what a repository holds as JSON: the names of the physical designs, the databases of
 * one system with their tablespaces, and the storage parts of a single table. Key names and code
 * words for table parts come from DesignImportStorage. Optional values left at zero or empty get
 * no key, so a plain table adds little to its description. The lists of designs, databases and
 * tablespaces are sorted by name before they are handed on.
 */
#include "host/DesignDumpStorage.h"

#include <algorithm>

#include "host/DesignImportStorage.h"
#include "model/ZEMDatabase.h"
#include "model/ZEMPhysicalDesign.h"
#include "model/ZEMTable.h"
#include "model/ZEMTableStatistics.h"
#include "model/ZEMTablespace.h"
#include "repository/YvRTRDTable.h"
#include "repository/YvRepository.h"

using json = DesignJson;

namespace {
void putIfSet(json& description, const char* key, const GvString& text) {
  if (!text.isEmpty()) description[key] = text.str();
}

// Zero or empty means not set. A table with nothing set gives an empty object, which addTableParts
// tests for before it writes the key.
json optionsOf(const ZEMTable& table) {
  json options = json::object();
  putIfSet(options, "editProc", table.get_EditProc());
  putIfSet(options, "validProc", table.get_ValidProc());
  if (table.get_OBID() > 0) options["obid"] = table.get_OBID();
  if (table.get_AuditOption() != 0)
    options["audit"] = DesignImportStorage::auditWord(table.get_AuditOption());
  // Every nonzero flag is written as the same word.
  if (table.get_DataCaptureFlag() != 0) options["dataCapture"] = "changes";
  if (table.get_ccsid() != 0) options["ccsid"] = DesignImportStorage::ccsidWord(table.get_ccsid());
  if (table.get_restrictDrop() != 0) options["restrictOnDrop"] = true;
  putIfSet(options, "label", table.get_Label());
  putIfSet(options, "comment", table.get_Comment());
  return options;
}

// The status is written in all cases, so this object is never empty; a count of zero or below
// simply gets no key.
json statisticsOf(const ZEMTableStatistics& statistics) {
  json description = json::object();
  description["status"] = DesignImportStorage::statusWord(statistics.get_Status());
  auto putIfPositive = [&](const char* key, long long value) {
    if (value > 0) description[key] = value;
  };
  putIfPositive("cardinality", statistics.get_Cardinality());
  putIfPositive("pages", statistics.get_NPages());
  putIfPositive("pagesInUse", statistics.get_PCTPages());
  putIfPositive("compressedRows", statistics.get_PCTROWCOMP());
  putIfPositive("recordLength", statistics.get_RecLength());
  GvString runstats;
  statistics.get_RUNSTATSDate(runstats);
  putIfSet(description, "runstats", runstats);
  return description;
}
}  // namespace

json DesignDumpStorage::physicalDesigns(const YvRepository& repository) {
  json designs = json::array();
  for (YvHalvernObject* design : repository.objectsOfClass(ZEMPhysicalDesign::kClassName))
    designs.push_back(json::named(design->getFullName().str()));
  designs.sortByName();
  return designs;
}

json DesignDumpStorage::databases(const YvRepository& repository, const std::string& systemName) {
  json databases = json::array();
  for (YvHalvernObject* object : repository.objectsOfClass(ZEMDatabase::kClassName)) {
    ZEMDatabase database(object, 1);
    ZEMRDBSystem system = database.get_RDBSystem();
    // A database without a system is passed over, and the null test comes first so that no name is
    // asked of a null system.
    if (system.isNull() || system.get_FullName() != systemName) continue;
    json tablespaces = json::array();
    ZEMPDOList<ZEMTablespace> spaces = database.get_Tablespaces();
    for (ZEMTablespace* space = spaces.first(); space; space = spaces.next()) {
      json description = json::named(space->get_Name().str());
      if (space->get_NoOfPartitions() != 0) description["partitions"] = space->get_NoOfPartitions();
      tablespaces.push_back(std::move(description));
    }
    tablespaces.sortByName();
    json description = json::named(database.get_FullName().str());
    if (!tablespaces.empty()) description["tablespaces"] = std::move(tablespaces);
    databases.push_back(std::move(description));
  }
  databases.sortByName();
  return databases;
}

// The cast is unchecked, so the object must be a repository table. Keys already in the description
// stay, apart from the ones set here.
void DesignDumpStorage::addTableParts(json& description, YvHalvernObject* object) {
  ZEMTable table(static_cast<YvRTRDTable*>(object), 1);
  ZEMTablespace tablespace;
  // The getter's result and the null test must both pass before the name is read.
  if (table.get_Tablespace(tablespace) && !tablespace.isNull())
    description[DesignImportStorage::tablespaceKey] = tablespace.get_FullName().str();
  ZEMDatabase database;
  if (table.get_Database(database) && !database.isNull())
    description[DesignImportStorage::databaseKey] = database.get_FullName().str();
  if (json options = optionsOf(table); !options.empty())
    description[DesignImportStorage::optionsKey] = std::move(options);
  ZEMTableStatistics statistics(object);
  if (table.get_TableStatistics(statistics))
    description[DesignImportStorage::statisticsKey] = statisticsOf(statistics);
  ZEMPDOList<ZEMPhysicalDesign> designs;
  table.get_PhysicalDesigns(designs);
  // These names keep the order of the design list; no sort is applied here.
  json names = json::array();
  for (ZEMPhysicalDesign* design = designs.first(); design; design = designs.next())
    names.push_back(design->get_FullName().str());
  if (!names.empty()) description[DesignImportStorage::designsKey] = std::move(names);
}
