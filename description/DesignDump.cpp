#include "qdrum/description/DesignDump.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "qdrum/description/DesignDumpStorage.h"
#include "qdrum/description/DesignPartitionTerms.h"
#include "qdrum/description/DesignTerms.h"
#include "qdrum/description/DesignText.h"
#include "qdrum/model/ZEMCheckConstraint.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMDataLoad4Table.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMIndex.h"
#include "qdrum/model/ZEMKeyRange.h"
#include "qdrum/model/ZEMPrimaryKey.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/model/ZEMUniqueKey.h"
#include "qdrum/model/ZEMWorkLoad4Table.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRCollection.h"
#include "qdrum/repository/YvRDBSystem.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

using Object = DesignJson::Object;
using Array = DesignJson::Array;
using IfEmpty = DesignJson::IfEmpty;

namespace {
void putIfSet(Object& description, const char* key, const GvString& text) {
  if (!text.isEmpty()) description.text(key, text.str());
}

void putIfSet(Object& description, const char* key, const std::string& word) {
  if (!word.empty()) description.text(key, word);
}

void putNames(Array& names, ZEMPDOList<ZEMColumn>& columns) {
  for (ZEMColumn* column = columns.first(); column; column = columns.next())
    names.text(column->get_SQLIdentifier().str());
}

// A key's columns, left out when it has none.
void putKeyColumns(Object& description, const char* key, const ZEMKey& modelKey) {
  ZEMPDOList<ZEMColumn> columns = modelKey.get_ListOfColumns();
  description.array(
      key, [&](Array& names) { putNames(names, columns); }, IfEmpty::drop);
}

void putCount(Object& description, const char* key, long long count) {
  if (count >= 0) description.number(key, count);
}

// A column's statistics, when the table holds statistics of its columns at all: looking for those of
// each column is three searches of the table's statistics.
void putColumnStatistics(Object& description, const ZEMColumn& column, const ZEMTable& table,
                         bool tableHasStatistics) {
  if (!tableHasStatistics) return;
  int cardinality = table.get_ColumnCardinality(column);
  GvString low2Key;
  GvString high2Key;
  table.get_ColumnLOW2KEY(column, low2Key);
  table.get_ColumnHIGH2KEY(column, high2Key);
  if (cardinality < 0 && low2Key.isEmpty() && high2Key.isEmpty()) return;
  description.object("statistics", [&](Object& statistics) {
    statistics.number("cardinality", std::max(cardinality, 0));
    putIfSet(statistics, "high2Key", high2Key);
    putIfSet(statistics, "low2Key", low2Key);
  });
}

// A column's type, nulls and default, and what the column designer's pages hold of it beyond them, in
// the order of their keys: the description would put them in order, but a column is written thousands
// of times.
void putColumn(Object& description, const ZEMColumn& column, const ZEMTable& table, bool tableHasStatistics) {
  putCount(description, "averageLength", column.get_AverageLength());
  putIfSet(description, "comment", column.get_Comment());
  if (column.get_TypeOrigin() == ZEMColumnEnum::SHARED) {
    if (const YvDataElement* element = column.get_SharedDataElement())
      description.text("dataElement", element->getFullName().str());
  }
  if (ZEMColumnEnum::DefaultValue option = column.get_defaultOption(); option != ZEMColumnEnum::NoDefault)
    description.text("default", DesignTerms::defaultOptionWord(option));
  putIfSet(description, "defaultValue", column.get_initialValue());
  putIfSet(description, "description", column.get_AnnotationText());
  putCount(description, "distinctValues", column.get_NoOfDistinctValues());
  putIfSet(description, "fieldProcedure", column.get_FieldProcName());
  putIfSet(description, "fieldProcedureParameters", column.get_FieldProcConstants());
  putCount(description, "joinFrequency", column.get_UsedAsJoinColFreq());
  if (column.get_Subtype() != ZEMColumnEnum::NoKind)
    description.text("kind", DesignTerms::kindOfDataWord(column.get_Subtype()));
  putIfSet(description, "label", column.get_Label());
  if (int length = column.get_Length(); length != 0) description.number("length", length);
  description.text("name", column.get_SQLIdentifier().str());
  description.text("nulls", DesignTerms::nullableWord(column.get_Nullable()));
  if (short precision = column.get_Precision(); precision != 0) description.number("precision", precision);
  putCount(description, "rangeFrequency", column.get_UsageWithRangePredicateFreq());
  if (short scale = column.get_Scale(); scale != 0) description.number("scale", scale);
  putCount(description, "sortFrequency", column.get_UsageInSortingClauseFreq());
  putColumnStatistics(description, column, table, tableHasStatistics);
  description.text("type", DesignTerms::dataTypeWord(column.get_Type()));
  putCount(description, "updateFrequency", column.get_UpdateFreq());
  putCount(description, "whereFrequency", column.get_UsedInWhereClauseFreq());
}

void putDataElement(Object& description, const YvDataElement& element) {
  auto type = static_cast<ZEMColumnEnum::DataType>(element.dataType());
  description.text("type", DesignTerms::dataTypeWord(type));
  if (element.length() != 0) description.number("length", element.length());
  if (element.precision() != 0) description.number("precision", element.precision());
  if (element.scale() != 0) description.number("scale", element.scale());
  if (element.kindOfData() != YvDataElement::noKind)
    description.text(
        "kind", DesignTerms::kindOfDataWord(static_cast<ZEMColumnEnum::KindOfData>(element.kindOfData())));
}

// ---- partitions: only what differs from a fresh partition's ----

void putDataLoad(Object& description, const ZEMDataLoad4Table& load) {
  putIfSet(description, "confidence", DesignPartitionTerms::confidenceWord(load.get_ConfidenceFactor()));
  if (load.get_MaintenancePeriod() != 0)
    description.number("maintenancePeriod", load.get_MaintenancePeriod());
  if (load.get_SecurityOption() != 0) description.flag("security", true);
  if (load.get_InitialNoOfRows() != 0) description.number("initialRows", load.get_InitialNoOfRows());
  if (load.get_GrowthRate() != 0) description.number("growthRate", load.get_GrowthRate());
  putIfSet(description, "growthPeriod", DesignPartitionTerms::periodWord(load.get_GrowthPeriod()));
  if (load.get_DeleteRate() != 0) description.number("deleteRate", load.get_DeleteRate());
  putIfSet(description, "deletePeriod", DesignPartitionTerms::periodWord(load.get_DeletePeriod()));
}

void putWorkload(Object& description, const ZEMWorkLoad4Table& work) {
  putIfSet(description, "concurrency", DesignPartitionTerms::concurrencyWord(work.get_Concurrency()));
  const std::pair<const char*, short> frequencies[] = {{"select", work.get_Select()},
                                                       {"update", work.get_Update()},
                                                       {"delete", work.get_Delete()},
                                                       {"insert", work.get_Insert()},
                                                       {"unloadReload", work.get_UnloadReload()},
                                                       {"reorg", work.get_Reorg()},
                                                       {"alterTable", work.get_AlterTable()}};
  for (const auto& [key, frequency] : frequencies) {
    if (frequency >= 0) description.number(key, frequency);
  }
}

void putPartitions(Array& partitions, const ZEMTable& table) {
  ZEMPDOList<ZEMTablePartition> list = table.get_Partitions();
  for (ZEMTablePartition* partition = list.first(); partition; partition = list.next()) {
    partitions.object([&](Object& description) {
      description.array(
          "limitKey",
          [&](Array& limitKey) {
            ZEMPDOList<ZEMKeyRange> ranges = partition->get_Ranges();
            for (ZEMKeyRange* range = ranges.first(); range; range = ranges.next()) {
              limitKey.object([&](Object& bound) {
                bound.text("column", range->get_Column().get_SQLIdentifier().str());
                bound.text("value", range->get_ToValue().str());
              });
            }
          },
          IfEmpty::drop);
      description.object(
          "dataLoad", [&](Object& load) { putDataLoad(load, *partition->get_DataLoad()); }, IfEmpty::drop);
      description.object(
          "workload", [&](Object& work) { putWorkload(work, *partition->get_WorkLoad()); }, IfEmpty::drop);
    });
  }
}

void putLimitKeys(Array& keys, const ZEMIndex& index) {
  for (int partition = 1; partition <= index.get_NUMPARTS(); ++partition)
    keys.text(index.get_Values(partition).str());
}
}  // namespace

