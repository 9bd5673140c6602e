#include "host/DesignDump.h"

#include <algorithm>
#include <map>

#include "host/DesignPartitionTerms.h"
#include "host/DesignTerms.h"
#include "model/ZEMColumn.h"
#include "model/ZEMDataLoad4Table.h"
#include "model/ZEMIndex.h"
#include "model/ZEMKeyRange.h"
#include "model/ZEMTable.h"
#include "model/ZEMTablePartition.h"
#include "model/ZEMWorkLoad4Table.h"
#include "repository/YvRCollection.h"
#include "repository/YvRColumnDefinition.h"
#include "repository/YvRDBSystem.h"
#include "repository/YvRTRDIndex.h"
#include "repository/YvRTRDTable.h"
#include "repository/YvRepository.h"

using nlohmann::json;

namespace {
std::string columnNameOf(const YvHalvernObject* column) {
  const auto* definition = dynamic_cast<const YvRColumnDefinition*>(column);
  const char* name = definition ? definition->_get_columnName() : nullptr;
  return name ? name : "";
}

json keyColumns(const YvHalvernObject* key) {
  json names = json::array();
  for (const YvHalvernObject* column : key->related(DesignTerms::hasKeyColumns))
    names.push_back(columnNameOf(column));
  return names;
}

json columnOf(const ZEMColumn& column) {
  json description = {{"name", column.get_SQLIdentifier().str()},
                      {"type", DesignTerms::dataTypeWord(column.get_Type())},
                      {"nulls", DesignTerms::nullableWord(column.get_Nullable())}};
  if (column.get_Length() != 0) description["length"] = column.get_Length();
  if (column.get_Precision() != 0) description["precision"] = column.get_Precision();
  if (column.get_Scale() != 0) description["scale"] = column.get_Scale();
  if (column.get_defaultOption() != ZEMColumnEnum::NoDefault)
    description["default"] = DesignTerms::defaultOptionWord(column.get_defaultOption());
  if (!column.get_initialValue().isEmpty()) description["defaultValue"] = column.get_initialValue().str();
  if (!column.get_Comment().isEmpty()) description["comment"] = column.get_Comment().str();
  if (!column.get_Label().isEmpty()) description["label"] = column.get_Label().str();
  return description;
}

void sortByName(json& list) {
  std::stable_sort(list.begin(), list.end(), [](const json& a, const json& b) {
    return a.at("name").get<std::string>() < b.at("name").get<std::string>();
  });
}

void putIfSet(json& description, const char* key, const GvString& text) {
  if (!text.isEmpty()) description[key] = text.str();
}

void putIfSet(json& description, const char* key, const std::string& word) {
  if (!word.empty()) description[key] = word;
}

// ---- partitions: only what differs from a fresh partition's ----

json dataLoadOf(const ZEMDataLoad4Table& load) {
  json description = json::object();
  putIfSet(description, "confidence", DesignPartitionTerms::confidenceWord(load.get_ConfidenceFactor()));
  if (load.get_MaintenancePeriod() != 0) description["maintenancePeriod"] = load.get_MaintenancePeriod();
  if (load.get_SecurityOption() != 0) description["security"] = true;
  if (load.get_InitialNoOfRows() != 0) description["initialRows"] = load.get_InitialNoOfRows();
  if (load.get_GrowthRate() != 0) description["growthRate"] = load.get_GrowthRate();
  putIfSet(description, "growthPeriod", DesignPartitionTerms::periodWord(load.get_GrowthPeriod()));
  if (load.get_DeleteRate() != 0) description["deleteRate"] = load.get_DeleteRate();
  putIfSet(description, "deletePeriod", DesignPartitionTerms::periodWord(load.get_DeletePeriod()));
  return description;
}

json workloadOf(const ZEMWorkLoad4Table& work) {
  json description = json::object();
  putIfSet(description, "concurrency", DesignPartitionTerms::concurrencyWord(work.get_Concurrency()));
  const std::pair<const char*, short> frequencies[] = {{"select", work.get_Select()},
                                                       {"update", work.get_Update()},
                                                       {"delete", work.get_Delete()},
                                                       {"insert", work.get_Insert()},
                                                       {"unloadReload", work.get_UnloadReload()},
                                                       {"reorg", work.get_Reorg()},
                                                       {"alterTable", work.get_AlterTable()}};
  for (const auto& [key, frequency] : frequencies) {
    if (frequency >= 0) description[key] = frequency;
  }
  return description;
}

json partitionsOf(const ZEMTable& table) {
  json partitions = json::array();
  ZEMPDOList<ZEMTablePartition> list = table.get_Partitions();
  for (ZEMTablePartition* partition = list.first(); partition; partition = list.next()) {
    json description = json::object();
    json limitKey = json::array();
    ZEMPDOList<ZEMKeyRange> ranges = partition->get_Ranges();
    for (ZEMKeyRange* range = ranges.first(); range; range = ranges.next())
      limitKey.push_back(
          {{"column", range->get_Column().get_SQLIdentifier().str()}, {"value", range->get_ToValue().str()}});
    if (!limitKey.empty()) description["limitKey"] = limitKey;
    if (json load = dataLoadOf(*partition->get_DataLoad()); !load.empty()) description["dataLoad"] = load;
    if (json work = workloadOf(*partition->get_WorkLoad()); !work.empty()) description["workload"] = work;
    partitions.push_back(description);
  }
  return partitions;
}

json limitKeysOf(const ZEMIndex& index) {
  json keys = json::array();
  for (int partition = 1; partition <= index.get_NUMPARTS(); ++partition)
    keys.push_back(index.get_Values(partition).str());
  return keys;
}
}  // namespace

