/*
 * Converts dialog units to pixels and reads a leading number, keeping no state between calls.
 */
#include "qdrum/column_designer/QdrumcPageSupport.h"

#include <algorithm>

#include "qdrum/gavel/GvCanvas.h"
#include "qdrum/gavel/GvFont.h"

GvRectangle QdrumcPageSupport::mapDialogRect(const GvRectangle& dialogRect) {
  return GvCanvas::dialogToPixels(dialogRect, GvFont("System Proportional", 0));
}

int QdrumcPageSupport::leadingNumber(const GvString& text) {
  constexpr long long largest = 2147483647;
  long long value = 0;
  for (char c : text.str()) {
    if (c < '0' || c > '9') break;
    // Clamping at each digit keeps the next multiplication in range: 2147483648 becomes
    // 2147483647.
    value = std::min(value * 10 + (c - '0'), largest);
  }
  return static_cast<int>(value);
}