void DesignDump::table(Array& tables, YvHalvernObject* object, std::string& place) {
  ZEMTable table(static_cast<YvRTRDTable*>(object), 1);
  ZEMYvUserObjectName name = table.get_UOName();
  std::string systemPlace = place;
  place = "table " + object->getFullName().str() + " of " + systemPlace;
  std::string tablePlace = place;
  tables.named(name.get_Name().str(), [&](Object& description) {
    putIfSet(description, "variation", name.get_Variation());
    putIfSet(description, "revision", name.get_Revision());
    putIfSet(description, "annotation", table.get_AnnotationText());
    putIfSet(description, "component", table.get_Component());

    description.array("columns", [&](Array& columns) {
      bool hasStatistics = !object->related(YvRTRDTable::kHasColumnStatistics).empty();
      ZEMPDOList<ZEMColumn> modelColumns = table.get_Columns();
      for (ZEMColumn* column = modelColumns.first(); column; column = modelColumns.next()) {
        place = tablePlace + ", column " + column->get_SQLIdentifier().str();
        columns.object([&](Object& described) { putColumn(described, *column, table, hasStatistics); });
      }
      place = tablePlace;
    });

    keys(table, description);
    foreignKeys(table, description);
    checkConstraints(table, description);

    description.array(
        "indexes",
        [&](Array& indexes) {
          ZEMPDOList<ZEMIndex> modelIndexes = table.get_ListOfIndexes();
          for (ZEMIndex* index = modelIndexes.first(); index; index = modelIndexes.next()) {
            indexes.named(index->get_Name().str(), [&](Object& indexDescription) {
              ZEMPDOList<ZEMColumn> columns = index->get_ListOfColumns();
              indexDescription.array("columns", [&](Array& names) { putNames(names, columns); });
              indexDescription.array(
                  "partitions", [&](Array& keys) { putLimitKeys(keys, *index); }, IfEmpty::drop);
            });
          }
        },
        IfEmpty::drop);
    DesignDumpStorage::addTableParts(description, object);
    description.array(
        "partitions", [&](Array& partitions) { putPartitions(partitions, table); }, IfEmpty::drop);
    if (table.get_randomUpdate() != 0) description.flag("randomUpdate", true);
  });
  place = systemPlace;
}

