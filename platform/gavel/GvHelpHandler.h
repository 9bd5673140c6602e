/*
 * Base for answering help requests: subclasses override help(), and the default leaves the request
 * unhandled.
 */
#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// The platform's help request (message 83).
class GvHelpHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool help(GvEvent&) { return false; }
};
