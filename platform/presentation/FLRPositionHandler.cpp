/*
 * Remembers one rectangle per frame kind for all handlers, so a position saved for a kind applies
 * to whichever frame of that kind calls restore next.
 */
#include "qdrum/presentation/FLRPositionHandler.h"

#include "qdrum/gavel/GvReset.h"
#include "qdrum/gavel/GvWindow.h"

std::map<unsigned long, GvRectangle>& FLRPositionHandler::saved() {
  static std::map<unsigned long, GvRectangle> positions;
  return positions;
}

bool FLRPositionHandler::restore() {
  auto found = saved().find(kind_);
  // A null frame is answered like a missing position, with false.
  if (found == saved().end() || !frame_) return false;
  frame_->moveSizeTo(found->second);
  return true;
}

void FLRPositionHandler::savePosition(unsigned long frameKind, const GvRectangle& rect) {
  saved()[frameKind] = rect;
}

void FLRPositionHandler::reset() {
  saved().clear();
}

namespace {
const GvReset::Registration registration(&FLRPositionHandler::reset);
}  // namespace
