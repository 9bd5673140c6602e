#pragma once
// A partition of a table: a handle on a repository partition, a part of its table (the table's
// partition list, in partition order). It holds the partition's limit key (its key ranges, one for each
// partitioning column, in key order) and the expected data load and workload of the partition.
//
// Each handle has its own data-load and workload record: the records read and write the partition's
// repository object, so every handle of a partition sees the same values; a record pointer is valid as
// long as the handle that gave it.

#include <memory>

#include "qdrum/model/ZEMPDOList.h"
#include "qdrum/model/ZEMPhysicalDesignObject.h"

class ZEMColumn;
class ZEMDataLoad4Table;
class ZEMKeyRange;
class ZEMTable;
class ZEMWorkLoad4Table;

class ZEMTablePartition : public ZEMPhysicalDesignObject {
 public:
  static constexpr const char* kClassName = "HalvernTRDTablePartition";
  // The columns of the partition's key ranges, in key order.
  static constexpr const char* kHasColumns = "pTRDTPHasColumns";

  ZEMTablePartition();
  explicit ZEMTablePartition(YvHalvernObject* partition);
  // Creates a partition of the table after its last one; its number is the table's count of
  // partitions. A null table: GvInvalidRequest.
  explicit ZEMTablePartition(ZEMTable* table);
  ZEMTablePartition(const ZEMTablePartition& other);
  ZEMTablePartition& operator=(const ZEMTablePartition& other);
  ~ZEMTablePartition() override;

  int get_PartitionNumber() const;
  void set_PartitionNumber(int number);

  // The key ranges in key order.
  ZEMPDOList<ZEMKeyRange> get_Ranges() const;

  // The partition's records; null for a null handle.
  ZEMDataLoad4Table* get_DataLoad() const;
  ZEMWorkLoad4Table* get_WorkLoad() const;

 private:
  mutable std::unique_ptr<ZEMDataLoad4Table> dataLoad_;
  mutable std::unique_ptr<ZEMWorkLoad4Table> workLoad_;
};
