/*
 * Fits one child window into the view port and takes the minimum size from that child.
 */
#include "qdrum/kit/YvViewPort.h"

YvViewPort::YvViewPort(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                       unsigned long style)
    : GvControl(id, parent, owner, rect, style) {}

GvWindow* YvViewPort::viewWindow() const {
  for (GvWindow* child : children())
    if (child->isValid()) return child;
  return nullptr;
}

GvSize YvViewPort::contentMinimumSize() const {
  const GvWindow* shown = viewWindow();
  // With nothing to show, the minimum is a default GvSize.
  return shown ? shown->minimumSize() : GvSize{};
}

GvWindow& YvViewPort::moveSizeTo(const GvRectangle& rect) {
  GvControl::moveSizeTo(rect);
  layout();
  return *this;
}

void YvViewPort::layout() {
  GvWindow* shown = viewWindow();
  if (!shown) return;
  // Each direction is decided by itself: a view port of 100x80 with a window whose minimum is
  // 150x60 sizes that window to 150x80.
  shown->moveSizeTo(GvRectangle(GvPoint{0, 0}, size().maximum(shown->minimumSize())));
}
