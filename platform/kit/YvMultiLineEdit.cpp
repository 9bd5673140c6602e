/*
 * Extends the base edit control with the multi-line text limit and a tab stop, lets newlines past
 * its character check, and asks for 20 average characters by three lines, plus 8 each way.
 */
#include "qdrum/kit/YvMultiLineEdit.h"

YvMultiLineEdit::YvMultiLineEdit(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                                 unsigned long style)
    : GvEditControl(id, parent, owner, rect, style, defaultLimit) {
  enableTabStop();
}

bool YvMultiLineEdit::acceptsCharacter(char32_t character) const {
  return character == '\n' || GvEditControl::acceptsCharacter(character);
}

GvSize YvMultiLineEdit::contentMinimumSize() const {
  GvFont metrics = font();
  return {20 * metrics.averageCharacterWidth() + 8, 3 * metrics.characterHeight() + 8};
}
