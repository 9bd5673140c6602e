#pragma once
// Reads a catalogue file: one "KEY = TEXT" a line, '#' starts a comment line, "\n" in a text is a
// newline.

#include <string>
#include <utility>
#include <vector>

#include "gavel/GvString.h"

class GvCatalogue {
 public:
  static std::vector<std::pair<std::string, GvString>> parse(const char* text);
};
