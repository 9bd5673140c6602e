/*
 * Sizes a group box from its own text: the text's width plus two average characters, by two
 * character heights.
 */
#include "qdrum/kit/YvGroupBox.h"

YvGroupBox::YvGroupBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                       unsigned long style)
    : GvControl(id, parent, owner, rect, style) {}

GvSize YvGroupBox::contentMinimumSize() const {
  GvFont metrics = font();
  return {metrics.textWidth(text()) + 2 * metrics.averageCharacterWidth(), 2 * metrics.characterHeight()};
}
