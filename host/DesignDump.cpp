/*
 * Turns the contents of a repository into a JSON design description. The entry point first loads
 * the repository, then gathers the tables under their system and collection, and finally writes
 * the systems with their collections and databases, followed by the data elements and physical
 * designs. A table is read through the ZEM model classes, and small helpers describe its columns,
 * keys, constraints, indexes and partitions. Values that are unset are mostly left out, so the
 * absence of a key carries meaning; which value counts as unset differs from field to field.
 * Several lists are sorted by name to keep the output independent of the order in which the
 * repository yields them.
 */
#include "host/DesignDump.h"

#include <algorithm>
#include <map>

#include "host/DesignDumpStorage.h"
#include "host/DesignPartitionTerms.h"
#include "host/DesignTerms.h"
#include "model/ZEMCheckConstraint.h"
#include "model/ZEMColumn.h"
#include "model/ZEMDataLoad4Table.h"
#include "model/ZEMForeignKey.h"
#include "model/ZEMIndex.h"
#include "model/ZEMKeyRange.h"
#include "model/ZEMPrimaryKey.h"
#include "model/ZEMTable.h"
#include "model/ZEMTablePartition.h"
#include "model/ZEMUniqueKey.h"
#include "model/ZEMWorkLoad4Table.h"
#include "repository/YvDataElement.h"
#include "repository/YvRCollection.h"
#include "repository/YvRDBSystem.h"
#include "repository/YvRTRDTable.h"
#include "repository/YvRepository.h"

using json = DesignJson;

