/*
 * Applies one change of a primary key to the model: make the key, add or remove the column named
 * by the action, or delete the key. Creating sets the new key as the action's target, and the
 * other operations work on the key their own target holds when they run. Column names are resolved
 * through the column data only at that moment, so a column needs its model object before an add
 * can take effect.
 */
#include "qdrum/key_pages/ZEMGPrimaryKeyAction.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMPrimaryKey.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/table_designer/shared/ZEMGColumnData.h"

namespace {
// The model column of a record, while it stands in the model.
ZEMColumn* modelColumn(Qdrumtdc* record) {
  ZEMColumn* column = record ? record->get_Column() : nullptr;
  // A missing record, a record without a column and a null column handle all give the same answer,
  // nullptr.
  return column && !column->isNull() ? column : nullptr;
}
}  // namespace

ZEMGPrimaryKeyAction::ZEMGPrimaryKeyAction(ZEMGAction::ZEMGActionType type, void* target, ZEMTable* theTable,
                                           GvString column)
    : ZEMGAction(type, target), columnName(std::move(column)), table(theTable) {}

ZEMGPrimaryKeyAction::ZEMGPrimaryKeyAction(ZEMGAction::ZEMGActionType type, GvString placeholder,
                                           ZEMTable* theTable, GvString column)
    : ZEMGAction(type, std::move(placeholder)), columnName(std::move(column)), table(theTable) {}

ZEMGPrimaryKeyAction::~ZEMGPrimaryKeyAction() = default;

ZEMPrimaryKey* ZEMGPrimaryKeyAction::key() const {
  auto* target = static_cast<ZEMPrimaryKey*>(get_Target());
  return target && !target->isNull() ? target : nullptr;
}

void* ZEMGPrimaryKeyAction::createAction() {
  QDR_TRACE("ZEMGPrimaryKeyAction::createAction()");
  if (!table || table->isNull()) return get_Target();
  ZEMYvUserObjectName tableName = table->get_UOName();
  // For a table named ORDERS the key is named ORDERS_primKey.
  ZEMKeyUOName keyName("", table->get_Name() + "_primKey", tableName.get_Variation(),
                       tableName.get_Revision(), "", "", "", "");
  // A key from an earlier run is destroyed by this assignment, so the target must be set to the
  // new one right after it.
  created = std::make_unique<ZEMPrimaryKey>(keyName, table);
  set_Target(created.get());
  return get_Target();
}

void* ZEMGPrimaryKeyAction::addAction() {
  QDR_TRACE("ZEMGPrimaryKeyAction::addAction()");
  GvTrace::write("ZEMGPrimaryKeyAction::addAction >> Add " + columnName);
  ZEMGColumnData* data = ZEMGColumnData::of(*this);
  ZEMColumn* column = modelColumn(data ? data->elementWithKey(columnName) : nullptr);
  if (ZEMPrimaryKey* target = key(); target && column) target->addColumn(*column);
  return get_Target();
}

void* ZEMGPrimaryKeyAction::removeAction() {
  QDR_TRACE("ZEMGPrimaryKeyAction::removeAction()");
  GvTrace::write("ZEMGPrimaryKeyAction::removeAction >> Remove " + columnName);
  ZEMGColumnData* data = ZEMGColumnData::of(*this);
  Qdrumtdc* record = data ? data->elementWithKey(columnName) : nullptr;
  // Only a missing record is traced; a record whose column is not in the model is passed over
  // silently below.
  if (!record) {
    GvTrace::write("Column not in column data structure !!!");
    return get_Target();
  }
  if (ZEMPrimaryKey* target = key(); target && modelColumn(record))
    target->removeColumn(*modelColumn(record));
  return get_Target();
}

void* ZEMGPrimaryKeyAction::deleteAction() {
  QDR_TRACE("ZEMGPrimaryKeyAction::deleteAction()");
  if (ZEMPrimaryKey* target = key()) target->deletePrimaryKey();
  set_Target(nullptr);
  return nullptr;
}
