#pragma once
// Opens repository objects in their own designers or viewers. Here it keeps a journal of what it was
// asked to open and goes away once started.

#include <vector>

#include "qdrum/services/HVBaseProgressIndicator.h"

class YvHalvernObject;

class HVOpenProgressIndicator : public HVBaseProgressIndicator {
 public:
  static constexpr unsigned long windowId = 47210;

  explicit HVOpenProgressIndicator(GvWindow* parent);
  HVOpenProgressIndicator& addObject(YvHalvernObject* object);
  void start();

  // The objects of every started indicator, in order.
  static const std::vector<YvHalvernObject*>& opened();
  static void reset();

 private:
  std::vector<YvHalvernObject*> objects_;
};
