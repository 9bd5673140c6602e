/*
 * Turns stored rows into the storage part of a design description. read() fills the catalogue and
 * keeps pointers to its rows, so it must run before putPhysicalDesigns() and putDatabases(), and
 * the catalogue must not be cleared in between. putDatabases() is given one system and picks out
 * the databases that lie on it. addTableParts() does not use that state: it works from one table's
 * row and the set of rows given with it.
 */
#include "qdrum/description/DesignDumpStorage.h"

#include "qdrum/description/DesignImportStorage.h"
#include "qdrum/model/ZEMDatabase.h"
#include "qdrum/model/ZEMPhysicalDesign.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTablespace.h"
#include "qdrum/model/ZEMYvUserObjectName.h"
#include "qdrum/repository/YvRDBSystem.h"

using Object = DesignJson::Object;
using Array = DesignJson::Array;
using IfEmpty = DesignJson::IfEmpty;
using Row = DesignDumpRows::Row;

namespace {
// What is unset, or zero where a number or a switch is meant, is left out, so a table with none of
// these gives an empty object, which addTableParts() drops.
void putOptions(Object& options, const Row& table) {
  options.textIfSet("editProc", table.text(ZEMTable::kEditProc));
  options.textIfSet("validProc", table.text(ZEMTable::kValidProc));
  if (auto obid = static_cast<short>(table.number(ZEMTable::kObid, 0)); obid > 0)
    options.number("obid", obid);
  // A one-character code is kept as its character.
  auto code = [&](const char* attribute) {
    // Only the first character counts; an unset or empty text gives NUL, which the callers below
    // take as no code.
    std::string_view text = table.text(attribute);
    return text.empty() ? '\0' : text.front();
  };
  if (char audit = code(ZEMTable::kAuditOption); audit != 0)
    options.text("audit", DesignImportStorage::auditWord(audit));
  if (static_cast<int>(table.number(ZEMTable::kDataCapture, 0)) != 0) options.text("dataCapture", "changes");
  if (char ccsid = code(ZEMTable::kCcsid); ccsid != 0)
    options.text("ccsid", DesignImportStorage::ccsidWord(ccsid));
  if (static_cast<int>(table.number(ZEMTable::kRestrictDrop, 0)) != 0) options.flag("restrictOnDrop", true);
  options.textIfSet("label", table.text(ZEMTable::kLabel));
  options.textIfSet("comment", table.text(ZEMTable::kComment));
}

// Called only for a table that has a status attribute. The other numbers are left out at zero or
// below, so a stored -1 does not reach the description.
void putStatistics(Object& description, const Row& table) {
  auto status = static_cast<char>(table.number(ZEMTable::kStatsStatus, 0));
  description.text("status", DesignImportStorage::statusWord(status));
  auto putIfPositive = [&](const char* key, long long value) {
    if (value > 0) description.number(key, value);
  };
  putIfPositive("cardinality", static_cast<int>(table.number(ZEMTable::kStatsCardinality, 0)));
  putIfPositive("pages", static_cast<int>(table.number(ZEMTable::kStatsPages, 0)));
  putIfPositive("pagesInUse", static_cast<short>(table.number(ZEMTable::kStatsPctPages, 0)));
  putIfPositive("compressedRows", static_cast<short>(table.number(ZEMTable::kStatsPctRowComp, 0)));
  putIfPositive("recordLength", static_cast<short>(table.number(ZEMTable::kStatsRecLength, 0)));
  description.textIfSet("runstats", table.text(ZEMTable::kStatsTime));
}

// A table space is written under its own name, its database's being the database's.
std::string nameOf(const Row& tablespace) {
  // A name attribute that is set wins even when it is empty; only a row without one has its name
  // taken out of the full name.
  if (const std::string_view* name = tablespace.attribute(ZEMPhysicalDesignObject::kName))
    return std::string(*name);
  return ZEMYvUserObjectName(GvString(tablespace.fullName())).get_Name().str();
}
}  // namespace

void DesignDumpStorage::read() {
  designs_ = catalogue_.readClass(ZEMPhysicalDesign::kClassName);
  databases_ = catalogue_.readClass(ZEMDatabase::kClassName);
  // putDatabases() can tell a database's system only when the system's row is held.
  catalogue_.readMembers(databases_, {ZEMDatabase::kOnSystem});
  for (const Row* database : databases_) {
    // The entry is made even for a database without table spaces, since putDatabases() looks it up
    // with at(), which throws on a missing key.
    std::vector<const Row*>& spaces = tablespaces_[database->id()];
    for (const Row* holder : catalogue_.readReferrers(*database, ZEMTablespace::kInDatabase)) {
      if (holder->className() == ZEMTablespace::kClassName) spaces.push_back(holder);
    }
  }
}

void DesignDumpStorage::putPhysicalDesigns(Object& description) const {
  description.array(
      DesignImportStorage::designsKey,
      [&](Array& designs) {
        for (const Row* design : designs_) designs.named(design->fullName(), [](Object&) {});
      },
      IfEmpty::drop);
}

void DesignDumpStorage::putDatabases(Object& system, const std::string& systemName) const {
  system.array(
      DesignImportStorage::databasesKey,
      [&](Array& databases) {
        for (const Row* database : databases_) {
          const Row* onSystem = catalogue_.first(*database, ZEMDatabase::kOnSystem, YvRDBSystem::kClassName);
          // A database whose first held system member is missing, or is no YvRDBSystem, is written
          // under no system at all.
          if (!onSystem || onSystem->fullName() != systemName) continue;
          databases.named(database->fullName(), [&](Object& description) {
            description.array(
                "tablespaces",
                [&](Array& tablespaces) {
                  for (const Row* space : tablespaces_.at(database->id())) {
                    tablespaces.named(nameOf(*space), [&](Object& described) {
                      if (auto partitions = static_cast<int>(space->number(ZEMTablespace::kPartitions, 0));
                          partitions != 0)
                        described.number("partitions", partitions);
                    });
                  }
                },
                IfEmpty::drop);
          });
        }
      },
      IfEmpty::drop);
}

void DesignDumpStorage::addTableParts(Object& description, const Row& table, const DesignDumpRows& rows) {
  // Left out when the member's row is not held, so the rows of table spaces, databases and designs
  // must be in `rows` or in the set it shares.
  if (const Row* tablespace = rows.first(table, ZEMTable::kInTablespace))
    description.text(DesignImportStorage::tablespaceKey, tablespace->fullName());
  if (const Row* database = rows.first(table, ZEMTable::kInDatabase))
    description.text(DesignImportStorage::databaseKey, database->fullName());
  description.object(
      DesignImportStorage::optionsKey, [&](Object& options) { putOptions(options, table); }, IfEmpty::drop);
  // Asks whether the attribute exists, not what it holds: a table with a stored status of 0 still
  // gets its statistics object.
  if (table.attribute(ZEMTable::kStatsStatus)) {
    description.object(DesignImportStorage::statisticsKey,
                       [&](Object& described) { putStatistics(described, table); });
  }
  description.array(
      DesignImportStorage::designsKey,
      [&](Array& names) {
        for (const Row* design : rows.members(table, ZEMTable::kInPhysicalDesigns))
          names.text(design->fullName());
      },
      IfEmpty::drop);
}