void DesignDump::keys(const ZEMTable& table, Object& description) {
  ZEMPrimaryKey primaryKey;
  if (table.get_PrimaryKey(primaryKey)) putKeyColumns(description, "primaryKey", primaryKey);
  description.array(
      "uniqueKeys",
      [&](Array& uniqueKeys) {
        ZEMPDOList<ZEMUniqueKey> modelKeys = table.get_UniqueKeys();
        for (ZEMUniqueKey* key = modelKeys.first(); key; key = modelKeys.next()) {
          ZEMPDOList<ZEMColumn> columns = key->get_ListOfColumns();
          uniqueKeys.array([&](Array& names) { putNames(names, columns); }, IfEmpty::drop);
        }
      },
      IfEmpty::drop);
}

void DesignDump::foreignKeys(const ZEMTable& table, Object& description) {
  description.array(
      "foreignKeys",
      [&](Array& foreignKeys) {
        ZEMForeignKey key;
        for (bool more = table.get_FirstForeignKey(key); more; more = table.get_NextForeignKey(key)) {
          ZEMTable parent = key.get_PrimaryTable();
          ZEMPDOList<ZEMColumn> columns = key.get_ListOfColumns();
          // A key whose parent went, or that lost its columns, is no key of the design.
          if (parent.isNull() || columns.isEmpty()) continue;
          foreignKeys.named(key.get_ConstraintName().str(), [&](Object& foreignKey) {
            foreignKey.array("columns", [&](Array& names) { putNames(names, columns); });
            foreignKey.text("references", parent.get_FullName().str());
            foreignKey.text("onDelete", ZEMForeignKey::deleteRuleWord(key.get_DeleteOption()));
          });
        }
      },
      IfEmpty::drop);
}

