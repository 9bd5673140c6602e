#pragma once
// The desktop the frames are placed on and the process environment.

#include "qdrum/gavel/GvGeometry.h"
#include "qdrum/gavel/GvString.h"

class YvEnvironment {
 public:
  static GvRectangle desktopRect();
  static void setDesktopRect(const GvRectangle& rect);  // a configurable desktop for tests and the host
  // The value of an environment variable; empty when it is not set.
  static GvString variable(const char* name);
  static void reset();
};
