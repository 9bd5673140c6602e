/*
 * Converts a dialog-unit rectangle to pixels with one fixed font, so no window is needed.
 */
#include "qdrum/table_designer/shared/DialogUnits.h"

#include "qdrum/gavel/GvCanvas.h"
#include "qdrum/gavel/GvFont.h"

namespace qdr::DialogUnits {
GvRectangle toPixels(const GvRectangle& dialogRect) {
  return GvCanvas::dialogToPixels(dialogRect, GvFont("System Proportional", 0));
}
}  // namespace qdr::DialogUnits
