/*
 * Hands help events to help() directly, so a result set there needs no copying.
 */
#include "qdrum/gavel/GvHelpHandler.h"

bool GvHelpHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() != GvEventId::help) return false;
  return help(event);
}
