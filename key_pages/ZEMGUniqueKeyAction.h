#pragma once
// A change of one unique key, performed on save: create it with its columns, give it new columns, or
// delete it. An action on a key that does not exist yet is queued by the placeholder of the create
// action that makes it; an action left without a key changes nothing. Each action owns its own copy of
// the column names (none for a delete that needs them not).

#include <memory>
#include <optional>

#include "qdrum/framework/ZEMGAction.h"
#include "qdrum/gavel/GvSequence.h"
#include "qdrum/gavel/GvString.h"

class ZEMTable;
class ZEMUniqueKey;

class ZEMGUniqueKeyAction : public ZEMGAction {
 public:
  using Columns = std::optional<GvSequence<GvString>>;

  // On an existing key: `target` is the page's ZEMUniqueKey, not owned.
  ZEMGUniqueKeyAction(ZEMGAction::ZEMGActionType type, void* target, ZEMTable* table, Columns columns);
  // On the key that the create action with the same placeholder makes.
  ZEMGUniqueKeyAction(ZEMGAction::ZEMGActionType type, GvString placeholder, ZEMTable* table,
                      Columns columns);
  ~ZEMGUniqueKeyAction() override;

  ZEMTable* get_Table() const { return table; }
  void setTable(ZEMTable* theTable) { table = theTable; }
  const Columns& get_Columns() const { return columns; }
  // The action's own column names follow a column's new name; answers 1.
  int replaceColumnName(const GvString& oldName, const GvString& newName);

  // Makes the key, named by the identity of its columns, in the table's variation and revision.
  void* createAction() override;
  void* modifyAction() override;
  void* deleteAction() override;

 private:
  ZEMUniqueKey* key() const;
  void addColumnsTo(ZEMUniqueKey& key) const;

  Columns columns;
  ZEMTable* table = nullptr;  // not owned
  std::unique_ptr<ZEMUniqueKey> created;
};
