#pragma once
// The standard requests a frame passes on to the one window that holds its controls (a designer's
// notebook, a detail frame's panel): setting and querying the controls, and the two page checks, whose
// answer comes back as the frame's. Every request counts as handled by the frame.

#include "qdrum/pagekit/KStandardHandler.h"

class GvWindow;

namespace qdr {
class StandardRelay : public KStandardHandler {
 protected:
  // The window the requests go to; null while there is none.
  virtual GvWindow* relayTarget() const = 0;

  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
};
}  // namespace qdr
