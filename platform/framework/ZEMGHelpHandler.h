#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// A help request (the platform's help message) on a designer frame.
class ZEMGHelpHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool zemgHelp(GvEvent&) { return false; }
};
