#pragma once
// Dialog units of the pages and panels laid out in them: measured with the system's proportional font
// at its default size, whatever font the page shows, so that a layout does not move with the font.

#include "qdrum/gavel/GvGeometry.h"

namespace qdr::DialogUnits {
// x times the average character width / 4, y times the character height / 8, remainders dropped; the
// rectangle spanned by the two converted corners.
GvRectangle toPixels(const GvRectangle& dialogRect);
}  // namespace qdr::DialogUnits
