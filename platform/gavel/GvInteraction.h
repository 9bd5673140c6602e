#pragma once
// The person at the window, as the platform sees them: whenever the platform needs a human decision
// (the answer to a message box, the work done in a modal window) it asks the installed interaction.
// The driver installs one for tests and the host; with none installed, asking is an error.

#include <string>
#include <vector>

#include "qdrum/gavel/GvString.h"
#include "qdrum/gavel/GvWindow.h"

struct GvMessageBoxButton {
  // Button kind 1 or 2, or a text resource id (33041 and the like); 0 leaves the place empty.
  unsigned long kindOrText = 0;
  bool isDefault = false;
};

struct GvMessageBoxRequest {
  GvWindowHandle owner = 0;
  GvString messageId;  // "QDR0001E"; empty for a platform exception
  std::vector<GvString> inserts;
  GvString text;              // the catalogue text with its inserts
  int messageType = 0;        // 0 report, 1 confirmation
  GvString title;             // the title as shown
  unsigned long titleId = 0;  // the text id of the title, 0 when the title is a text
  GvMessageBoxButton buttons[3];
  bool defaultButtons = false;  // the buttons were never set: the kit's own OK button
};

class GvInteraction {
 public:
  virtual ~GvInteraction() = default;
  // Answers 1 or 2 (the button's place) or 5 (the button made from text 33041); 0 closes the box.
  virtual int answerMessageBox(const GvMessageBoxRequest& request) = 0;
  // Lets the person work in a window shown modally; returns once the window is dismissed.
  virtual void runModal(GvWindow& window) = 0;

  static GvInteraction& current();  // throws GvInvalidRequest when none is installed
  static bool isInstalled();
  static void install(GvInteraction* interaction);  // null uninstalls
};
