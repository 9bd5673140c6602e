#pragma once
// A keyboard handler that refuses every typed character: attached to an entry field that only the
// program fills, it leaves the person nothing to type.

#include "qdrum/gavel/GvKeyboardHandler.h"

class YvNoCharactersAllowed : public GvKeyboardHandler {
 public:
  bool refusesEveryCharacter() const override { return true; }

 protected:
  bool characterKeyPress(GvKeyboardEvent&) override { return true; }
};
