#pragma once

#include "qdrum/gavel/GvString.h"

class GvWindow;

class QdrumxUtil {
 public:
  // The version context a search from this window runs in: the version its frame shows, else the GUI
  // kit's default version.
  static GvString sGetVersionContext(GvWindow* window);
};
