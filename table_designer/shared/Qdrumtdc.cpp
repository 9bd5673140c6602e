#include "qdrum/table_designer/shared/Qdrumtdc.h"

#include "qdrum/table_designer/shared/ZEMGColumnData.h"

Qdrumtdc::Qdrumtdc(const Qdrumtdc& other) {
  *this = other;
}

Qdrumtdc& Qdrumtdc::operator=(const Qdrumtdc& other) {
  if (this == &other) return *this;
  column_ = other.column_;
  name_ = other.name_;
  set_PositionInList(other.positionInList_);
  scale_ = other.scale_;
  precision_ = other.precision_;
  length_ = other.length_;
  dataType_ = other.dataType_;
  nullable_ = other.nullable_;
  defaultValue_ = other.defaultValue_;
  defaultConstant_ = other.defaultConstant_;
  primaryKey_ = other.primaryKey_;
  uniqueKeyCount_ = other.uniqueKeyCount_;
  foreignKeyCount_ = other.foreignKeyCount_;
  return *this;
}

void Qdrumtdc::set_PositionInList(int position) {
  if (position == positionInList_) return;
  positionInList_ = position;
  if (indexedBy_) indexedBy_->positionsChanged();
}

int Qdrumtdc::is_PartOfAnyKey() const {
  if (is_PartOfPrimaryKey()) return 1;
  if (uniqueKeyCount_ > 0) return 1;
  return foreignKeyCount_ > 0 ? 1 : 0;
}
