/*
 * Filters the columns page's data set through a set of deleted record pointers, so that lookups by
 * name and by position give live columns only. Changes made here move a counter which, paired with
 * the data set's own revision, tells pages when lists derived from the view are out of date.
 */
#include "qdrum/key_pages/KeyPageColumns.h"

namespace qdr {
void KeyPageColumns::setData(ZEMGColumnData* data) {
  data_ = data;
  ++changes_;
  std::unordered_set<const Qdrumtdc*> held;
  if (data) data->forEach([&held](Qdrumtdc* record) { held.insert(record); });
  // A pointer kept after its record is gone could equal the address of a later record and hide a
  // live column, so only records in the new set stay marked.
  std::erase_if(deleted_, [&held](const Qdrumtdc* record) { return held.count(record) == 0; });
}

void KeyPageColumns::columnDeleted(const GvString& name) {
  if (Qdrumtdc* live = record(name); live && deleted_.insert(live).second) ++changes_;
}

Qdrumtdc* KeyPageColumns::record(const GvString& name) const {
  if (!data_) return nullptr;
  // Mostly one record carries the name; a deleted column's record may share it with a live one's.
  if (data_->numberOfElementsWithKey(name) <= 1) {
    Qdrumtdc* found = data_->elementWithKey(name);
    return found && deleted_.count(found) == 0 ? found : nullptr;
  }
  // Among several records of one name the keyed lookup might give a deleted one, so the scan takes
  // the first that is not deleted.
  Qdrumtdc* live = nullptr;
  data_->forEach([this, &name, &live](Qdrumtdc* candidate) {
    if (!live && candidate->get_Name() == name && deleted_.count(candidate) == 0) live = candidate;
  });
  return live;
}

std::vector<Qdrumtdc*> KeyPageColumns::byPosition() const {
  std::vector<Qdrumtdc*> records;
  if (!data_) return records;
  int count = static_cast<int>(data_->numberOfElements());
  // Positions in the data set count from 1.
  for (int position = 1; position <= count; ++position) {
    Qdrumtdc* found = data_->elementAtPosition(position);
    if (found && deleted_.count(found) == 0) records.push_back(found);
  }
  return records;
}

void KeyPageColumns::columnAdded(const GvString& name, ZEMGAddRemoveControl& control) {
  if (Qdrumtdc* added = record(name); added && isKeyEligible(*added)) control.addItemToChoose(name);
}

void KeyPageColumns::offerKeyEligible(ZEMGAddRemoveControl& control) const {
  for (Qdrumtdc* column : byPosition())
    if (isKeyEligible(*column)) control.addItemToChoose(column->get_Name());
}

bool KeyPageColumns::isKeyEligible(const Qdrumtdc& record) {
  switch (record.get_Nullable()) {
    case ZEMColumnEnum::NotNull:
    case ZEMColumnEnum::NotNullWithDefault:
    case ZEMColumnEnum::NotNullUnique:
      return true;
    default:
      return false;
  }
}
}  // namespace qdr
