#pragma once
// The modal frame in which a detail panel's own invoke shows it: a product frame for the duration of
// the call, on the desktop, owned by the invoke's owner when that is a frame, else by the first frame
// above it.

#include <memory>

#include "qdrum/presentation/YvFrameWindow.h"

namespace qdr {
class PanelFrame {
 public:
  enum class Areas { off, asBuilt };
  enum class Placing { fitPanel, savedPositionFirst };

  PanelFrame(unsigned long resourceId, GvWindow* owner, Areas areas);

  YvFrameWindow& frame() { return frame_; }
  // Makes the panel the frame's client and places the frame: at its saved position when asked and
  // one is stored, else sized to hold the panel.
  void holdPanel(GvWindow& panel, Placing placing);
  // Gives the frame the focus and shows it modally; answers its dismissal result.
  int showModally();

  static GvWindow* ownerFrameOf(GvWindow* owner) { return owner ? owner->frameWindow() : nullptr; }

 private:
  YvFrameWindow frame_;
};
}  // namespace qdr
