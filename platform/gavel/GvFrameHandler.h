#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// Frame notifications. `closed` answering true refuses the close.
class GvFrameHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool closed(GvFrameEvent&) { return false; }
  virtual bool activated(GvFrameEvent&) { return false; }
  virtual bool deactivated(GvFrameEvent&) { return false; }
};