namespace {
// How deep a table stands in the description: in the "tables" of a collection, in the
// "collections" of a system, in "systems".
constexpr std::size_t tableDepth = 6;

// An empty text leaves the key out altogether, so a reader of the description cannot tell an empty
// text from one that was not set.
void putIfSet(json& description, const char* key, const GvString& text) {
  if (!text.isEmpty()) description[key] = text.str();
}

void putIfSet(json& description, const char* key, const std::string& word) {
  if (!word.empty()) description[key] = word;
}

// The columns stay in the key's own order, which is part of a key's meaning, so the names must not
// be sorted. A key without columns gives an empty array, which the callers take as no key at all.
json keyColumns(const ZEMKey& key) {
  json names = json::array();
  ZEMPDOList<ZEMColumn> columns = key.get_ListOfColumns();
  for (ZEMColumn* column = columns.first(); column; column = columns.next())
    names.push_back(column->get_SQLIdentifier().str());
  return names;
}

json columnOf(const ZEMColumn& column) {
  json description = json::object();
  description["name"] = column.get_SQLIdentifier().str();
  description["type"] = DesignTerms::dataTypeWord(column.get_Type());
  description["nulls"] = DesignTerms::nullableWord(column.get_Nullable());
  // Zero counts as not set for length, precision and scale. A column with length 40 and zero for
  // the other two gets "length": 40 and neither of the other keys; a scale of 0 is likewise told
  // only by its absence.
  if (int length = column.get_Length(); length != 0) description["length"] = length;
  if (short precision = column.get_Precision(); precision != 0) description["precision"] = precision;
  if (short scale = column.get_Scale(); scale != 0) description["scale"] = scale;
  if (ZEMColumnEnum::DefaultValue option = column.get_defaultOption(); option != ZEMColumnEnum::NoDefault)
    description["default"] = DesignTerms::defaultOptionWord(option);
  putIfSet(description, "defaultValue", column.get_initialValue());
  putIfSet(description, "comment", column.get_Comment());
  putIfSet(description, "label", column.get_Label());
  return description;
}

// What the column designer's pages hold of a column beyond its type, nulls and default.
void putColumnDetails(json& description, const ZEMColumn& column, const ZEMTable& table) {
  // The data element is named only for a column whose type comes from one, and only when the
  // element can be found. The type and length written by columnOf stay in the description either
  // way.
  if (column.get_TypeOrigin() == ZEMColumnEnum::SHARED) {
    if (const YvDataElement* element = column.get_SharedDataElement())
      description["dataElement"] = element->getFullName().str();
  }
  if (column.get_Subtype() != ZEMColumnEnum::NoKind)
    description["kind"] = DesignTerms::kindOfDataWord(column.get_Subtype());
  auto putText = [&description](const char* key, const GvString& text) {
    if (!text.isEmpty()) description[key] = text.str();
  };
  putText("description", column.get_AnnotationText());
  putText("fieldProcedure", column.get_FieldProcName());
  putText("fieldProcedureParameters", column.get_FieldProcConstants());
  // Here a negative count means not set, and 0 is a real value that is written. This differs from
  // the lengths in columnOf, where 0 is left out.
  auto putCount = [&description](const char* key, long long count) {
    if (count >= 0) description[key] = count;
  };
  putCount("distinctValues", column.get_NoOfDistinctValues());
  putCount("averageLength", column.get_AverageLength());
  putCount("updateFrequency", column.get_UpdateFreq());
  putCount("joinFrequency", column.get_UsedAsJoinColFreq());
  putCount("whereFrequency", column.get_UsedInWhereClauseFreq());
  putCount("rangeFrequency", column.get_UsageWithRangePredicateFreq());
  putCount("sortFrequency", column.get_UsageInSortingClauseFreq());
  // The statistics belong to the table, which is asked for them by column; that is why the table
  // is passed in.
  int cardinality = table.get_ColumnCardinality(column);
  GvString low2Key;
  GvString high2Key;
  table.get_ColumnLOW2KEY(column, low2Key);
  table.get_ColumnHIGH2KEY(column, high2Key);
  // One known value of the three is enough for a statistics object. This return ends the function,
  // so a detail added below it would be missing for columns without statistics; new ones belong
  // above.
  if (cardinality < 0 && low2Key.isEmpty() && high2Key.isEmpty()) return;
  json statistics = json::object();
  // The cardinality is written even when only a key value is known: -1 with a low2Key of "A" gives
  // "cardinality": 0 and "low2Key": "A".
  statistics["cardinality"] = std::max(cardinality, 0);
  if (!low2Key.isEmpty()) statistics["low2Key"] = low2Key.str();
  if (!high2Key.isEmpty()) statistics["high2Key"] = high2Key.str();
  description["statistics"] = std::move(statistics);
}

// The element holds its type and kind as plain numbers. The casts rely on those numbers being the
// same as in ZEMColumnEnum, whose words are used here so that elements and columns read alike.
json dataElementOf(const YvDataElement& element) {
  auto type = static_cast<ZEMColumnEnum::DataType>(element.dataType());
  json description = json::named(element.getFullName().str());
  description["type"] = DesignTerms::dataTypeWord(type);
  if (element.length() != 0) description["length"] = element.length();
  if (element.precision() != 0) description["precision"] = element.precision();
  if (element.scale() != 0) description["scale"] = element.scale();
  if (element.kindOfData() != YvDataElement::noKind)
    description["kind"] =
        DesignTerms::kindOfDataWord(static_cast<ZEMColumnEnum::KindOfData>(element.kindOfData()));
  return description;
}

// ---- partitions: only what differs from a fresh partition's ----

json dataLoadOf(const ZEMDataLoad4Table& load) {
  // Each field is written only when it differs from zero or from an empty word, so an untouched
  // load gives an empty object, and the caller then drops "dataLoad" as a whole.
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
  // A frequency below 0 means none was given, while 0 is a level of its own and must be written.
  // With select at 0 and update at -1, "select": 0 appears and "update" does not.
  for (const auto& [key, frequency] : frequencies) {
    if (frequency >= 0) description[key] = frequency;
  }
  return description;
}

// Describes the partitions in the table's order; an entry has no number, so its place in the array
// tells which partition it is.
json partitionsOf(const ZEMTable& table) {
  json partitions = json::array();
  ZEMPDOList<ZEMTablePartition> list = table.get_Partitions();
  for (ZEMTablePartition* partition = list.first(); partition; partition = list.next()) {
    json description = json::object();
    json limitKey = json::array();
    ZEMPDOList<ZEMKeyRange> ranges = partition->get_Ranges();
    // One bound for each key range, in the order of the ranges: the column's name and the upper
    // value of the range.
    for (ZEMKeyRange* range = ranges.first(); range; range = ranges.next()) {
      json bound = json::object();
      bound["column"] = range->get_Column().get_SQLIdentifier().str();
      bound["value"] = range->get_ToValue().str();
      limitKey.push_back(std::move(bound));
    }
    if (!limitKey.empty()) description["limitKey"] = std::move(limitKey);
    if (json load = dataLoadOf(*partition->get_DataLoad()); !load.empty())
      description["dataLoad"] = std::move(load);
    if (json work = workloadOf(*partition->get_WorkLoad()); !work.empty())
      description["workload"] = std::move(work);
    // Pushed even when empty, to keep the places right. Of three partitions where only the second
    // has a workload, the result is {}, an object with "workload", and {}.
    partitions.push_back(std::move(description));
  }
  return partitions;
}

// Partitions are counted from 1 up to and including NUMPARTS. An index with NUMPARTS 0 gives an
// empty array, and the caller then writes no "partitions" for it.
json limitKeysOf(const ZEMIndex& index) {
  json keys = json::array();
  for (int partition = 1; partition <= index.get_NUMPARTS(); ++partition)
    keys.push_back(index.get_Values(partition).str());
  return keys;
}
}  // namespace

