/*
 * Keeps column records in a name-keyed bag and moves those taken out to `released_`, so a pointer
 * to either kind stays usable until the destructor deletes both groups. Adding and removing drop
 * the position index and raise the revision; the next lookup by position rebuilds the index.
 */
#include "qdrum/table_designer/shared/ZEMGColumnData.h"

#include "qdrum/gavel/GvSet.h"
#include "qdrum/gavel/GvTrace.h"

ZEMGColumnData::ZEMGColumnData()
    : GvKeyBag<Qdrumtdc*, GvString>([](Qdrumtdc* const& record) { return record->get_Name(); }, 100) {}

ZEMGColumnData::~ZEMGColumnData() {
  QDR_TRACE("ZEMGColumnData::~ZEMGColumnData()");
  // A record held twice, or let go and held again, is deleted once.
  GvSet<Qdrumtdc*> distinct(numberOfElements() + released_.size());
  forEach([&distinct](Qdrumtdc* record) { distinct.add(record); });
  for (Qdrumtdc* record : released_) distinct.add(record);
  // The bag's key function reads names out of the records, so the bag is emptied while they still
  // exist.
  GvKeyBag<Qdrumtdc*, GvString>::removeAll();
  released_.clear();
  for (Qdrumtdc* record : distinct) delete record;
}

void ZEMGColumnData::add(Qdrumtdc* record) {
  if (!record) return;
  // A record put back after a removal is held by the bag again and leaves the released group.
  released_.erase(record);
  record->indexedBy_ = this;
  GvKeyBag<Qdrumtdc*, GvString>::add(record);
  positionsChanged();
}

bool ZEMGColumnData::removeElementWithKey(const GvString& name) {
  Qdrumtdc* record = elementWithKey(name);
  if (!record) return false;
  GvKeyBag<Qdrumtdc*, GvString>::removeElementWithKey(name);
  release(record);
  return true;
}

bool ZEMGColumnData::removeElement(Qdrumtdc* record) {
  if (!record || !GvKeyBag<Qdrumtdc*, GvString>::removeElement(record)) return false;
  release(record);
  return true;
}

void ZEMGColumnData::removeAll() {
  // Noted before the bag is emptied, since afterwards nothing would lead to these records for the
  // final delete.
  forEach([this](Qdrumtdc* record) { released_.insert(record); });
  GvKeyBag<Qdrumtdc*, GvString>::removeAll();
  positionsChanged();
}

void ZEMGColumnData::release(Qdrumtdc* record) {
  released_.insert(record);
  positionsChanged();
}

Qdrumtdc* ZEMGColumnData::elementAtPosition(int position) const {
  if (!indexValid_) {
    byPosition_.clear();
    // emplace keeps the first record found for a position, as a walk in iteration order would.
    forEach([this](Qdrumtdc* record) { byPosition_.emplace(record->get_PositionInList(), record); });
    indexValid_ = true;
  }
  auto found = byPosition_.find(position);
  return found == byPosition_.end() ? nullptr : found->second;
}
