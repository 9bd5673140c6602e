/*
 * Passes a spinEnded event to its virtual method and copies the result back into the event.
 */
#include "qdrum/gavel/GvSpinHandler.h"

bool GvSpinHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() != GvEventId::spinEnded) return false;
  GvControlEvent controlEvent(event);
  bool handled = spinEnded(controlEvent);
  event.setResult(controlEvent.result());
  return handled;
}
