/*
 * Passes edit changes to edit() on a copy of the event, then copies the result back.
 */
#include "qdrum/gavel/GvEditHandler.h"

bool GvEditHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() != GvEventId::editChange) return false;
  GvControlEvent controlEvent(event);
  bool handled = edit(controlEvent);
  event.setResult(controlEvent.result());
  return handled;
}
