/*
 * Wraps a modal frame without a size border around a panel: `holdPanel` makes the panel its client
 * and places the frame, then `showModally` shows it and hands back the dismissal result.
 */
#include "qdrum/detail_windows/QdrumPanelFrame.h"

QdrumPanelFrame::QdrumPanelFrame(unsigned long resourceId, GvWindow* owner, Areas areas)
    : frame_(resourceId, GvWindow::desktopWindow(), ownerFrameOf(owner), GvRectangle(),
             YvFrameWindow::defaultStyle & ~YvFrameWindow::styleSizeBorder) {
  // `asBuilt` leaves both areas as the frame made them.
  if (areas == Areas::off) {
    frame_.statusArea().setShown(false);
    frame_.infoArea().setShown(false);
  }
}

void QdrumPanelFrame::holdPanel(GvWindow& panel, Placing placing) {
  frame_.setClient(&panel);
  if (placing == Placing::savedPositionFirst && frame_.positionHandler().restore()) return;
  frame_.sizeTo(frame_.frameSizeForClient(panel.size()));
}

int QdrumPanelFrame::showModally() {
  frame_.setFocus();
  frame_.showModally();
  return frame_.dismissResult();
}
