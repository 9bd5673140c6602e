#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// User messages from the progress-indicator services (store complete is 1055).
class HVPIMessageHandler : public GvHandler {
 public:
  static constexpr unsigned long storeComplete = GvEventId::userBase + 31;
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool userMessage(GvEvent&) { return false; }
};
