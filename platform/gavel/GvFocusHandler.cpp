/*
 * Routes the two focus events to their own methods and leaves other events alone. Each method
 * works on a copy, so its result is copied back.
 */
#include "qdrum/gavel/GvFocusHandler.h"

bool GvFocusHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() != GvEventId::gotFocus && event.eventId() != GvEventId::lostFocus) return false;
  GvControlEvent controlEvent(event);
  bool handled = event.eventId() == GvEventId::gotFocus ? gotFocus(controlEvent) : lostFocus(controlEvent);
  event.setResult(controlEvent.result());
  return handled;
}
