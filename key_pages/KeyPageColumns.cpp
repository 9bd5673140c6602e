#include "key_pages/KeyPageColumns.h"

void KeyPageColumns::setData(ZEMGColumnData* data) {
  data_ = data;
  std::erase_if(deleted_,
                [data](const GvString& name) { return !data || !data->containsElementWithKey(name); });
}

Qdrumtdc* KeyPageColumns::record(const GvString& name) const {
  if (!data_ || deleted_.count(name) != 0) return nullptr;
  return data_->elementWithKey(name);
}

std::vector<Qdrumtdc*> KeyPageColumns::byPosition() const {
  std::vector<Qdrumtdc*> records;
  if (!data_) return records;
  int count = static_cast<int>(data_->numberOfElements());
  for (int position = 1; position <= count; ++position) {
    Qdrumtdc* found = data_->elementAtPosition(position);
    if (found && deleted_.count(found->get_Name()) == 0) records.push_back(found);
  }
  return records;
}

void KeyPageColumns::columnAdded(const GvString& name, ZEMGAddRemoveControl& control) {
  columnAdded(name);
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
