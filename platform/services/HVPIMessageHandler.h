#pragma once

#include "gavel/GvEvent.h"
#include "gavel/GvHandler.h"

// User messages from the progress-indicator services (store complete is 1055).
class HVPIMessageHandler : public GvHandler {
 public:
  static constexpr unsigned long storeComplete = GvEventId::userBase + 31;
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool userMessage(GvEvent&) { return false; }
};
