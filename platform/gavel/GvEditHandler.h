#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// The text of an entry field, combo box or multi-line edit changed.
class GvEditHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool edit(GvControlEvent&) { return false; }
};
