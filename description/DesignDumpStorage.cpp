#include "qdrum/description/DesignDumpStorage.h"

#include "qdrum/description/DesignImportStorage.h"
#include "qdrum/model/ZEMDatabase.h"
#include "qdrum/model/ZEMPhysicalDesign.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTableStatistics.h"
#include "qdrum/model/ZEMTablespace.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

using Object = DesignJson::Object;
using Array = DesignJson::Array;
using IfEmpty = DesignJson::IfEmpty;

namespace {
void putIfSet(Object& description, const char* key, const GvString& text) {
  if (!text.isEmpty()) description.text(key, text.str());
}

void putOptions(Object& options, const ZEMTable& table) {
  putIfSet(options, "editProc", table.get_EditProc());
  putIfSet(options, "validProc", table.get_ValidProc());
  if (table.get_OBID() > 0) options.number("obid", table.get_OBID());
  if (table.get_AuditOption() != 0)
    options.text("audit", DesignImportStorage::auditWord(table.get_AuditOption()));
  if (table.get_DataCaptureFlag() != 0) options.text("dataCapture", "changes");
  if (table.get_ccsid() != 0) options.text("ccsid", DesignImportStorage::ccsidWord(table.get_ccsid()));
  if (table.get_restrictDrop() != 0) options.flag("restrictOnDrop", true);
  putIfSet(options, "label", table.get_Label());
  putIfSet(options, "comment", table.get_Comment());
}

void putStatistics(Object& description, const ZEMTableStatistics& statistics) {
  description.text("status", DesignImportStorage::statusWord(statistics.get_Status()));
  auto putIfPositive = [&](const char* key, long long value) {
    if (value > 0) description.number(key, value);
  };
  putIfPositive("cardinality", statistics.get_Cardinality());
  putIfPositive("pages", statistics.get_NPages());
  putIfPositive("pagesInUse", statistics.get_PCTPages());
  putIfPositive("compressedRows", statistics.get_PCTROWCOMP());
  putIfPositive("recordLength", statistics.get_RecLength());
  GvString runstats;
  statistics.get_RUNSTATSDate(runstats);
  putIfSet(description, "runstats", runstats);
}
}  // namespace

void DesignDumpStorage::putPhysicalDesigns(Object& description, const YvRepository& repository) {
  description.array(
      DesignImportStorage::designsKey,
      [&](Array& designs) {
        for (YvHalvernObject* design : repository.objectsOfClass(ZEMPhysicalDesign::kClassName))
          designs.named(design->getFullName().str(), [](Object&) {});
      },
      IfEmpty::drop);
}

void DesignDumpStorage::putDatabases(Object& system, const YvRepository& repository,
                                     const std::string& systemName) {
  system.array(
      DesignImportStorage::databasesKey,
      [&](Array& databases) {
        for (YvHalvernObject* object : repository.objectsOfClass(ZEMDatabase::kClassName)) {
          ZEMDatabase database(object, 1);
          ZEMRDBSystem databaseSystem = database.get_RDBSystem();
          if (databaseSystem.isNull() || databaseSystem.get_FullName() != systemName) continue;
          databases.named(database.get_FullName().str(), [&](Object& description) {
            description.array(
                "tablespaces",
                [&](Array& tablespaces) {
                  ZEMPDOList<ZEMTablespace> spaces = database.get_Tablespaces();
                  for (ZEMTablespace* space = spaces.first(); space; space = spaces.next()) {
                    tablespaces.named(space->get_Name().str(), [&](Object& described) {
                      if (space->get_NoOfPartitions() != 0)
                        described.number("partitions", space->get_NoOfPartitions());
                    });
                  }
                },
                IfEmpty::drop);
          });
        }
      },
      IfEmpty::drop);
}

void DesignDumpStorage::addTableParts(Object& description, YvHalvernObject* object) {
  ZEMTable table(static_cast<YvRTRDTable*>(object), 1);
  ZEMTablespace tablespace;
  if (table.get_Tablespace(tablespace) && !tablespace.isNull())
    description.text(DesignImportStorage::tablespaceKey, tablespace.get_FullName().str());
  ZEMDatabase database;
  if (table.get_Database(database) && !database.isNull())
    description.text(DesignImportStorage::databaseKey, database.get_FullName().str());
  description.object(
      DesignImportStorage::optionsKey, [&](Object& options) { putOptions(options, table); }, IfEmpty::drop);
  ZEMTableStatistics statistics(object);
  if (table.get_TableStatistics(statistics)) {
    description.object(DesignImportStorage::statisticsKey,
                       [&](Object& described) { putStatistics(described, statistics); });
  }
  ZEMPDOList<ZEMPhysicalDesign> designs;
  table.get_PhysicalDesigns(designs);
  description.array(
      DesignImportStorage::designsKey,
      [&](Array& names) {
        for (ZEMPhysicalDesign* design = designs.first(); design; design = designs.next())
          names.text(design->get_FullName().str());
      },
      IfEmpty::drop);
}
