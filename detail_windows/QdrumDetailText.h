#pragma once
// Reading numbers from the panels' entry fields as the person typed them: the leading decimal digits
// (after leading blanks), 0 when there are none, kept at `highest`.

#include "qdrum/gavel/GvString.h"

namespace QdrumDetailText {
inline long leadingNumber(const GvString& text, long highest) {
  long value = 0;
  std::size_t i = 0;
  while (i < text.length() && text[i] == ' ') ++i;
  for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value >= highest) return highest;
  }
  return value;
}
}  // namespace QdrumDetailText
