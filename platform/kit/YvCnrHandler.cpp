/*
 * Sorts events by id into two typed virtual calls and declines the rest.
 */
#include "qdrum/kit/YvCnrHandler.h"

bool YvCnrHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() == GvEventId::cnrEnter) {
    GvCnrEnterEvent enterEvent(event);
    bool handled = enter(enterEvent);
    // Copies the answer to the event the sender reads, whether handled or not.
    event.setResult(enterEvent.result());
    return handled;
  }
  if (event.eventId() != GvEventId::cnrCursored) return false;
  GvCnrEmphasisEvent emphasisEvent(event);
  bool handled = cursoredChanged(emphasisEvent);
  event.setResult(emphasisEvent.result());
  return handled;
}
