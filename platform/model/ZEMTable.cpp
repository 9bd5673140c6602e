#include "model/ZEMTable.h"

#include <memory>

#include "gavel/GvException.h"
#include "model/ZEMColumn.h"
#include "model/ZEMIndex.h"
#include "model/ZEMPDDSystem.h"
#include "model/ZEMTablePartition.h"
#include "repository/RKException.h"
#include "repository/YvRCollection.h"
#include "repository/YvRColumnDefinition.h"
#include "repository/YvRPersistentRelDef.h"
#include "repository/YvRTRDIndex.h"
#include "repository/YvRTRDTable.h"
#include "repository/YvRepository.h"

namespace {
constexpr const char* kStatisticsClass = "HalvernColumnStatistics";
constexpr const char* kForColumn = "pForColumn";
constexpr const char* kRandomUpdate = "randomUpdate";

bool sameName(const YvHalvernObject* table, const ZEMTableUOName& name) {
  return table->attributeText("prefix") == name.get_Prefix() &&
         table->attributeText("name") == name.get_Name() &&
         table->attributeText("variation") == name.get_Variation() &&
         table->attributeText("revision") == name.get_Revision();
}

YvRTRDTable* tableNamed(const ZEMTableUOName& name, const YvRCollection* collection) {
  for (YvHalvernObject* object :
       collection->repository().referrersOf(collection, YvRTRDTable::kInCollection)) {
    auto* table = dynamic_cast<YvRTRDTable*>(object);
    if (table && sameName(table, name)) return table;
  }
  // A table deleted from the model is still the repository's until its deletion is stored: its name
  // stays taken.
  for (YvHalvernObject* object : collection->repository().pendingDeletions()) {
    auto* table = dynamic_cast<YvRTRDTable*>(object);
    if (table && table->firstRelated(YvRTRDTable::kInCollection) == collection && sameName(table, name))
      return table;
  }
  return nullptr;
}

YvHalvernObject* statisticsFor(const YvRTRDTable& table, const ZEMColumn& column) {
  for (YvHalvernObject* statistics : table.related(YvRTRDTable::kHasColumnStatistics)) {
    if (statistics->firstRelated(kForColumn) == column.getCacheObject()) return statistics;
  }
  return nullptr;
}
}  // namespace

ZEMTable::ZEMTable(YvRTRDTable* table, int flag) : ZEMPhysicalDesignObject(table) {
  if (flag != 1) throw GvInvalidRequest("A table handle is made with flag 1");
}

ZEMTable::ZEMTable(const ZEMTableUOName& name, const ZEMAuthorizationID& authID) {
  if (authID.isNull()) throw GvInvalidRequest("A new table needs an authorization ID");
  if (name.get_Name().isEmpty()) throw GvInvalidRequest("A new table needs a name");
  YvRCollection* collection = authID.repositoryCollection();
  if (tableNamed(name, collection)) {
    throw new RKException("A table named " + name.get_Name() + " exists already in " + authID.get_FullName());
  }
  auto* table = collection->repository().create<YvRTRDTable>(ZEMPDDSystem::getDefaultVersion());
  object_ = table;
  table->setOnlyRelated(YvRTRDTable::kInCollection, collection);
  table->setAttribute("qualifier", collection->attributeText("name"));
  set_FullName(name.get_Prefix(), name.get_Name(), name.get_Variation(), name.get_Revision());
}

ZEMTable* ZEMTable::retrieveByName(const ZEMTableUOName& name) {
  std::unique_ptr<ZEMAuthorizationID> authID{
      ZEMAuthorizationID::retrieveByFullName(name.get_AuthIDText(), name.get_RDBSystemText())};
  if (!authID) return nullptr;
  YvRTRDTable* table = tableNamed(name, authID->repositoryCollection());
  return table ? new ZEMTable(table, 1) : nullptr;
}

YvRTRDTable* ZEMTable::repositoryTable() const {
  return static_cast<YvRTRDTable*>(&live());
}

ZEMRDBSystem ZEMTable::get_RDBSystem() const {
  ZEMAuthorizationID authID;
  get_AuthID(authID);
  return authID.isNull() ? ZEMRDBSystem() : authID.get_RDBSystem();
}

void ZEMTable::get_AuthID(ZEMAuthorizationID& authID) const {
  authID = ZEMAuthorizationID(
      dynamic_cast<YvRCollection*>(repositoryTable()->firstRelated(YvRTRDTable::kInCollection)));
}

void ZEMTable::set_AuthID(const ZEMAuthorizationID& authID) {
  YvRTRDTable* table = repositoryTable();
  YvRCollection* collection = authID.repositoryCollection();
  table->setOnlyRelated(YvRTRDTable::kInCollection, collection);
  table->setAttribute("qualifier", collection->attributeText("name"));
  refreshFullName(*table);
}

GvString ZEMTable::get_Component() const {
  return live().attributeText("component");
}

void ZEMTable::set_Component(const GvString& component) {
  live().setAttribute("component", component);
}

GvString ZEMTable::get_LastUpdate() const {
  return live().lastUpdate();
}

YvRPersistentRelDef* ZEMTable::get_TableDefinition() const {
  return repositoryTable()->_getFirst_pHasTDefinition();
}