// The cast is unchecked: `object` must be a YvRTRDTable, which of() ensures by taking the objects
// of that class. The model table made from it serves the helpers, while the storage parts are read
// from the object itself.
json DesignDump::table(YvHalvernObject* object) {
  ZEMTable table(static_cast<YvRTRDTable*>(object), 1);
  ZEMYvUserObjectName name = table.get_UOName();
  json description = json::object();
  description["name"] = name.get_Name().str();
  putIfSet(description, "variation", name.get_Variation());
  putIfSet(description, "revision", name.get_Revision());
  putIfSet(description, "annotation", table.get_AnnotationText());
  putIfSet(description, "component", table.get_Component());

  // Columns keep the table's order and are written even when there are none, unlike the optional
  // lists that follow.
  json columns = json::array();
  ZEMPDOList<ZEMColumn> modelColumns = table.get_Columns();
  for (ZEMColumn* column = modelColumns.first(); column; column = modelColumns.next()) {
    json described = columnOf(*column);
    putColumnDetails(described, *column, table);
    columns.push_back(std::move(described));
  }
  description["columns"] = std::move(columns);

  keys(table, description);
  foreignKeys(table, description);
  checkConstraints(table, description);

  json indexes = json::array();
  ZEMPDOList<ZEMIndex> modelIndexes = table.get_ListOfIndexes();
  for (ZEMIndex* index = modelIndexes.first(); index; index = modelIndexes.next()) {
    json names = json::array();
    ZEMPDOList<ZEMColumn> indexColumns = index->get_ListOfColumns();
    for (ZEMColumn* column = indexColumns.first(); column; column = indexColumns.next())
      names.push_back(column->get_SQLIdentifier().str());
    json indexDescription = json::object();
    indexDescription["name"] = index->get_Name().str();
    indexDescription["columns"] = std::move(names);
    if (json keys = limitKeysOf(*index); !keys.empty()) indexDescription["partitions"] = std::move(keys);
    indexes.push_back(std::move(indexDescription));
  }
  // Sorted by index name, whereas the columns inside an index keep their key order.
  indexes.sortByName();
  if (!indexes.empty()) description["indexes"] = std::move(indexes);
  DesignDumpStorage::addTableParts(description, object);
  if (json partitions = partitionsOf(table); !partitions.empty())
    description["partitions"] = std::move(partitions);
  if (table.get_randomUpdate() != 0) description["randomUpdate"] = true;
  return description;
}

// Adds the primary key as one array of column names and the unique keys as an array of such
// arrays. No names are written for unique keys, so they stay in the table's order.
void DesignDump::keys(const ZEMTable& table, json& description) {
  ZEMPrimaryKey primaryKey;
  if (table.get_PrimaryKey(primaryKey)) {
    // A primary key can be present and have no columns; it is then left out like a missing one.
    if (json names = keyColumns(primaryKey); !names.empty()) description["primaryKey"] = std::move(names);
  }
  json uniqueKeys = json::array();
  ZEMPDOList<ZEMUniqueKey> modelKeys = table.get_UniqueKeys();
  for (ZEMUniqueKey* key = modelKeys.first(); key; key = modelKeys.next()) {
    if (json names = keyColumns(*key); !names.empty()) uniqueKeys.push_back(std::move(names));
  }
  if (!uniqueKeys.empty()) description["uniqueKeys"] = std::move(uniqueKeys);
}

void DesignDump::foreignKeys(const ZEMTable& table, json& description) {
  json foreignKeys = json::array();
  ZEMForeignKey key;
  // Each round fills the same `key` again, so everything needed from it is copied into the JSON
  // before the next one is fetched. The continue below still runs the fetch, so a skipped key does
  // not stop the loop.
  for (bool more = table.get_FirstForeignKey(key); more; more = table.get_NextForeignKey(key)) {
    ZEMTable parent = key.get_PrimaryTable();
    json names = keyColumns(key);
    // A key whose parent went, or that lost its columns, is no key of the design.
    if (parent.isNull() || names.empty()) continue;
    json foreignKey = json::named(key.get_ConstraintName().str());
    foreignKey["columns"] = std::move(names);
    // The parent is named by its full name, since it may stand in another collection than this
    // table.
    foreignKey["references"] = parent.get_FullName().str();
    foreignKey["onDelete"] = ZEMForeignKey::deleteRuleWord(key.get_DeleteOption());
    foreignKeys.push_back(std::move(foreignKey));
  }
  foreignKeys.sortByName();
  if (!foreignKeys.empty()) description["foreignKeys"] = std::move(foreignKeys);
}

