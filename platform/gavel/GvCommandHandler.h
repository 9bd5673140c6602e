#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// Commands from buttons, menus and posted command ids, and system-menu commands.
class GvCommandHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool command(GvCommandEvent&) { return false; }
  virtual bool systemCommand(GvCommandEvent&) { return false; }
};
