#pragma once
// The column renames the columns page reported since the last save: old and new name, in the order
// reported. The list owns its entries.

#include <memory>
#include <vector>

#include "qdrum/gavel/GvString.h"

struct ZEMGRenameInfo {
  GvString oldName;
  GvString newName;
};

class ZEMGRenameInfoList {
 public:
  explicit ZEMGRenameInfoList(std::size_t capacity = 100) { entries_.reserve(capacity); }

  void add(const GvString& oldName, const GvString& newName) {
    entries_.push_back(std::make_unique<ZEMGRenameInfo>(ZEMGRenameInfo{oldName, newName}));
  }
  void removeAll() { entries_.clear(); }
  std::size_t numberOfElements() const { return entries_.size(); }
  // The name a column has now: every rename applied in the order reported, so chains end at the last.
  GvString currentName(GvString name) const {
    for (const auto& entry : entries_)
      if (name == entry->oldName) name = entry->newName;
    return name;
  }

 private:
  std::vector<std::unique_ptr<ZEMGRenameInfo>> entries_;
};
