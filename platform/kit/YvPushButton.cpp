/*
 * Turns a person's click into a command event, once the button has taken the focus, and sizes the
 * button from its text and font.
 */
#include "qdrum/kit/YvPushButton.h"

#include "qdrum/gavel/GvApplication.h"

YvPushButton::YvPushButton(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                           unsigned long style)
    : GvControl(id, parent, owner, rect, style) {
  enableTabStop();
}

bool YvPushButton::userClick() {
  GvDispatchScope keepAlive;
  // When the focus is refused, no command goes out and the caller gets false.
  if (!userFocus()) return false;
  notify(GvEventId::command, static_cast<GvParam>(GvCommandEvent::Source::pushButton));
  return true;
}

GvSize YvPushButton::contentMinimumSize() const {
  GvFont metrics = font();
  return {metrics.textWidth(text()) + 4 * metrics.averageCharacterWidth(), metrics.characterHeight() + 10};
}
