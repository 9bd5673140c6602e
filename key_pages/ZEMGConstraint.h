#pragma once
// The foreign-keys page's definition of one foreign key, and its parts. Definitions are values: every
// holder (a list item, a queued action, the page while it works on a key) keeps a copy of its own, and
// copying one copies everything in it. The model objects a definition names (the foreign key, the
// parent table, the parent-key columns) are held by handles, so a copy names the same model objects.
// A pair's candidate list is shared between copies until one of them changes it: a table of many keys
// to one parent holds the list of a kind of column once, not once a key.

#include <memory>
#include <optional>

#include "qdrum/gavel/GvSequence.h"
#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMRCEnum.h"
#include "qdrum/model/ZEMTable.h"

// The names of the child columns offered for one parent-key column.
using ZEMGColumnList = GvSequence<GvString>;

// One column of the parent's primary key with the child columns that may match it and the one chosen.
class ZEMGRefKeys_MatchCols {
 public:
  // A child column gets a new name: in the candidates and as the chosen column.
  void replaceColumnName(const GvString& oldName, const GvString& newName);
  // A child column leaves the table: it is no candidate any more, and no longer chosen.
  void removeColumnName(const GvString& name);

  const ZEMGColumnList& candidates() const;
  // The pair's own list to change: a list shared with other copies is copied first.
  ZEMGColumnList& changeCandidates();
  void setCandidates(std::shared_ptr<ZEMGColumnList> list) { candidates_ = std::move(list); }

  ZEMColumn parentKeyColumn;
  GvString childColumnName;  // empty when none is chosen

 private:
  std::shared_ptr<ZEMGColumnList> candidates_;  // none for no candidates; changed only when held alone
};

// The pairs of one definition, in the order of the parent's primary key.
using ZEMGForeignKeyList = GvSequence<ZEMGRefKeys_MatchCols>;

class ZEMGConstraint {
 public:
  // A definition starts with a delete rule, the one the page shows for a new key.
  explicit ZEMGConstraint(char rule = ZEMRCEnum::Restrict) : deleteRule(rule) {}

  // Every pair follows a child column's new name; the parent-key columns keep theirs.
  void replaceColumnName(const GvString& oldName, const GvString& newName);
  void removeColumnName(const GvString& name);

  // The model key the definition stands for; none for a key made on the page and not saved yet.
  std::optional<ZEMForeignKey> foreignKey;
  GvString name;
  // The name the pending create action makes the key under; it stays when the key is renamed.
  GvString placeholder;
  std::optional<ZEMTable> parentTable;
  // Sized by what is added: a table of many keys holds many definitions.
  ZEMGForeignKeyList columnPairs = ZEMGForeignKeyList(0);
  char deleteRule;
};
