#pragma once
// The icon list of a folder view: a stored object is inserted into its parent folder's list.

#include <utility>
#include <vector>

class YvHalvernObject;

class WFIconicList {
 public:
  static void insert(YvHalvernObject* parent, YvHalvernObject* object);
  static const std::vector<std::pair<YvHalvernObject*, YvHalvernObject*>>& insertions();
  static void reset();
};
