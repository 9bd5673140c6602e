#pragma once
// A change of the table's primary key, performed on save: create the key, add a column to it, remove a
// column from it, delete it. Create and delete carry the column name "0".
//
// An action on a key that does not exist yet is queued by the placeholder of the create action that
// makes it; an action left without a key (no create carried its placeholder) changes nothing. The key
// a create action makes is held by the action, so the list can hand it on until it is cleaned up.

#include <memory>

#include "qdrum/framework/ZEMGAction.h"
#include "qdrum/gavel/GvString.h"

class ZEMPrimaryKey;
class ZEMTable;

class ZEMGPrimaryKeyAction : public ZEMGAction {
 public:
  // On an existing key: `target` is the page's ZEMPrimaryKey, not owned.
  ZEMGPrimaryKeyAction(ZEMGAction::ZEMGActionType type, void* target, ZEMTable* table, GvString column);
  // On the key that the create action with the same placeholder makes.
  ZEMGPrimaryKeyAction(ZEMGAction::ZEMGActionType type, GvString placeholder, ZEMTable* table,
                       GvString column);
  ~ZEMGPrimaryKeyAction() override;

  GvString& get_ColumnName() { return columnName; }
  void set_ColumnName(GvString column) { columnName = std::move(column); }
  void setTable(ZEMTable* theTable) { table = theTable; }

  // Makes the key, named after the table with "_primKey", in the table's variation and revision.
  void* createAction() override;
  void* addAction() override;
  void* removeAction() override;
  void* deleteAction() override;

 private:
  ZEMPrimaryKey* key() const;

  GvString columnName;
  ZEMTable* table = nullptr;  // not owned
  std::unique_ptr<ZEMPrimaryKey> created;
};
