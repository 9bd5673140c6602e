/*
 * Hosts a panel in a frame without a size border for one modal call: construct it, give it the
 * panel with `holdPanel`, then call `showModally` for the result.
 */
#include "qdrum/detail_windows/PanelFrame.h"

namespace qdr {
PanelFrame::PanelFrame(unsigned long resourceId, GvWindow* owner, Areas areas)
    : frame_(resourceId, GvWindow::desktopWindow(), ownerFrameOf(owner), GvRectangle(),
             YvFrameWindow::defaultStyle & ~YvFrameWindow::styleSizeBorder) {
  if (areas == Areas::off) {
    frame_.statusArea().setShown(false);
    frame_.infoArea().setShown(false);
  }
}

void PanelFrame::holdPanel(GvWindow& panel, Placing placing) {
  frame_.setClient(&panel);
  // `restore` is tried just for `savedPositionFirst`; `fitPanel` goes straight to the sizing.
  if (placing == Placing::savedPositionFirst && frame_.positionHandler().restore()) return;
  frame_.sizeTo(frame_.frameSizeForClient(panel.size()));
}

int PanelFrame::showModally() {
  frame_.setFocus();
  frame_.showModally();
  return frame_.dismissResult();
}
}  // namespace qdr
