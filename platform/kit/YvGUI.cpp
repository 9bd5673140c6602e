#include "qdrum/kit/YvGUI.h"

#include "qdrum/gavel/GvReset.h"

YvGUI& YvGUI::current() {
  static YvGUI* gui = new YvGUI;  // lives as long as the process
  return *gui;
}

namespace {
const GvReset::Registration registration([] { YvGUI::current().reset(); });
}  // namespace
