#pragma once
// Saved frame positions: a frame whose kind (resource id) has a saved position is placed there.

#include <map>

#include "qdrum/gavel/GvGeometry.h"

class GvWindow;

class FLRPositionHandler {
 public:
  explicit FLRPositionHandler(GvWindow* frame, unsigned long frameKind) : frame_(frame), kind_(frameKind) {}
  // Applies a saved position; answers false when there is none.
  bool restore();

  static void savePosition(unsigned long frameKind, const GvRectangle& rect);
  static void reset();

 private:
  static std::map<unsigned long, GvRectangle>& saved();
  GvWindow* frame_;
  unsigned long kind_;
};
