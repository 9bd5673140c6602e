/*
 * Runs queued actions front to back and moves each from the pending to the performed list as it
 * finishes. What a create action returns is remembered under its placeholder name, where later
 * actions look for their target, so a create must be queued before the actions that refer to it.
 * Performed actions and the placeholder map last until cleanUp, which the destructor also calls.
 */
#include "qdrum/framework/ZEMGActionList.h"

#include "qdrum/gavel/GvException.h"

void ZEMGActionList::add(ZEMGAction* action) {
  if (!action) return;
  // Without a data set in the list, the action keeps the one it brought.
  if (columnData_) action->set_ColumnData(columnData_);
  actions_.emplace_back(action);
}

ZEMGAction* ZEMGActionList::elementAtPosition(std::size_t position) const {
  // Positions run from 1 to the size: with three actions, 1 reads index 0, while 0 and 4 throw.
  if (position < 1 || position > actions_.size()) throw GvInvalidRequest("no action at that position");
  return actions_[position - 1].get();
}

void ZEMGActionList::removeLast() {
  if (actions_.empty()) return;
  destroy(actions_.back());
  actions_.pop_back();
}

void ZEMGActionList::removeAtPosition(std::size_t position) {
  if (position < 1 || position > actions_.size()) throw GvInvalidRequest("no action at that position");
  destroy(actions_[position - 1]);
  actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(position - 1));
}

void ZEMGActionList::set_ColumnData(ZEMGActionData* data) {
  columnData_ = data;
  for (auto& action : actions_) action->set_ColumnData(data);
}

void* ZEMGActionList::perform(ZEMGAction& action) {
  switch (action.get_ActionType()) {
    case ZEMGAction::Create:
      return action.createAction();
    case ZEMGAction::Modify:
      return action.modifyAction();
    case ZEMGAction::Delete:
      return action.deleteAction();
    case ZEMGAction::MoveUp:
      return action.moveUpAction();
    case ZEMGAction::MoveDown:
      return action.moveDownAction();
    case ZEMGAction::Add:
      return action.addAction();
    case ZEMGAction::Remove:
      return action.removeAction();
  }
  return nullptr;
}

void ZEMGActionList::doAllActions() {
  while (!actions_.empty()) {
    ZEMGAction& action = *actions_.front();
    const GvString& placeholder = action.get_PlaceHolderName();
    // A target already set wins over the placeholder. If no create has registered the name, the
    // action runs with a null target.
    if (!action.get_Target() && !placeholder.isEmpty()) {
      if (auto found = created_.find(placeholder); found != created_.end()) action.set_Target(found->second);
    }
    void* result = perform(action);
    // A placeholder used twice keeps the later object.
    if (action.get_ActionType() == ZEMGAction::Create && !placeholder.isEmpty())
      created_[placeholder] = result;
    // Not reached when perform throws: the failing action stays at the front, and another call
    // would start with it again.
    performed_.push_back(std::move(actions_.front()));
    actions_.erase(actions_.begin());
  }
}

void ZEMGActionList::cleanUp() {
  for (auto& action : performed_) destroy(action);
  performed_.clear();
  for (auto& action : actions_) destroy(action);
  actions_.clear();
  created_.clear();
}

void ZEMGActionList::renameColumns(const GvString& oldName, const GvString& newName) {
  // Only actions still pending follow the rename; performed ones are left as they ran.
  for (auto& action : actions_) action->renameColumns(oldName, newName);
}

void* ZEMGActionList::getObjectForPlaceHolder(const GvString& name) const {
  auto found = created_.find(name);
  return found == created_.end() ? nullptr : found->second;
}

void ZEMGActionList::destroy(std::unique_ptr<ZEMGAction>& action) {
  if (!action) return;
  // Has to come before the delete: a virtual call made from the base destructor would no longer
  // reach the derived override.
  action->releaseData();
  action.reset();
}
