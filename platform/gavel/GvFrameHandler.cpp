/*
 * Sorts the close, activate and deactivate events to their methods, using a copy whose result is
 * carried back.
 */
#include "qdrum/gavel/GvFrameHandler.h"

bool GvFrameHandler::dispatchHandlerEvent(GvEvent& event) {
  GvFrameEvent frameEvent(event);
  bool handled = false;
  switch (event.eventId()) {
    case GvEventId::close:
      handled = closed(frameEvent);
      break;
    case GvEventId::activate:
      handled = activated(frameEvent);
      break;
    case GvEventId::deactivate:
      handled = deactivated(frameEvent);
      break;
    default:
      // Returns early so that the result of an unrelated event stays untouched.
      return false;
  }
  event.setResult(frameEvent.result());
  return handled;
}
