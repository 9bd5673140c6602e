/*
 * Appends separately allocated entries, so a returned reference stays valid as the list grows.
 */
#include "qdrum/storage_pages/rows/ZEMGOpenPartitionData.h"

ZEMGPartitionInfo& ZEMGPartitionInfoList::addAsLast(const GvString& columnName, const GvString& limitValue) {
  entries_.push_back(std::make_unique<ZEMGPartitionInfo>(ZEMGPartitionInfo{columnName, limitValue}));
  return *entries_.back();
}
