#pragma once
// The application's user resource library: texts by numeric identifier, read from the text catalogues
// known at the time (GvCatalogue). An identifier without a text answers "<id>", so a missing text shows which
// one it is.

#include "qdrum/gavel/GvString.h"

class GvResourceLibrary {
 public:
  static GvString text(unsigned long id);
  static bool hasText(unsigned long id);
  // Replaces or adds a text for the rest of the process (until reset()).
  static void setText(unsigned long id, const GvString& text);
  static void reset();
};
