/*
 * Passes selected and enter events to the matching virtual method, then copies the control event's
 * result back into the event.
 */
#include "qdrum/gavel/GvSelectHandler.h"

bool GvSelectHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() != GvEventId::selected && event.eventId() != GvEventId::enter) return false;
  GvControlEvent controlEvent(event);
  bool handled = event.eventId() == GvEventId::selected ? selected(controlEvent) : enter(controlEvent);
  event.setResult(controlEvent.result());
  return handled;
}
