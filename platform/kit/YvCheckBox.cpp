/*
 * Keeps a checked flag that select() sets silently and userClick() toggles with a notification.
 */
#include "qdrum/kit/YvCheckBox.h"

#include "qdrum/gavel/GvApplication.h"

YvCheckBox::YvCheckBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                       unsigned long style)
    : GvControl(id, parent, owner, rect, style) {
  enableTabStop();
}

YvCheckBox& YvCheckBox::select(bool selected) {
  selected_ = selected;
  return *this;
}

bool YvCheckBox::userClick() {
  GvDispatchScope keepAlive;
  if (!userFocus()) return false;
  // Flipped before the notification, so a handler already reads the new state; a refused focus
  // leaves it untouched.
  selected_ = !selected_;
  notify(GvEventId::selected);
  return true;
}

GvSize YvCheckBox::contentMinimumSize() const {
  GvFont metrics = font();
  // With text 60 wide, characters 16 high and 7 wide on average, the result is 83 by 20.
  return {metrics.textWidth(text()) + metrics.characterHeight() + metrics.averageCharacterWidth(),
          metrics.characterHeight() + 4};
}

std::string YvCheckBox::stateText() const {
  return selected_ ? " checked" : " unchecked";
}
