#pragma once
// What the data-load and workload rows have in common: one partition of the table, by number, with a
// handle on the partition (owned; null while the partition is not in the model yet) and its record of
// expected figures. A row holds the figures twice: as typed fields, which the page saves and the detail
// window edits in place, and as the texts its container shows; setData() rebuilds the texts from the
// fields, getData() reads the fields from the partition's record first.

#include <memory>

#include "qdrum/gavel/GvRowItem.h"
#include "qdrum/gavel/GvString.h"

class ZEMTablePartition;

namespace qdr {
class PartitionRow : public GvRowItem {
 public:
  ~PartitionRow() override;

  int get_PartitionNumber() const { return partitionNumber_; }
  // The number and its decimal text.
  void setPartitionNumber(int number);
  void set_PartitionNumber(int number) { partitionNumber_ = number; }
  const GvString& partitionNumberText() const { return partitionNumberText_; }

  ZEMTablePartition* partition() const { return partition_.get(); }
  void setPartition(std::unique_ptr<ZEMTablePartition> partition);

  // The record of the row's partition becomes the row's record (none without a partition); the typed
  // fields stay as they are.
  virtual void takeRecordOfPartition() = 0;
  virtual bool hasRecord() const = 0;
  // The typed fields into the record; nothing without one.
  virtual void writeRecord() = 0;

  virtual void getData() = 0;
  virtual void setData() = 0;

 protected:
  explicit PartitionRow(const GvString& text, unsigned long iconId = 0);
  PartitionRow(const GvString& text, GvSystemPointerHandle icon);
  PartitionRow(const GvResourceId& text, const GvResourceId& icon);
  static GvString resourceText(unsigned long id);

  GvString partitionNumberText_;

 private:
  int partitionNumber_ = 0;
  std::unique_ptr<ZEMTablePartition> partition_;
};
}  // namespace qdr
