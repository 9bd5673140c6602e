#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// Focus notifications of controls (p1 control id, p2 the control). A control sends them when the person
// moves the input focus; a program's setFocus() sends none.

class GvFocusHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool gotFocus(GvControlEvent&) { return false; }
  virtual bool lostFocus(GvControlEvent&) { return false; }
};
