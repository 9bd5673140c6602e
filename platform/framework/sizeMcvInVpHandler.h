#pragma once

#include "qdrum/gavel/GvHandler.h"

class GvWindow;

// Keeps a multi-cell canvas sized inside the view port it is attached to. The view port already sizes
// the window it shows to itself, so there is nothing left for it to answer; it keeps the canvas it
// serves.
class sizeMcvInVpHandler : public GvHandler {
 public:
  explicit sizeMcvInVpHandler(GvWindow* canvas) : canvas_(canvas) {}
  bool dispatchHandlerEvent(GvEvent&) override { return false; }
  GvWindow* canvas() const { return canvas_; }

 private:
  GvWindow* canvas_;
};
