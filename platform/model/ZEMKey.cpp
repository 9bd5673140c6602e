/*
 * Holds what keys of a table share: a four-part name and an ordered list of columns. A handle
 * carries both the key object and its table, because addColumn checks new columns against the
 * table's definition. Derived classes give the class name and the relation under which the table
 * lists the key.
 */
#include "qdrum/model/ZEMKey.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

ZEMKey::ZEMKey(const char* className, const ZEMKeyUOName& name, const ZEMTable* table, const char* relation) {
  if (!table || table->isNull()) throw GvInvalidRequest("A key needs the table it belongs to");
  YvRTRDTable* onTable = table->repositoryTable();
  YvHalvernObject* key = onTable->repository().create(className, onTable->versionString());
  key->setAttribute(kPrefix, name.get_Prefix());
  key->setAttribute(kName, name.get_Name());
  key->setAttribute(kVariation, name.get_Variation());
  key->setAttribute(kRevision, name.get_Revision());
  // The full name is refreshed once all four parts are in place.
  refreshFullName(*key);
  onTable->addRelated(relation, key);
  object_ = key;
  table_ = onTable;
}

// The table is tested at each use, since it may be deleted after the handle was made.
YvRTRDTable& ZEMKey::owningTable() const {
  if (!table_ || table_->isDeleted()) throw GvInvalidRequest("The key's table is not known");
  return *table_;
}

ZEMPDOList<ZEMColumn> ZEMKey::get_ListOfColumns() const {
  ZEMPDOList<ZEMColumn> columns;
  for (YvHalvernObject* column : live().related(kHasKeyColumns)) {
    if (auto* typed = dynamic_cast<YvRColumnDefinition*>(column)) columns.add(ZEMColumn(typed));
  }
  return columns;
}

void ZEMKey::addColumn(const ZEMColumn& column) {
  YvHalvernObject& key = live();
  YvRPersistentRelDef* definition = owningTable()._getFirst_pHasTDefinition();
  if (column.isNull() || !definition ||
      definition->positionInRelation(YvRPersistentRelDef::kHasColumns, column.getCacheObject()) == 0) {
    throw GvInvalidRequest("A key uses columns of its own table");
  }
  key.addRelated(kHasKeyColumns, column.getCacheObject());
}

bool ZEMKey::removeColumn(const ZEMColumn& column) {
  return live().removeRelated(kHasKeyColumns, column.getCacheObject());
}

void ZEMKey::removeAllColumns() {
  // Setting null as the only related object empties the relation; the key itself stays.
  live().setOnlyRelated(kHasKeyColumns, nullptr);
}
