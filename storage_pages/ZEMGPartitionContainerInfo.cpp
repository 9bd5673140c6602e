/*
 * Keeps partition infos findable by column name: the base holds plain pointers for the lookup,
 * while owned_ keeps the objects alive, so both must change together.
 */
#include "qdrum/storage_pages/ZEMGPartitionContainerInfo.h"

#include <algorithm>

ZEMGPartitionInfoBag::ZEMGPartitionInfoBag()
    : Base([](ZEMGPartitionContainerInfo* const& info) { return info->get_ColumnName(); }) {}

ZEMGPartitionInfoBag::~ZEMGPartitionInfoBag() = default;

void ZEMGPartitionInfoBag::add(std::unique_ptr<ZEMGPartitionContainerInfo> info) {
  Base::add(info.get());
  owned_.push_back(std::move(info));
}

bool ZEMGPartitionInfoBag::removeElementWithKey(const GvString& name) {
  // Looked up first, because the pointer is needed to find the owner.
  ZEMGPartitionContainerInfo* info = elementWithKey(name);
  if (!info) return false;
  Base::removeElementWithKey(name);
  std::erase_if(owned_, [info](const auto& held) { return held.get() == info; });
  return true;
}

void ZEMGPartitionInfoBag::removeAll() {
  Base::removeAll();
  owned_.clear();
}
