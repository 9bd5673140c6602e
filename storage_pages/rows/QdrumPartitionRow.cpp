/*
 * Implements a row item that carries a partition number with its decimal text and owns its
 * partition.
 */
#include "qdrum/storage_pages/rows/QdrumPartitionRow.h"

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/model/ZEMTablePartition.h"

QdrumPartitionRow::QdrumPartitionRow(const GvString& text, unsigned long iconId) : GvRowItem(text, iconId) {}

QdrumPartitionRow::QdrumPartitionRow(const GvString& text, GvSystemPointerHandle icon)
    : GvRowItem(text, icon) {}

QdrumPartitionRow::QdrumPartitionRow(const GvResourceId& text, const GvResourceId& icon)
    : GvRowItem(text, icon) {}

QdrumPartitionRow::~QdrumPartitionRow() = default;

// Number and text change together, so 12 is stored along with "12".
void QdrumPartitionRow::setPartitionNumber(int number) {
  partitionNumber_ = number;
  partitionNumberText_ = GvString::number(number);
}

// Ownership moves into the row and the partition held before is deleted; a null argument leaves
// the row without one.
void QdrumPartitionRow::setPartition(std::unique_ptr<ZEMTablePartition> partition) {
  partition_ = std::move(partition);
}

GvString QdrumPartitionRow::resourceText(unsigned long id) {
  return GvResourceLibrary::text(id);
}
