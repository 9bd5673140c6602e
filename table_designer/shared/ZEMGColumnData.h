#pragma once
// The column data set: one Qdrumtdc record per column of the table being designed, keyed by column
// name, shared by the columns page (its owner) with the pages that list or match columns.
//
// - The set owns its records. Removing a record (by name or all) does not delete it: a
//   queued action or a page may still hold it, so the set keeps it until the set itself goes.
// - Iteration runs in hash order; the column order is only in the records' positions, which
//   elementAtPosition finds through an index that is rebuilt after the positions or the content
//   changed, so listing n columns by position costs one walk, not n.

#include <unordered_map>
#include <unordered_set>

#include "qdrum/framework/ZEMGAction.h"
#include "qdrum/framework/ZEMGActionData.h"
#include "qdrum/gavel/GvKeyBag.h"
#include "qdrum/gavel/GvString.h"
#include "qdrum/table_designer/shared/Qdrumtdc.h"

class ZEMGColumnData : public GvKeyBag<Qdrumtdc*, GvString>, public ZEMGActionData {
 public:
  ZEMGColumnData();
  // The set an action list gave the action (null when none was given).
  static ZEMGColumnData* of(const ZEMGAction& action) {
    return static_cast<ZEMGColumnData*>(action.get_ColumnData());
  }
  ~ZEMGColumnData() override;

  void add(Qdrumtdc* record);
  // Takes one record of that name out; answers whether there was one.
  bool removeElementWithKey(const GvString& name);
  // Takes that very record out (another record may carry the same name); answers whether it was held.
  bool removeElement(Qdrumtdc* record);
  void removeAll();
  // The first record, in iteration order, at that 1-based position; null when none is there.
  Qdrumtdc* elementAtPosition(int position) const;
  // Moves whenever what a reader derived from the set may be out of date: a record added or taken out,
  // or a record's position, type or size changed (the key pages keep lists made from them).
  unsigned long revision() const { return revision_; }

 private:
  friend class Qdrumtdc;
  void positionsChanged() {
    indexValid_ = false;
    ++revision_;
  }
  void recordChanged() { ++revision_; }
  void release(Qdrumtdc* record);

  std::unordered_set<Qdrumtdc*> released_;
  mutable std::unordered_map<int, Qdrumtdc*> byPosition_;
  mutable bool indexValid_ = false;
  unsigned long revision_ = 0;
};
