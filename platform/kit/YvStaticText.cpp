/*
 * Holds a label's required mark and text limit. The limit only affects the minimum size; the mark
 * only shows up in the state text here.
 */
#include "qdrum/kit/YvStaticText.h"

#include <algorithm>

YvStaticText::YvStaticText(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                           unsigned long style)
    : GvControl(id, parent, owner, rect, style) {}

YvStaticText& YvStaticText::setRequired(bool required) {
  required_ = required;
  return *this;
}

YvStaticText& YvStaticText::setLimit(std::size_t characters) {
  limit_ = characters;
  return *this;
}

GvSize YvStaticText::contentMinimumSize() const {
  GvFont metrics = font();
  // The longer of the two counts, not their sum: with a limit of 20, a text of 5 characters gets
  // room for 20 and one of 25 gets room for 25.
  long characters = static_cast<long>(std::max(text().characterCount(), limit_));
  return {characters * metrics.averageCharacterWidth(), metrics.characterHeight()};
}

std::string YvStaticText::stateText() const {
  return required_ ? " required" : "";
}
