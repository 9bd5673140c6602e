#pragma once
// What the column pages share: the dialog units the pages that convert them use, and reading a number
// from the start of a field's text.

#include "qdrum/gavel/GvGeometry.h"
#include "qdrum/gavel/GvString.h"

class QdrumcPageSupport {
 public:
  // Dialog units to pixels with the font "System Proportional": x times its average character width
  // / 4, y times its character height / 8; the corners are the component-wise minimum and maximum.
  static GvRectangle mapDialogRect(const GvRectangle& dialogRect);

  // The decimal number the text begins with (0 when it begins with none), at most the largest 32-bit
  // number.
  static int leadingNumber(const GvString& text);
};
