#pragma once
// One key range of a partition: a partitioning column and its limit value. A handle on the partition's
// repository object and the column's; the range is the column's place in the partition's has-columns
// relation, its limit value an attribute of the partition kept under the column.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMColumn.h"

class YvHalvernObject;
class ZEMTablePartition;

class ZEMKeyRange {
 public:
  ZEMKeyRange() = default;
  // Creates a key range of the partition for the column, after its last one, with an empty limit
  // value. A null column or partition, or a column the partition ranges over already:
  // GvInvalidRequest.
  ZEMKeyRange(ZEMColumn* column, ZEMTablePartition* partition);
  // A handle on the range of `column` in `partition`.
  ZEMKeyRange(YvHalvernObject* partition, YvHalvernObject* column) : partition_(partition), column_(column) {}

  // Null when the handle wraps nothing or the range left its partition.
  bool isNull() const;
  ZEMColumn get_Column() const;
  GvString get_ToValue() const;
  void set_ToValue(const GvString& value);
  // Takes the range out of its partition; the column stays as it is.
  void deleteFromModel();

  // The attribute of the partition that keeps the limit value of the column with that id.
  static std::string valueAttribute(long long columnId);

  friend bool operator==(const ZEMKeyRange& a, const ZEMKeyRange& b) {
    return a.partition_ == b.partition_ && a.column_ == b.column_;
  }

 private:
  YvHalvernObject& livePartition() const;

  YvHalvernObject* partition_ = nullptr;
  YvHalvernObject* column_ = nullptr;
};
