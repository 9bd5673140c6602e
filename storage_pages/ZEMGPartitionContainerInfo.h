#pragma once
// One range column (partitioning column) of the key-range container: its name, the value slot of the
// rows it shows and its details-view column; and the bag of them, keyed by column name.

#include <memory>
#include <vector>

#include "qdrum/gavel/GvContainerColumn.h"
#include "qdrum/gavel/GvKeyBag.h"
#include "qdrum/gavel/GvString.h"

class ZEMGPartitionContainerInfo {
 public:
  ZEMGPartitionContainerInfo(GvString name, int position, GvContainerColumn* column)
      : name_(std::move(name)), position_(position), column_(column) {}

  const GvString& get_ColumnName() const { return name_; }
  // The value slot, 1 to 9.
  int get_PositionOfContainerColumn() const { return position_; }
  // Not owned: the container deletes its columns.
  GvContainerColumn* get_ContainerColumn() const { return column_; }

 private:
  GvString name_;
  int position_;
  GvContainerColumn* column_;
};

// Owns the infos it holds: one that leaves the bag is deleted.
class ZEMGPartitionInfoBag : public GvKeyBag<ZEMGPartitionContainerInfo*, GvString> {
 public:
  ZEMGPartitionInfoBag();
  ~ZEMGPartitionInfoBag() override;

  void add(std::unique_ptr<ZEMGPartitionContainerInfo> info);
  // Takes out and deletes the info of that name; answers whether there was one.
  bool removeElementWithKey(const GvString& name);
  void removeAll();

 private:
  using Base = GvKeyBag<ZEMGPartitionContainerInfo*, GvString>;
  std::vector<std::unique_ptr<ZEMGPartitionContainerInfo>> owned_;
};
