#pragma once
// The column data set as the key pages read it. The columns page keeps the record of a column it
// deleted in the set until the save performs the deletion, and a table without columns may leave a
// page without a set: this view leaves the records of deleted columns out and reads a missing set as
// empty. A deleted column is known by its record, not its name: until the save, another column may
// take the name (a rename or a new column), and it is a column of the table like any other. The set
// itself stays the columns page's.

#include <unordered_set>
#include <utility>
#include <vector>

#include "qdrum/framework/ZEMGAddRemoveControl.h"
#include "qdrum/gavel/GvString.h"
#include "qdrum/table_designer/shared/Qdrumtdc.h"
#include "qdrum/table_designer/shared/ZEMGColumnData.h"

namespace qdr {
class KeyPageColumns {
 public:
  // A new set (zemgSetColumnData); deleted records the set no longer holds are forgotten.
  void setData(ZEMGColumnData* data);
  ZEMGColumnData* data() const { return data_; }
  // The columns page reloaded the set from the model: no column is deleted.
  void reload() {
    deleted_.clear();
    ++changes_;
  }
  // The column of that name is deleted: its record, which the set holds until the save, is left out.
  void columnDeleted(const GvString& name);
  // A column added to the table: offered in `control` when it may stand in a key.
  void columnAdded(const GvString& name, ZEMGAddRemoveControl& control);
  // Offers in `control` every column of the table that may stand in a key, in column order.
  void offerKeyEligible(ZEMGAddRemoveControl& control) const;

  // The record of a column the table has, or null.
  Qdrumtdc* record(const GvString& name) const;
  // The records of the table's columns in column order.
  std::vector<Qdrumtdc*> byPosition() const;

  // Moves whenever what the view shows may have changed: a new set, a deletion, a reload, or a change
  // of the set's records (see ZEMGColumnData::revision). What a page derives from the view is made
  // again when it moved.
  using Revision = std::pair<unsigned long, unsigned long>;
  Revision revision() const { return {changes_, data_ ? data_->revision() : 0}; }

 private:
  // Whether a column may stand in a primary or unique key: it allows no nulls.
  static bool isKeyEligible(const Qdrumtdc& record);

  ZEMGColumnData* data_ = nullptr;  // not owned
  std::unordered_set<const Qdrumtdc*> deleted_;
  unsigned long changes_ = 0;
};
}  // namespace qdr
