#pragma once
// The removal of an index from its table, queued on the indexes page and performed when the table
// is saved: the index leaves the table and the model, and the frames and views open for it hear that
// it is gone. The target is the table; the index handle stays the page's.

#include "qdrum/framework/ZEMGAction.h"

class ZEMIndex;
class ZEMTable;

class ZEMGIndexToTableAction : public ZEMGAction {
 public:
  ZEMGIndexToTableAction(ZEMGAction::ZEMGActionType type, ZEMTable* table, ZEMIndex* index);
  ~ZEMGIndexToTableAction() override;

  ZEMIndex* index() const { return index_; }
  // Answers the table.
  void* removeAction() override;

 private:
  ZEMIndex* index_;  // not owned
};
