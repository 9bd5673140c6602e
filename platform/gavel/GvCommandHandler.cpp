/*
 * Sends commands and system commands to separate virtuals and answers false for other events.
 */
#include "qdrum/gavel/GvCommandHandler.h"

bool GvCommandHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() != GvEventId::command && event.eventId() != GvEventId::systemCommand) return false;
  GvCommandEvent commandEvent(event);
  bool handled = event.eventId() == GvEventId::command ? command(commandEvent) : systemCommand(commandEvent);
  // The virtual works on commandEvent, a separate object, so its result is copied back.
  event.setResult(commandEvent.result());
  return handled;
}
