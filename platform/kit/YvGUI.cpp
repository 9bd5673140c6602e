#include "kit/YvGUI.h"

YvGUI& YvGUI::current() {
  static YvGUI* gui = new YvGUI;  // lives as long as the process
  return *gui;
}