void DesignDump::checkConstraints(const ZEMTable& table, Object& description) {
  description.array(
      "checkConstraints",
      [&](Array& constraints) {
        ZEMCheckConstraint constraint;
        for (bool more = table.get_FirstCheckConstraint(constraint); more;
             more = table.get_NextCheckConstraint(constraint)) {
          GvString name, condition;
          constraint.get_ConstraintName(name);
          constraint.get_SearchCondition(condition);
          constraints.named(name.str(),
                            [&](Object& described) { described.text("condition", condition.str()); });
        }
      },
      IfEmpty::drop);
}

std::string DesignDump::text(const YvRepository& repository, std::vector<std::string>* warnings) {
  // Everything is read, in one pass, rather than object by object.
  YvRepository::ReadScope reading(repository);
  repository.readEverything();
  // System name -> collection name -> its tables.
  std::map<std::string, std::map<std::string, std::vector<YvHalvernObject*>>> tables;
  std::map<std::string, long long> versions;
  for (YvHalvernObject* object : repository.objectsOfClass(YvRDBSystem::kClassName))
    versions[object->getFullName().str()] = static_cast<YvRDBSystem*>(object)->version();
  for (YvHalvernObject* object : repository.objectsOfClass(YvRCollection::kClassName)) {
    YvRDBSystem* system = static_cast<YvRCollection*>(object)->system();
    if (!system) continue;
    tables[system->getFullName().str()][object->getFullName().str()];
  }
  for (YvHalvernObject* object : repository.objectsOfClass(YvRTRDTable::kClassName)) {
    auto* collection = dynamic_cast<YvRCollection*>(object->firstRelated(YvRTRDTable::kInCollection));
    YvRDBSystem* system = collection ? collection->system() : nullptr;
    if (!system) continue;
    tables[system->getFullName().str()][collection->getFullName().str()].push_back(object);
  }

  std::string place;
  auto badText = [&](std::string_view key, std::string_view bytes) {
    if (warnings)
      warnings->push_back(place + ": \"" + std::string(key) + "\" is not UTF-8; its bytes " +
                          DesignText::bytesWritten(bytes) + " are written as U+FFFD");
  };
  // The outermost object and each system put their members in the order of their keys, so that the
  // tables, most of the text, are never moved.
  return DesignJson::document(badText, [&](Object& description) {
    description.array(
        "dataElements",
        [&](Array& elements) {
          for (YvHalvernObject* object : repository.objectsOfClass(YvDataElement::kClassName)) {
            place = "data element " + object->getFullName().str();
            elements.named(object->getFullName().str(), [&](Object& described) {
              putDataElement(described, *static_cast<YvDataElement*>(object));
            });
          }
        },
        IfEmpty::drop);
    place = "the physical designs";
    DesignDumpStorage::putPhysicalDesigns(description, repository);
    description.array("systems", [&](Array& systems) {
      for (const auto& [systemName, version] : versions) {
        place = "system " + systemName;
        systems.object([&](Object& system) {
          system.array(
              "collections",
              [&](Array& collections) {
                for (const auto& [collectionName, list] : tables[systemName]) {
                  collections.object([&](Object& collection) {
                    collection.text("name", collectionName);
                    collection.array(
                        "tables",
                        [&](Array& described) {
                          for (YvHalvernObject* object : list) table(described, object, place);
                        },
                        IfEmpty::drop);
                  });
                }
              },
              IfEmpty::drop);
          DesignDumpStorage::putDatabases(system, repository, systemName);
          system.text("name", systemName);
          system.number("version", version);
        });
      }
    });
  });
}
