/*
 * Offers typed characters to characterKeyPress() as a copied event, then carries its result back.
 */
#include "qdrum/gavel/GvKeyboardHandler.h"

bool GvKeyboardHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() != GvEventId::character) return false;
  GvKeyboardEvent keyEvent(event);
  bool handled = characterKeyPress(keyEvent);
  event.setResult(keyEvent.result());
  return handled;
}
