/*
 * Performs the queued create, modify or delete of one foreign key on the model. Create and modify
 * turn the definition's chosen column names into model columns through the column data, then join
 * them by position to the parent-key columns. The base class holds the key as an untyped target
 * pointer, while ownership of keys given or made lies in createdKeys, so the target stays usable
 * as long as the action lives.
 */
#include "qdrum/key_pages/ZEMGForeignKeyAction.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/ZEMGColumnData.h"

namespace {
template <class T>
std::optional<T> copyOf(const T* given) {
  return given ? std::optional<T>(*given) : std::nullopt;
}
}  // namespace

ZEMGForeignKeyAction::ZEMGForeignKeyAction(ZEMGAction::ZEMGActionType type, GvString placeholderName,
                                           const ZEMTable* from, const ZEMTable* to,
                                           const ZEMGConstraint* definition)
    : ZEMGAction(type, std::move(placeholderName)),
      constraint(copyOf(definition)),
      fromTable(copyOf(from)),
      toTable(copyOf(to)) {}

ZEMGForeignKeyAction::ZEMGForeignKeyAction(ZEMGAction::ZEMGActionType type,
                                           std::unique_ptr<ZEMForeignKey> given, const ZEMTable* from,
                                           const ZEMTable* to, const ZEMGConstraint* definition)
    : ZEMGAction(type, static_cast<void*>(given.get())),
      constraint(copyOf(definition)),
      fromTable(copyOf(from)),
      toTable(copyOf(to)) {
  // The base took the raw pointer before this move; moving the unique_ptr leaves the key at the
  // same address, so the target still points to it.
  if (given) createdKeys.push_back(std::move(given));
}

ZEMGForeignKeyAction::~ZEMGForeignKeyAction() = default;

void ZEMGForeignKeyAction::set_FromTable(const ZEMTable* table) {
  fromTable = copyOf(table);
}

void ZEMGForeignKeyAction::redefine(const ZEMGConstraint* definition, const ZEMTable* parent) {
  constraint = copyOf(definition);
  toTable = copyOf(parent);
}

void ZEMGForeignKeyAction::replaceColumnName(const GvString& oldName, const GvString& newName) {
  if (constraint) constraint->replaceColumnName(oldName, newName);
}

void ZEMGForeignKeyAction::removeColumnName(const GvString& name) {
  if (constraint) constraint->removeColumnName(name);
}

ZEMForeignKey* ZEMGForeignKeyAction::key() const {
  auto* target = static_cast<ZEMForeignKey*>(get_Target());
  // A handle that is there but stands for no model object counts as no key, so callers test one
  // pointer only.
  return target && !target->isNull() ? target : nullptr;
}

std::optional<std::vector<ZEMColumn>> ZEMGForeignKeyAction::childColumns() const {
  ZEMGColumnData* data = ZEMGColumnData::of(*this);
  if (!constraint || !data) return std::nullopt;
  std::vector<ZEMColumn> columns;
  for (const ZEMGRefKeys_MatchCols& pair : constraint->columnPairs) {
    Qdrumtdc* record = pair.childColumnName.isEmpty() ? nullptr : data->elementWithKey(pair.childColumnName);
    ZEMColumn* column = record ? record->get_Column() : nullptr;
    // One unresolved column gives up the whole list: skipping it would shift the later columns
    // onto the wrong parent-key columns.
    if (!column || column->isNull()) return std::nullopt;
    columns.push_back(*column);
  }
  return columns;
}

void ZEMGForeignKeyAction::addColumnsTo(ZEMForeignKey& target, const std::vector<ZEMColumn>& children) const {
  // Needs a definition and one child per pair, as childColumns delivers them; the index is not
  // checked here.
  std::size_t at = 0;
  for (const ZEMGRefKeys_MatchCols& pair : constraint->columnPairs)
    target.addColumn(children[at++], pair.parentKeyColumn);
}

void* ZEMGForeignKeyAction::createAction() {
  QDR_TRACE("ZEMGForeignKeyAction::createAction()");
  if (!fromTable || fromTable->isNull() || !toTable || toTable->isNull() || !constraint) return get_Target();
  // Columns are resolved before the key is made, so a failure leaves no key without columns
  // behind.
  std::optional<std::vector<ZEMColumn>> children = childColumns();
  if (!children) return get_Target();
  ZEMYvUserObjectName childName = fromTable->get_UOName();
  ZEMKeyUOName keyName("", constraint->name, childName.get_Variation(), childName.get_Revision(), "", "", "",
                       "");
  auto created = std::make_unique<ZEMForeignKey>(keyName, &*fromTable, &*toTable);
  created->set_ConstraintName(constraint->name);
  addColumnsTo(*created, *children);
  created->set_DeleteOption(constraint->deleteRule);
  set_Target(created.get());
  createdKeys.push_back(std::move(created));
  return get_Target();
}

void* ZEMGForeignKeyAction::modifyAction() {
  QDR_TRACE("ZEMGForeignKeyAction::modifyAction()");
  ZEMForeignKey* target = key();
  if (!target || !constraint) return get_Target();
  target->set_Name(constraint->name);
  target->set_ConstraintName(constraint->name);
  target->set_DeleteOption(constraint->deleteRule);
  // Name and delete rule are already set at this point, so they change even when the columns
  // cannot be resolved.
  std::optional<std::vector<ZEMColumn>> children = childColumns();
  if (!children) return get_Target();
  ZEMPDOList<ZEMColumn> current = target->get_ListOfColumns();
  // Equal means the same model columns in the same order. The model list counts from 1 and the
  // vector from 0, so child 0 is compared with atIndex(1).
  bool same = current.noOfElements() == children->size();
  for (std::size_t at = 0; same && at < children->size(); ++at)
    same = current.atIndex(at + 1)->getCacheObject() == (*children)[at].getCacheObject();
  if (same) return get_Target();
  target->removeAllColumns();
  addColumnsTo(*target, *children);
  return get_Target();
}

void* ZEMGForeignKeyAction::deleteAction() {
  QDR_TRACE("ZEMGForeignKeyAction::deleteAction()");
  if (ZEMForeignKey* target = key(); target && fromTable && !fromTable->isNull())
    fromTable->removeForeignKey(*target);
  // The target is cleared whether or not a key was removed; a handle in createdKeys lives on until
  // the action is destroyed.
  set_Target(nullptr);
  return nullptr;
}
