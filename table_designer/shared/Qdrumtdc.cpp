/*
 * Stores one column record and tells the set that indexes it when something the set depends on
 * changes. A new position is reported through positionsChanged(), a new type or size through
 * recordChanged(). The setters compare first, so writing an equal value reports nothing, and a
 * record outside a set simply stores.
 */
#include "qdrum/table_designer/shared/Qdrumtdc.h"

#include "qdrum/table_designer/shared/ZEMGColumnData.h"

Qdrumtdc::Qdrumtdc(const Qdrumtdc& other) {
  *this = other;
}

Qdrumtdc& Qdrumtdc::operator=(const Qdrumtdc& other) {
  if (this == &other) return *this;
  column_ = other.column_;
  name_ = other.name_;
  // From here the setters are used instead of plain copies: the target keeps its own indexedBy_,
  // and its set must hear of each value that really differs.
  set_PositionInList(other.positionInList_);
  set_Scale(other.scale_);
  set_Precision(other.precision_);
  set_Length(other.length_);
  set_DataType(other.dataType_);
  nullable_ = other.nullable_;
  defaultValue_ = other.defaultValue_;
  defaultConstant_ = other.defaultConstant_;
  primaryKey_ = other.primaryKey_;
  uniqueKeyCount_ = other.uniqueKeyCount_;
  foreignKeyCount_ = other.foreignKeyCount_;
  return *this;
}

void Qdrumtdc::changed() {
  if (indexedBy_) indexedBy_->recordChanged();
}

void Qdrumtdc::set_Scale(int scale) {
  if (scale == scale_) return;
  scale_ = scale;
  changed();
}

void Qdrumtdc::set_Precision(int precision) {
  if (precision == precision_) return;
  precision_ = precision;
  changed();
}

void Qdrumtdc::set_Length(int length) {
  if (length == length_) return;
  length_ = length;
  changed();
}

void Qdrumtdc::set_DataType(ZEMColumnEnum::DataType type) {
  if (type == dataType_) return;
  dataType_ = type;
  changed();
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
