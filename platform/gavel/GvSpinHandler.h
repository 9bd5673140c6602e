#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// The end of a spin (p1 control id, p2 the spin button): the person let go of the arrows. Each step of
// the spin before it changed the value and was reported as an edit change.

class GvSpinHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool spinEnded(GvControlEvent&) { return false; }
};
