#pragma once
// A keyboard handler that refuses every typed character: attached to an entry field that only the
// program fills, it leaves the person nothing to type.

#include "qdrum/gavel/GvKeyboardHandler.h"

class YvNoCharactersAllowed : public GvKeyboardHandler {
 protected:
  bool characterKeyPress(GvKeyboardEvent&) override { return true; }
};
