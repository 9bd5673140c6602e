/*
 * Works as a handle on a partition object in the repository: the partition number and key ranges
 * are read from that object at each call, not cached here. Creating a partition from a table makes
 * the object, links it to the table and then numbers it. The two records are built when first
 * asked for and belong to this handle.
 */
#include "qdrum/model/ZEMTablePartition.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMDataLoad4Table.h"
#include "qdrum/model/ZEMKeyRange.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMWorkLoad4Table.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

namespace {
constexpr const char* kPartitionNumber = "partitionNumber";
}  // namespace

ZEMTablePartition::ZEMTablePartition() = default;

ZEMTablePartition::ZEMTablePartition(YvHalvernObject* partition) : ZEMPhysicalDesignObject(partition) {}

ZEMTablePartition::ZEMTablePartition(ZEMTable* table) {
  if (!table || table->isNull()) throw GvInvalidRequest("A new partition needs a table");
  YvRTRDTable* onTable = table->repositoryTable();
  YvHalvernObject* partition = onTable->repository().create(kClassName, onTable->versionString());
  object_ = partition;
  // Linked before counting, so the count includes the new partition: on a table with three
  // partitions, the fourth gets number 4.
  onTable->addRelated(YvRTRDTable::kHasPartitions, partition);
  set_PartitionNumber(static_cast<int>(onTable->related(YvRTRDTable::kHasPartitions).size()));
}

// A copy is a new handle on the same partition, with records of its own.
ZEMTablePartition::ZEMTablePartition(const ZEMTablePartition& other) : ZEMPhysicalDesignObject(other) {}

ZEMTablePartition& ZEMTablePartition::operator=(const ZEMTablePartition& other) {
  if (this == &other) return *this;
  ZEMPhysicalDesignObject::operator=(other);
  // The old records were built on the previous partition's object; dropping them makes the next
  // getter build on the new one. Record pointers obtained earlier dangle after this.
  dataLoad_.reset();
  workLoad_.reset();
  return *this;
}

// Defaulted here because deleting the records needs their complete types, which the header only
// forward-declares.
ZEMTablePartition::~ZEMTablePartition() = default;

int ZEMTablePartition::get_PartitionNumber() const {
  return static_cast<int>(live().attributeNumber(kPartitionNumber, 0));
}

void ZEMTablePartition::set_PartitionNumber(int number) {
  live().setAttributeNumber(kPartitionNumber, number);
}

ZEMPDOList<ZEMKeyRange> ZEMTablePartition::get_Ranges() const {
  ZEMPDOList<ZEMKeyRange> ranges;
  YvHalvernObject& partition = live();
  for (YvHalvernObject* column : partition.related(kHasColumns)) ranges.add(ZEMKeyRange(&partition, column));
  return ranges;
}

ZEMDataLoad4Table* ZEMTablePartition::get_DataLoad() const {
  if (isNull()) return nullptr;
  if (!dataLoad_) dataLoad_ = std::make_unique<ZEMDataLoad4Table>(object_);
  return dataLoad_.get();
}

ZEMWorkLoad4Table* ZEMTablePartition::get_WorkLoad() const {
  if (isNull()) return nullptr;
  if (!workLoad_) workLoad_ = std::make_unique<ZEMWorkLoad4Table>(object_);
  return workLoad_.get();
}
