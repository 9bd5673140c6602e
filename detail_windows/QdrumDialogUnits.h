#pragma once
// Dialog units of the panels laid out in them: measured with the system's proportional font at its
// default size, whatever font the panel shows, so that a layout does not move with the font.

#include "qdrum/gavel/GvFont.h"
#include "qdrum/gavel/GvGeometry.h"

namespace QdrumDialogUnits {
// x times the average character width / 4, y times the character height / 8, remainders dropped; the
// rectangle spanned by the two converted corners.
inline GvRectangle toPixels(const GvRectangle& dialogRect) {
  GvFont font("System Proportional", 0, false, false, nullptr);
  auto x = [&](long units) { return units * font.averageCharacterWidth() / 4; };
  auto y = [&](long units) { return units * font.characterHeight() / 8; };
  long x1 = x(dialogRect.left()), x2 = x(dialogRect.right());
  long y1 = y(dialogRect.bottom()), y2 = y(dialogRect.top());
  return GvRectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}
}  // namespace QdrumDialogUnits
