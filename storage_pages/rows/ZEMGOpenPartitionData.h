#pragma once
// The open-partition record: one key-range row's limit values, one entry (column name and limit value)
// per range column in range-column order, handed to the limit-key window and read back from it. The
// record is its list of entries; nobody adds or removes entries once it is built, so the entries pair
// with the range columns by order.

#include <memory>
#include <vector>

#include "qdrum/gavel/GvString.h"

class QdrumtcrObject;

struct ZEMGPartitionInfo {
  GvString columnName;
  GvString limitValue;
};

// The entries, owned by the list.
class ZEMGPartitionInfoList {
 public:
  ZEMGPartitionInfoList() = default;
  ZEMGPartitionInfoList(const ZEMGPartitionInfoList&) = delete;
  ZEMGPartitionInfoList& operator=(const ZEMGPartitionInfoList&) = delete;

  ZEMGPartitionInfo& addAsLast(const GvString& columnName, const GvString& limitValue);
  std::size_t numberOfElements() const { return entries_.size(); }
  // 1-based.
  ZEMGPartitionInfo& elementAtPosition(std::size_t position) const { return *entries_.at(position - 1); }

 private:
  std::vector<std::unique_ptr<ZEMGPartitionInfo>> entries_;
};

class ZEMGOpenPartitionData : public ZEMGPartitionInfoList {
 public:
  explicit ZEMGOpenPartitionData(QdrumtcrObject* row) : row_(row) {}

  // The row the record was made from; not owned.
  QdrumtcrObject* row() const { return row_; }
  long partitionNumber() const { return partitionNumber_; }
  void setPartitionNumber(long number) { partitionNumber_ = number; }

 private:
  QdrumtcrObject* row_;
  long partitionNumber_ = 0;
};
