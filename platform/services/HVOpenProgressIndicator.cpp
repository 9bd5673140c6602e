/*
 * Collects objects on an indicator and, at start, appends them to one list shared by the whole
 * process, which stays after the indicator's window is gone until it is reset.
 */
#include "qdrum/services/HVOpenProgressIndicator.h"

#include "qdrum/gavel/GvReset.h"

namespace {
// Made at the first call, so it is ready whichever file's statics are set up first. It holds plain
// pointers and does not own the objects.
std::vector<YvHalvernObject*>& openedObjects() {
  static std::vector<YvHalvernObject*> objects;
  return objects;
}
}  // namespace

HVOpenProgressIndicator::HVOpenProgressIndicator(GvWindow* parent)
    : HVBaseProgressIndicator(windowId, parent, nullptr, GvRectangle()) {
  // Nobody keeps the indicator: it goes with its window once started.
  setAutoDeleteObject();
}

HVOpenProgressIndicator& HVOpenProgressIndicator::addObject(YvHalvernObject* object) {
  objects_.push_back(object);
  return *this;
}

void HVOpenProgressIndicator::start() {
  openedObjects().insert(openedObjects().end(), objects_.begin(), objects_.end());
  // This comes last: the indicator goes with its window, so its fields must not be used
  // afterwards.
  destroyWindow();
}

const std::vector<YvHalvernObject*>& HVOpenProgressIndicator::opened() {
  return openedObjects();
}

void HVOpenProgressIndicator::reset() {
  openedObjects().clear();
}

namespace {
const GvReset::Registration registration(&HVOpenProgressIndicator::reset);
}  // namespace
