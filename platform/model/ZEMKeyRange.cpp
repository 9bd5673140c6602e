/*
 * Stores a key range in two places on the partition's repository object: the column's entry in the
 * has-columns relation and an attribute named after the column's id. The constructor writes both
 * and deleteFromModel takes both away. The accessors go through livePartition, which throws once
 * the partition is deleted or the column has left the relation.
 */
#include "qdrum/model/ZEMKeyRange.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/repository/YvRColumnDefinition.h"

ZEMKeyRange::ZEMKeyRange(ZEMColumn* column, ZEMTablePartition* partition) {
  if (!column || column->isNull() || !partition || partition->isNull())
    throw GvInvalidRequest("A key range needs a column and a partition");
  YvHalvernObject* onPartition = partition->getCacheObject();
  // Position 0 means the column is not in the relation. A second entry for the same column would
  // share one limit value, since the attribute name depends on the column id alone.
  if (onPartition->positionInRelation(ZEMTablePartition::kHasColumns, column->getCacheObject()) != 0)
    throw GvInvalidRequest("The partition ranges over that column already");
  partition_ = onPartition;
  column_ = column->getCacheObject();
  onPartition->addRelated(ZEMTablePartition::kHasColumns, column_);
  onPartition->setAttribute(valueAttribute(column_->id()), GvString());
}

bool ZEMKeyRange::isNull() const {
  return !partition_ || partition_->isDeleted() || !column_ ||
         partition_->positionInRelation(ZEMTablePartition::kHasColumns, column_) == 0;
}

YvHalvernObject& ZEMKeyRange::livePartition() const {
  if (isNull()) throw GvInvalidRequest("The key range is null");
  return *partition_;
}

// Column id 42 gives "toValue.42", so the columns of one partition keep their limit values apart.
std::string ZEMKeyRange::valueAttribute(long long columnId) {
  return "toValue." + std::to_string(columnId);
}

ZEMColumn ZEMKeyRange::get_Column() const {
  // Called for its check alone: a null range throws here, before column_ is used.
  livePartition();
  return ZEMColumn(dynamic_cast<YvRColumnDefinition*>(column_));
}

GvString ZEMKeyRange::get_ToValue() const {
  return livePartition().attributeText(valueAttribute(column_->id()));
}

void ZEMKeyRange::set_ToValue(const GvString& value) {
  livePartition().setAttribute(valueAttribute(column_->id()), value);
}

void ZEMKeyRange::deleteFromModel() {
  // Fetched before the relation changes. Once the column is removed the range is null, and another
  // livePartition call would throw before the limit value is cleared.
  YvHalvernObject& partition = livePartition();
  partition.removeRelated(ZEMTablePartition::kHasColumns, column_);
  partition.clearAttribute(valueAttribute(column_->id()));
}
