#pragma once
// A row of the key-range container: one partition of the table with its limit key, one limit value
// (text) per range column. Slot p holds the value of the range column at position p; the container
// shows slots 1 to 9. The row owns its partition handle (null while the partition is not in the model
// yet).

#include <array>
#include <memory>

#include "qdrum/gavel/GvRowItem.h"
#include "qdrum/gavel/GvSequence.h"
#include "qdrum/gavel/GvString.h"

class QdrumtcrCnr;
class ZEMGColumnData;
class ZEMGPartitionInfoBag;
class ZEMTablePartition;

class QdrumtcrObject : public GvRowItem {
 public:
  static constexpr int slotCount = 20;

  QdrumtcrObject(std::unique_ptr<ZEMTablePartition> partition, int number);
  ~QdrumtcrObject() override;

  const GvString& numberText() const { return numberText_; }
  // The value slot at a position, 0 to 19.
  GvString& get_Value(int position) { return values_.at(static_cast<std::size_t>(position)); }
  const GvString& get_Value(int position) const { return values_.at(static_cast<std::size_t>(position)); }

  ZEMTablePartition* partition() const { return partition_.get(); }
  void setPartition(std::unique_ptr<ZEMTablePartition> partition);

  // Fills the slots from the partition's key ranges, each under its range column's position.
  virtual void init(ZEMGPartitionInfoBag* infos);
  // Writes the limit key into the partition: the range columns, in the order of `positions`, and the
  // slots' values.
  virtual void save(GvSequence<int>* positions, QdrumtcrCnr* container, ZEMGColumnData* columns);

 protected:
  void clearSlots();

 private:
  GvString numberText_;
  std::array<GvString, slotCount> values_;
  std::unique_ptr<ZEMTablePartition> partition_;
};
