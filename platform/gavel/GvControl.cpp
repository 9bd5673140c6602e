/*
 * Decides when a control takes the person's input, moves the focus and routes notifications.
 * notify sends an event to the control itself; an unanswered one arrives in defaultProcedure,
 * which passes the ids listed in isNotification to the owner and leaves the others to GvWindow.
 */
#include "qdrum/gavel/GvControl.h"

#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvFocusHandler.h"
#include "qdrum/gavel/GvSpinHandler.h"

GvControl::GvControl(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                     unsigned long style)
    : GvWindow(id, parent, owner), style_(style) {
  moveSizeTo(rect);
}

bool GvControl::takesInput() const {
  return isValid() && isShowing() && isEnabledInTree();
}

bool GvControl::userFocus() {
  if (!takesInput()) return false;
  GvWindow* previous = focusWindow();
  if (previous == this) return true;
  GvDispatchScope keepAlive;
  setFocus();
  if (previous && previous->isValid())
    previous->sendEvent(GvEventId::lostFocus, static_cast<GvParam>(previous->id()), gvParam(previous));
  // The lostFocus handler may have hidden or disabled this control, so it is asked again before
  // gotFocus is sent, and once more afterwards for the answer.
  if (!takesInput()) return false;
  notify(GvEventId::gotFocus);
  return takesInput();
}

GvControl& GvControl::setMinimumSize(GvSize size) {
  // A flag marks a set minimum, since no size value, not even (0, 0), can stand for "not set".
  minimumSizeSet_ = true;
  GvWindow::setMinimumSize(size);
  return *this;
}

GvSize GvControl::minimumSize() const {
  return minimumSizeSet_ ? GvWindow::minimumSize() : contentMinimumSize();
}

GvControl& GvControl::enableTabStop(bool on) {
  tabStop_ = on;
  return *this;
}

bool GvControl::isNotification(unsigned long eventId) {
  // An id missing from this list goes to GvWindow's default handling when unanswered, not to
  // passToOwner.
  switch (eventId) {
    case GvEventId::command:
    case GvEventId::editChange:
    case GvEventId::selected:
    case GvEventId::enter:
    case GvEventId::cnrEnter:
    case GvEventId::cnrCursored:
    case GvEventId::gotFocus:
    case GvEventId::lostFocus:
    case GvEventId::spinEnded:
      return true;
    default:
      return false;
  }
}

bool GvControl::notify(unsigned long eventId) {
  return notify(eventId, gvParam(this));
}

bool GvControl::notify(unsigned long eventId, GvParam detail) {
  GvEvent event(eventId, static_cast<GvParam>(id()), detail);
  return sendEvent(event);
}

bool GvControl::defaultProcedure(GvEvent& event) {
  if (isNotification(event.eventId())) return passToOwner(event);
  return GvWindow::defaultProcedure(event);
}

std::string GvControl::quoted(const GvString& text) {
  return "\"" + text.str() + "\"";
}
