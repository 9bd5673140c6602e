#pragma once
// A change of one foreign key of the child table, performed on save: create it from its definition,
// bring it in line with its definition (name, delete rule, columns), or delete it. Each action keeps
// its own copy of the definition and of the table handles, so later edits on the page reach no queued
// action.
//
// An action by name (a key a pending create makes) gets its key from the list when it runs; one left
// without a key changes nothing. A key whose chosen child columns are not all in the model cannot match
// its parent and is not made; a modify then leaves the key's columns as they are.

#include <memory>
#include <optional>
#include <vector>

#include "qdrum/framework/ZEMGAction.h"
#include "qdrum/key_pages/ZEMGConstraint.h"

class ZEMGForeignKeyAction : public ZEMGAction {
 public:
  // By name: for a key not in the model yet.
  ZEMGForeignKeyAction(ZEMGAction::ZEMGActionType type, GvString placeholderName, const ZEMTable* fromTable,
                       const ZEMTable* toTable, const ZEMGConstraint* constraint);
  // By key: the action takes the key handle over.
  ZEMGForeignKeyAction(ZEMGAction::ZEMGActionType type, std::unique_ptr<ZEMForeignKey> key,
                       const ZEMTable* fromTable, const ZEMTable* toTable, const ZEMGConstraint* constraint);
  ~ZEMGForeignKeyAction() override;

  // The child table the action works on (none for null).
  void set_FromTable(const ZEMTable* table);
  // A creation not performed yet makes the key as now defined, to this parent.
  void redefine(const ZEMGConstraint* definition, const ZEMTable* parent);
  // The action's own definition follows a child column's new name, or its leaving the table.
  void replaceColumnName(const GvString& oldName, const GvString& newName);
  void removeColumnName(const GvString& name);

  void* createAction() override;
  void* modifyAction() override;
  void* deleteAction() override;

 private:
  ZEMForeignKey* key() const;
  // The model child columns of the pairs, in order; none when one of them is not in the model.
  std::optional<std::vector<ZEMColumn>> childColumns() const;
  void addColumnsTo(ZEMForeignKey& key, const std::vector<ZEMColumn>& children) const;

  std::optional<ZEMGConstraint> constraint;
  std::optional<ZEMTable> fromTable;
  std::optional<ZEMTable> toTable;
  // The key given to the constructor and the key createAction made.
  std::vector<std::unique_ptr<ZEMForeignKey>> createdKeys;
};
