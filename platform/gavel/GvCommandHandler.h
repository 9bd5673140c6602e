#pragma once

#include "gavel/GvEvent.h"
#include "gavel/GvHandler.h"

// Commands from buttons, menus and posted command ids, and system-menu commands.
class GvCommandHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool command(GvCommandEvent&) { return false; }
  virtual bool systemCommand(GvCommandEvent&) { return false; }
};
