#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// User messages that the frame-window layer exchanges with its frames (model object deleted: 1058).
class FLRUserMsgHandler : public GvHandler {
 public:
  static constexpr unsigned long modelObjectDeleted = GvEventId::userBase + 34;
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool modelDeleted(GvEvent&) { return false; }
};
