/*
 * Converts dialog units to pixels and works out how much room the valid children need.
 */
#include "qdrum/gavel/GvCanvas.h"

#include <algorithm>

GvCanvas::GvCanvas(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect, Style style)
    : GvControl(id, parent, owner, rect, style) {}

GvRectangle GvCanvas::mapDialogRect(const GvRectangle& dialogRect) {
  return dialogToPixels(dialogRect, font());
}

GvRectangle GvCanvas::dialogToPixels(const GvRectangle& dialogRect, const GvFont& metrics) {
  // Multiplying before dividing keeps the fraction until the end: 10 units at an average width of
  // 6 give 60 / 4 = 15, not 2 * 6 = 12.
  auto x = [&](long value) { return value * metrics.averageCharacterWidth() / 4; };
  auto y = [&](long value) { return value * metrics.characterHeight() / 8; };
  long x1 = x(dialogRect.left()), x2 = x(dialogRect.right());
  long y1 = y(dialogRect.bottom()), y2 = y(dialogRect.top());
  return GvRectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

GvSize GvCanvas::contentMinimumSize() const {
  GvSize size;
  for (const GvWindow* child : children()) {
    if (!child->isValid()) continue;
    GvRectangle r = child->rect();
    // The far corner counts, not the child's width: a child from x 10 to 60 needs 60.
    size = size.maximum({r.right(), r.top()});
  }
  return size;
}
