/*
 * Lines up the visible children at their minimum sizes. lineUp measures them, minimumSizeOf adds
 * up the room they need, and layout places them from the same measurements, so the reported
 * minimum size and the real placement agree. Changing the spacing, the orientation or the canvas's
 * own rectangle lays the children out again at once.
 */
#include "qdrum/kit/YvSetCanvas.h"

#include <algorithm>

#include "qdrum/kit/YvMultiCellCanvas.h"

YvSetCanvas::YvSetCanvas(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                         Style style)
    : GvCanvas(id, parent, owner, rect, style), spacing_(defaultSpacing()) {}

GvSize YvSetCanvas::defaultSpacing() {
  GvSize cell = YvMultiCellCanvas::defaultCell();
  return {cell.width / 2, cell.height / 2};
}

YvSetCanvas& YvSetCanvas::setSpacing(GvSize spacing) {
  spacing_ = spacing;
  layout();
  return *this;
}

YvSetCanvas& YvSetCanvas::setOrientation(Orientation orientation) {
  orientation_ = orientation;
  layout();
  return *this;
}

long YvSetCanvas::captionHeight() const {
  return text().isEmpty() ? 0 : font().characterHeight();
}

std::vector<std::pair<GvWindow*, GvSize>> YvSetCanvas::lineUp() const {
  std::vector<std::pair<GvWindow*, GvSize>> line;
  // Hidden children are left out altogether, so they leave no gap in the line.
  for (GvWindow* child : children())
    if (child->isValid() && child->isVisible()) line.emplace_back(child, child->minimumSize());
  return line;
}

// Adds sizes along the line and takes the largest across it. In a row with spacing 10x5, children
// of 40x20 and 60x30 need 10 + 50 + 70 = 130 in width and 30 + 2 * 5 = 40 in height, before the
// caption is counted.
GvSize YvSetCanvas::minimumSizeOf(const std::vector<std::pair<GvWindow*, GvSize>>& line) const {
  bool across = orientation_ == Orientation::horizontal;
  long along = across ? spacing_.width : spacing_.height;
  long thick = 0;
  for (const auto& [child, minimum] : line) {
    along += (across ? minimum.width : minimum.height) + (across ? spacing_.width : spacing_.height);
    thick = std::max(thick, across ? minimum.height : minimum.width);
  }
  thick += 2 * (across ? spacing_.height : spacing_.width);
  GvSize size = across ? GvSize{along, thick} : GvSize{thick, along};
  size.height += captionHeight();
  // A caption longer than the line widens the canvas, with the spacing kept at both its ends.
  size.width = std::max(size.width, font().textWidth(text()) + 2 * spacing_.width);
  return size;
}

GvSize YvSetCanvas::contentMinimumSize() const {
  return minimumSizeOf(lineUp());
}

GvWindow& YvSetCanvas::moveSizeTo(const GvRectangle& rect) {
  // The base class goes first, because layout reads the new size through size().
  GvCanvas::moveSizeTo(rect);
  layout();
  return *this;
}

void YvSetCanvas::layout() {
  if (!isValid()) return;
  // Each child is measured once; moving one changes no minimum size.
  std::vector<std::pair<GvWindow*, GvSize>> line = lineUp();
  // A canvas smaller than its minimum does not squeeze the children: they are placed as if it had
  // the minimum size and may reach beyond its edges.
  GvSize area = size().maximum(minimumSizeOf(line));
  bool across = orientation_ == Orientation::horizontal;
  long x = spacing_.width;
  // Heights count upwards from the bottom, so the line starts below the caption and one spacing.
  long top = area.height - captionHeight() - spacing_.height;
  for (const auto& [child, minimum] : line) {
    // Children in a row share their top edge. With spacing 10x5, height 40 and no caption, a child
    // of 40x20 gets (10, 15, 50, 35) and a following one of 60x30 gets (60, 5, 120, 35).
    child->moveSizeTo(GvRectangle(x, top - minimum.height, x + minimum.width, top));
    if (across)
      x += minimum.width + spacing_.width;
    else
      top -= minimum.height + spacing_.height;
  }
}

std::string YvSetCanvas::stateText() const {
  return " spacing=" + std::to_string(spacing_.width) + "x" + std::to_string(spacing_.height);
}
