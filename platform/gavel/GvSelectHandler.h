#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// Selection changes and double clicks (Enter) in list boxes, combo boxes and button groups.
class GvSelectHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool selected(GvControlEvent&) { return false; }
  virtual bool enter(GvControlEvent&) { return false; }
};
