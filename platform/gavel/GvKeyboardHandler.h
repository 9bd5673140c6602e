#pragma once

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

// Typed characters reach the control only when no keyboard handler answers true.
class GvKeyboardHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;
  // Whether the handler swallows every character, leaving the control nothing a person may type.
  virtual bool refusesEveryCharacter() const { return false; }

 protected:
  virtual bool characterKeyPress(GvKeyboardEvent&) { return false; }
};
