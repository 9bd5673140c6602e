/*
 * Moves limit values between a row's slots and the key ranges of its partition. init() reads: it
 * looks up each range's column in the infos by its SQL identifier and stores the range's value in
 * that column's slot. save() writes back: rangeColumns() resolves the positions to model columns,
 * and sameColumns() decides whether the existing ranges can be updated in place or must be deleted
 * and built again. Without a partition neither touches the model.
 */
#include "qdrum/storage_pages/QdrumtcrObject.h"

#include <vector>

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMKeyRange.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/storage_pages/QdrumtcrCnr.h"
#include "qdrum/storage_pages/ZEMGPartitionContainerInfo.h"
#include "qdrum/table_designer/shared/ZEMGColumnData.h"

QdrumtcrObject::QdrumtcrObject(std::unique_ptr<ZEMTablePartition> partition, int number)
    : GvRowItem("dummy"), numberText_(GvString::number(number)), partition_(std::move(partition)) {}

QdrumtcrObject::~QdrumtcrObject() = default;

void QdrumtcrObject::setPartition(std::unique_ptr<ZEMTablePartition> partition) {
  partition_ = std::move(partition);
}

void QdrumtcrObject::clearSlots() {
  for (GvString& value : values_) value = GvString();
}

void QdrumtcrObject::init(ZEMGPartitionInfoBag* infos) {
  QDR_TRACE("QdrumtcrObject::init(ZEMGPartitionInfoBag*)");
  if (!partition_) {
    clearSlots();
    return;
  }
  ZEMPDOList<ZEMKeyRange> ranges = partition_->get_Ranges();
  for (ZEMKeyRange* range = ranges.first(); range; range = ranges.next()) {
    ZEMGPartitionContainerInfo* info =
        infos ? infos->elementWithKey(range->get_Column().get_SQLIdentifier()) : nullptr;
    // Ranges on columns the container does not show are passed over.
    if (info && info->get_PositionOfContainerColumn() >= 1)
      get_Value(info->get_PositionOfContainerColumn()) = range->get_ToValue();
  }
}

namespace {
// The model column of each range column, in range-column order, with its slot; null where the column
// is not in the model yet.
struct RangeColumn {
  ZEMColumn* column;
  int position;
};

std::vector<RangeColumn> rangeColumns(GvSequence<int>& positions, QdrumtcrCnr& container,
                                      ZEMGColumnData* columns) {
  std::vector<RangeColumn> found;
  for (std::size_t i = 1; i <= positions.numberOfElements(); ++i) {
    int position = positions.elementAtPosition(i);
    ZEMGPartitionContainerInfo* info = container.get_Info(position);
    Qdrumtdc* record = info && columns ? columns->elementWithKey(info->get_ColumnName()) : nullptr;
    // A null column is kept, so that sameColumns() sees the gap.
    found.push_back({record ? record->get_Column() : nullptr, position});
  }
  return found;
}

// Whether the partition's key ranges are those columns, in that order.
bool sameColumns(ZEMPDOList<ZEMKeyRange>& ranges, const std::vector<RangeColumn>& wanted) {
  // Equal counts keep range from running out within the loop below.
  if (ranges.noOfElements() != wanted.size()) return false;
  ZEMKeyRange* range = ranges.first();
  for (const RangeColumn& column : wanted) {
    // Order counts: ranges on A, B do not match the wanted B, A. A column missing from the model
    // also forces a rebuild.
    if (!column.column || !(range->get_Column() == *column.column)) return false;
    range = ranges.next();
  }
  return true;
}
}  // namespace

void QdrumtcrObject::save(GvSequence<int>* positions, QdrumtcrCnr* container, ZEMGColumnData* columns) {
  QDR_TRACE("QdrumtcrObject::save(GvSequence<int>*,QdrumtcrCnr*,ZEMGColumnData*)");
  if (!partition_ || !positions || !container) return;
  std::vector<RangeColumn> wanted = rangeColumns(*positions, *container, columns);
  ZEMPDOList<ZEMKeyRange> ranges = partition_->get_Ranges();
  if (sameColumns(ranges, wanted)) {
    // The columns stand: the limit values may still have been edited.
    ZEMKeyRange* range = ranges.first();
    for (const RangeColumn& column : wanted) {
      range->set_ToValue(get_Value(column.position));
      range = ranges.next();
    }
    return;
  }
  // The old ranges all go before new ones are made, so none is left among the new columns. With no
  // range columns the partition ends up without ranges.
  for (ZEMKeyRange* range = ranges.first(); range; range = ranges.next()) range->deleteFromModel();
  for (const RangeColumn& column : wanted) {
    // Such a column is picked up by a later save, because sameColumns() keeps answering false
    // until it is in the model.
    if (!column.column) continue;
    ZEMKeyRange range(column.column, partition_.get());
    range.set_ToValue(get_Value(column.position));
  }
}