json DesignDump::table(YvHalvernObject* object) {
  ZEMTable table(static_cast<YvRTRDTable*>(object), 1);
  ZEMYvUserObjectName name = table.get_UOName();
  json description = {{"name", name.get_Name().str()}};
  putIfSet(description, "variation", name.get_Variation());
  putIfSet(description, "revision", name.get_Revision());
  putIfSet(description, "annotation", table.get_AnnotationText());
  putIfSet(description, "component", table.get_Component());

  json columns = json::array();
  ZEMPDOList<ZEMColumn> modelColumns = table.get_Columns();
  for (ZEMColumn* column = modelColumns.first(); column; column = modelColumns.next())
    columns.push_back(columnOf(*column));
  description["columns"] = columns;

  if (YvHalvernObject* key = object->firstRelated(DesignTerms::hasPrimaryKey);
      key && !keyColumns(key).empty())
    description["primaryKey"] = keyColumns(key);
  json uniqueKeys = json::array();
  for (const YvHalvernObject* key : object->related(DesignTerms::hasUniqueKeys)) {
    if (json names = keyColumns(key); !names.empty()) uniqueKeys.push_back(names);
  }
  if (!uniqueKeys.empty()) description["uniqueKeys"] = uniqueKeys;

  json foreignKeys = json::array();
  for (const YvHalvernObject* key : object->related(DesignTerms::hasForeignKeys)) {
    const YvHalvernObject* parent = key->firstRelated(DesignTerms::referencesTable);
    json names = keyColumns(key);
    if (!parent || names.empty()) continue;
    foreignKeys.push_back({{"name", key->getFullName().str()},
                           {"columns", names},
                           {"references", parent->getFullName().str()},
                           {"onDelete", key->attributeText(DesignTerms::deleteRule).str()}});
  }
  sortByName(foreignKeys);
  if (!foreignKeys.empty()) description["foreignKeys"] = foreignKeys;

  json indexes = json::array();
  ZEMPDOList<ZEMIndex> modelIndexes = table.get_ListOfIndexes();
  for (ZEMIndex* index = modelIndexes.first(); index; index = modelIndexes.next()) {
    json names = json::array();
    ZEMPDOList<ZEMColumn> indexColumns = index->get_ListOfColumns();
    for (ZEMColumn* column = indexColumns.first(); column; column = indexColumns.next())
      names.push_back(column->get_SQLIdentifier().str());
    json indexDescription = {{"name", index->get_Name().str()}, {"columns", names}};
    if (json keys = limitKeysOf(*index); !keys.empty()) indexDescription["partitions"] = keys;
    indexes.push_back(indexDescription);
  }
  sortByName(indexes);
  if (!indexes.empty()) description["indexes"] = indexes;
  if (json partitions = partitionsOf(table); !partitions.empty()) description["partitions"] = partitions;
  if (table.get_randomUpdate() != 0) description["randomUpdate"] = true;
  return description;
}

json DesignDump::of(const YvRepository& repository) {
  // System name -> collection name -> table descriptions.
  std::map<std::string, std::map<std::string, json>> tables;
  std::map<std::string, long long> versions;
  for (YvHalvernObject* object : repository.objectsOfClass(YvRDBSystem::kClassName))
    versions[object->getFullName().str()] = static_cast<YvRDBSystem*>(object)->version();
  for (YvHalvernObject* object : repository.objectsOfClass(YvRCollection::kClassName)) {
    YvRDBSystem* system = static_cast<YvRCollection*>(object)->system();
    if (!system) continue;
    tables[system->getFullName().str()][object->getFullName().str()] = json::array();
  }
  for (YvHalvernObject* object : repository.objectsOfClass(YvRTRDTable::kClassName)) {
    auto* collection = dynamic_cast<YvRCollection*>(object->firstRelated(YvRTRDTable::kInCollection));
    YvRDBSystem* system = collection ? collection->system() : nullptr;
    if (!system) continue;
    tables[system->getFullName().str()][collection->getFullName().str()].push_back(table(object));
  }

  json systems = json::array();
  for (const auto& [systemName, version] : versions) {
    json collections = json::array();
    for (auto& [collectionName, list] : tables[systemName]) {
      sortByName(list);
      json collection = {{"name", collectionName}};
      if (!list.empty()) collection["tables"] = list;
      collections.push_back(collection);
    }
    json system = {{"name", systemName}, {"version", version}};
    if (!collections.empty()) system["collections"] = collections;
    systems.push_back(system);
  }
  return {{"systems", systems}};
}

std::string DesignDump::text(const YvRepository& repository) {
  return of(repository).dump(2) + "\n";
}
