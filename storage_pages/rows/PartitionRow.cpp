/*
 * Gives the data-load and workload rows their shared partition number, its decimal text and their
 * owned partition.
 */
#include "qdrum/storage_pages/rows/PartitionRow.h"

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/model/ZEMTablePartition.h"

namespace qdr {
PartitionRow::PartitionRow(const GvString& text, unsigned long iconId) : GvRowItem(text, iconId) {}

PartitionRow::PartitionRow(const GvString& text, GvSystemPointerHandle icon) : GvRowItem(text, icon) {}

PartitionRow::PartitionRow(const GvResourceId& text, const GvResourceId& icon) : GvRowItem(text, icon) {}

PartitionRow::~PartitionRow() = default;

void PartitionRow::setPartitionNumber(int number) {
  partitionNumber_ = number;
  partitionNumberText_ = GvString::number(number);
}

// The partition held before is deleted. The derived row's record pointer is not renewed here, so
// takeRecordOfPartition() or getData() has to follow.
void PartitionRow::setPartition(std::unique_ptr<ZEMTablePartition> partition) {
  partition_ = std::move(partition);
}

GvString PartitionRow::resourceText(unsigned long id) {
  return GvResourceLibrary::text(id);
}
}  // namespace qdr