// Walks the constraints the way foreignKeys does, with one object filled again each round, but
// leaves none out: a constraint with an empty condition is written too.
void DesignDump::checkConstraints(const ZEMTable& table, json& description) {
  json constraints = json::array();
  ZEMCheckConstraint constraint;
  for (bool more = table.get_FirstCheckConstraint(constraint); more;
       more = table.get_NextCheckConstraint(constraint)) {
    GvString name, condition;
    constraint.get_ConstraintName(name);
    constraint.get_SearchCondition(condition);
    json described = json::named(name.str());
    described["condition"] = condition.str();
    constraints.push_back(std::move(described));
  }
  constraints.sortByName();
  if (!constraints.empty()) description["checkConstraints"] = std::move(constraints);
}

// Works in two stages: the first fills maps keyed by name, the second writes them out. The read
// scope lives until the function returns, so the later calls for databases, elements and physical
// designs run inside it as well.
json DesignDump::of(const YvRepository& repository) {
  // Everything is read, in one pass, rather than object by object.
  YvRepository::ReadScope reading(repository);
  repository.readEverything();
  // System name -> collection name -> table descriptions.
  std::map<std::string, std::map<std::string, json>> tables;
  // This map decides which systems are written, including those without a collection, and its key
  // order puts them in order of name.
  std::map<std::string, long long> versions;
  for (YvHalvernObject* object : repository.objectsOfClass(YvRDBSystem::kClassName))
    versions[object->getFullName().str()] = static_cast<YvRDBSystem*>(object)->version();
  // Every collection that has a system gets an empty list here, so one without tables still
  // appears. This must run before the tables are gathered, because the assignment would wipe a
  // list already filled.
  for (YvHalvernObject* object : repository.objectsOfClass(YvRCollection::kClassName)) {
    YvRDBSystem* system = static_cast<YvRCollection*>(object)->system();
    if (!system) continue;
    tables[system->getFullName().str()][object->getFullName().str()] = json::array();
  }
  for (YvHalvernObject* object : repository.objectsOfClass(YvRTRDTable::kClassName)) {
    // The cast also gives null when the table has no related collection, and the next line then
    // skips asking for a system. A table without a collection, or whose collection has no system,
    // is left out.
    auto* collection = dynamic_cast<YvRCollection*>(object->firstRelated(YvRTRDTable::kInCollection));
    YvRDBSystem* system = collection ? collection->system() : nullptr;
    if (!system) continue;
    // tableDepth has to match the nesting built below: six brackets are open around a table, those
    // of the description, "systems", the system, "collections", the collection and "tables".
    // Adding or removing a level there means changing the constant.
    tables[system->getFullName().str()][collection->getFullName().str()].push_back(
        table(object).writtenAt(tableDepth));
  }

  json systems = json::array();
  for (const auto& [systemName, version] : versions) {
    json collections = json::array();
    // For a system without collections the lookup adds an empty map, so the loop does nothing and
    // no "collections" key is written. The reference is not const because the lists are sorted in
    // place and then moved out, so the map cannot be used for the tables again afterwards.
    for (auto& [collectionName, list] : tables[systemName]) {
      list.sortByName();
      json collection = json::object();
      collection["name"] = collectionName;
      // A collection without tables is written with its name alone.
      if (!list.empty()) collection["tables"] = std::move(list);
      collections.push_back(std::move(collection));
    }
    json system = json::object();
    system["name"] = systemName;
    system["version"] = version;
    if (!collections.empty()) system["collections"] = std::move(collections);
    // The databases are looked up by the system's name, the same full name that keys the maps.
    if (json databases = DesignDumpStorage::databases(repository, systemName); !databases.empty())
      system["databases"] = std::move(databases);
    systems.push_back(std::move(system));
  }
  json description = json::object();
  description["systems"] = std::move(systems);
  // Data elements belong to no system, so they stand beside "systems" at the top level. Columns
  // refer to them by full name, through "dataElement".
  json elements = json::array();
  for (YvHalvernObject* object : repository.objectsOfClass(YvDataElement::kClassName))
    elements.push_back(dataElementOf(*static_cast<YvDataElement*>(object)));
  elements.sortByName();
  if (!elements.empty()) description["dataElements"] = std::move(elements);
  // Like the elements, the key is written only when there is something to list, so an empty
  // repository gives "systems" with an empty array and nothing else from the maps or elements.
  if (json designs = DesignDumpStorage::physicalDesigns(repository); !designs.empty())
    description["physicalDesigns"] = std::move(designs);
  return description;
}

// Adds the closing line end, so that the text finishes with a complete line when printed or saved.
std::string DesignDump::text(const YvRepository& repository) {
  std::string text = of(repository).dump();
  text += '\n';
  return text;
}