void ZEMTable::set_TableDefinition(YvRPersistentRelDef* definition) {
  repositoryTable()->setOnlyRelated(YvRTRDTable::kHasTDefinition, definition);
}

ZEMPDOList<ZEMColumn> ZEMTable::get_Columns() const {
  ZEMPDOList<ZEMColumn> columns;
  YvRPersistentRelDef* definition = get_TableDefinition();
  if (!definition) return columns;
  // One pass over the relation: stepping with "next" would look each position up again.
  for (YvHalvernObject* column : definition->related(YvRPersistentRelDef::kHasColumns))
    columns.add(ZEMColumn(static_cast<YvRColumnDefinition*>(column)));
  return columns;
}

namespace {
// Moves `column` to just before (offset 0) or just after (offset 1) `anchor` in the definition.
void moveColumn(YvRPersistentRelDef* definition, const ZEMColumn& column, const ZEMColumn& anchor,
                std::size_t offset) {
  if (!definition) throw GvInvalidRequest("The table has no table definition");
  if (column.isNull() || anchor.isNull()) throw GvInvalidRequest("Moving a null column");
  YvHalvernObject* moved = column.getCacheObject();
  YvHalvernObject* target = anchor.getCacheObject();
  const char* relation = YvRPersistentRelDef::kHasColumns;
  if (definition->positionInRelation(relation, moved) == 0 ||
      definition->positionInRelation(relation, target) == 0) {
    throw GvInvalidRequest("Moving a column that is not a column of the table");
  }
  if (moved == target) return;
  definition->removeRelated(relation, moved);
  definition->insertRelated(relation, definition->positionInRelation(relation, target) + offset, moved);
}
}  // namespace

void ZEMTable::moveColumnBefore(const ZEMColumn& column, const ZEMColumn& before) {
  moveColumn(get_TableDefinition(), column, before, 0);
}

void ZEMTable::moveColumnAfter(const ZEMColumn& column, const ZEMColumn& after) {
  moveColumn(get_TableDefinition(), column, after, 1);
}

void ZEMTable::removeColumn(const ZEMColumn& column) {
  YvRPersistentRelDef* definition = get_TableDefinition();
  if (column.isNull() || !definition ||
      definition->positionInRelation(YvRPersistentRelDef::kHasColumns, column.getCacheObject()) == 0) {
    throw GvInvalidRequest("Removing a column that is not a column of the table");
  }
  definition->repository().deleteFromModel(column.getCacheObject());
}

int ZEMTable::get_ColumnCardinality(const ZEMColumn& column) const {
  YvHalvernObject* statistics = statisticsFor(*repositoryTable(), column);
  return statistics ? static_cast<int>(statistics->attributeNumber("cardinality", -1)) : -1;
}

void ZEMTable::get_ColumnLOW2KEY(const ZEMColumn& column, GvString& value) const {
  YvHalvernObject* statistics = statisticsFor(*repositoryTable(), column);
  value = statistics ? statistics->attributeText("low2key") : GvString();
}

void ZEMTable::get_ColumnHIGH2KEY(const ZEMColumn& column, GvString& value) const {
  YvHalvernObject* statistics = statisticsFor(*repositoryTable(), column);
  value = statistics ? statistics->attributeText("high2key") : GvString();
}

void ZEMTable::set_ColumnStatistics(const ZEMColumn& column, int cardinality, const GvString& low2Key,
                                    const GvString& high2Key) {
  YvRTRDTable* table = repositoryTable();
  if (column.isNull()) throw GvInvalidRequest("Statistics for a null column");
  YvHalvernObject* statistics = statisticsFor(*table, column);
  if (!statistics) {
    statistics = table->repository().create(kStatisticsClass, table->versionString());
    statistics->setOnlyRelated(kForColumn, column.getCacheObject());
    table->addRelated(YvRTRDTable::kHasColumnStatistics, statistics);
  }
  statistics->setAttributeNumber("cardinality", cardinality);
  statistics->setAttribute("low2key", low2Key);
  statistics->setAttribute("high2key", high2Key);
}

ZEMPDOList<ZEMIndex> ZEMTable::get_ListOfIndexes() const {
  ZEMPDOList<ZEMIndex> indexes;
  for (YvHalvernObject* index : repositoryTable()->related(YvRTRDTable::kHasIndexes)) {
    if (auto* typed = dynamic_cast<YvRTRDIndex*>(index)) indexes.add(ZEMIndex(typed, 1));
  }
  return indexes;
}

ZEMPDOList<ZEMTablePartition> ZEMTable::get_Partitions() const {
  ZEMPDOList<ZEMTablePartition> partitions;
  for (YvHalvernObject* partition : repositoryTable()->related(YvRTRDTable::kHasPartitions))
    partitions.add(ZEMTablePartition(partition));
  return partitions;
}

short ZEMTable::get_NoOfPartitions() const {
  return static_cast<short>(repositoryTable()->related(YvRTRDTable::kHasPartitions).size());
}

short ZEMTable::get_randomUpdate() const {
  return static_cast<short>(live().attributeNumber(kRandomUpdate, 0));
}

void ZEMTable::set_randomUpdate(short random) {
  live().setAttributeNumber(kRandomUpdate, random);
}
