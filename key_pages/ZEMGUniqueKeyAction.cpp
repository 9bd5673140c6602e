/*
 * Creates, refills or deletes one unique key in the model from the action's own column names.
 * Create and modify share addColumnsTo, which looks each name up in the column data when the
 * action runs, so columns saved earlier in the run are found by then. The key made by createAction
 * is owned by the action and set as its target.
 */
#include "qdrum/key_pages/ZEMGUniqueKeyAction.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/key_pages/ZEMGUniqueKeyInfo.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMUniqueKey.h"
#include "qdrum/table_designer/shared/ZEMGColumnData.h"

ZEMGUniqueKeyAction::ZEMGUniqueKeyAction(ZEMGAction::ZEMGActionType type, void* target, ZEMTable* theTable,
                                         Columns keyColumns)
    : ZEMGAction(type, target), columns(std::move(keyColumns)), table(theTable) {}

ZEMGUniqueKeyAction::ZEMGUniqueKeyAction(ZEMGAction::ZEMGActionType type, GvString placeholder,
                                         ZEMTable* theTable, Columns keyColumns)
    : ZEMGAction(type, std::move(placeholder)), columns(std::move(keyColumns)), table(theTable) {}

ZEMGUniqueKeyAction::~ZEMGUniqueKeyAction() = default;

int ZEMGUniqueKeyAction::replaceColumnName(const GvString& oldName, const GvString& newName) {
  if (columns) ZEMGUniqueKeyInfo::replaceName(*columns, oldName, newName);
  return 1;
}

ZEMUniqueKey* ZEMGUniqueKeyAction::key() const {
  auto* target = static_cast<ZEMUniqueKey*>(get_Target());
  return target && !target->isNull() ? target : nullptr;
}

void ZEMGUniqueKeyAction::addColumnsTo(ZEMUniqueKey& key) const {
  ZEMGColumnData* data = ZEMGColumnData::of(*this);
  // Without names or column data the key gets no columns from here.
  if (!columns || !data) return;
  for (const GvString& name : *columns) {
    Qdrumtdc* record = data->elementWithKey(name);
    ZEMColumn* column = record ? record->get_Column() : nullptr;
    // A column not in the model yet (or no longer) is left out.
    if (column && !column->isNull()) key.addColumn(*column);
  }
}

void* ZEMGUniqueKeyAction::createAction() {
  QDR_TRACE("ZEMGUniqueKeyAction::createAction()");
  if (!table || table->isNull()) return get_Target();
  ZEMYvUserObjectName tableName = table->get_UOName();
  // Columns A and B name the key "A!B"; the placeholder serves only when the action carries no
  // column list.
  GvString identity = columns ? ZEMGUniqueKeyInfo::identityOf(*columns) : get_PlaceHolderName();
  ZEMKeyUOName keyName("", identity, tableName.get_Variation(), tableName.get_Revision(), "", "", "", "");
  created = std::make_unique<ZEMUniqueKey>(keyName, table);
  // The key is filled before it becomes the target, so the target never shows it half built.
  addColumnsTo(*created);
  set_Target(created.get());
  return get_Target();
}

void* ZEMGUniqueKeyAction::modifyAction() {
  QDR_TRACE("ZEMGUniqueKeyAction::modifyAction()");
  if (ZEMUniqueKey* target = key()) {
    // The old columns go first, so the key ends up with just the resolved columns, in the order of
    // the list, and renamed or reordered names leave no remains.
    target->removeAllColumns();
    addColumnsTo(*target);
  }
  return get_Target();
}

void* ZEMGUniqueKeyAction::deleteAction() {
  QDR_TRACE("ZEMGUniqueKeyAction::deleteAction()");
  if (ZEMUniqueKey* target = key()) target->deleteUniqueKey();
  set_Target(nullptr);
  return nullptr;
}
