#include "kit/YvEntryField.h"

YvEntryField::YvEntryField(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                           unsigned long style)
    : GvEditControl(id, parent, owner, rect, style, defaultLimit) {
  enableTabStop();
}

YvEntryField& YvEntryField::setContentCheck(ContentCheck check) {
  check_ = std::move(check);
  return *this;
}

GvSize YvEntryField::contentMinimumSize() const {
  GvFont metrics = font();
  return {10 * metrics.averageCharacterWidth() + 8, metrics.characterHeight() + 8};
}
