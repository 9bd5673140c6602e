/*
 * Reads and sets the desktop size through the desktop window, and looks up environment variables.
 */
#include "qdrum/kit/YvEnvironment.h"

#include <cstdlib>

#include "qdrum/gavel/GvReset.h"
#include "qdrum/gavel/GvWindow.h"

namespace {
// Matches the size the desktop window is created with; keep both equal, or a reset changes the
// starting size.
const GvRectangle defaultDesktop(0, 0, 1024, 768);
}

GvRectangle YvEnvironment::desktopRect() {
  return GvWindow::desktopWindow()->rect();
}

void YvEnvironment::setDesktopRect(const GvRectangle& rect) {
  GvWindow::desktopWindow()->moveSizeTo(rect);
}

GvString YvEnvironment::variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one look the same to callers.
  return GvString(value ? value : "");
}

void YvEnvironment::reset() {
  setDesktopRect(defaultDesktop);
}

namespace {
const GvReset::Registration registration(&YvEnvironment::reset);
}  // namespace
