#include "kit/YvGUI.h"

#include "gavel/GvReset.h"

YvGUI& YvGUI::current() {
  static YvGUI* gui = new YvGUI;  // lives as long as the process
  return *gui;
}

namespace {
const GvReset::Registration registration([] { YvGUI::current().reset(); });
}  // namespace
