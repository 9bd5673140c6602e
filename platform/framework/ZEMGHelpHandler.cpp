/*
 * Passes a help event to zemgHelp and returns its answer; other events get false.
 */
#include "qdrum/framework/ZEMGHelpHandler.h"

bool ZEMGHelpHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() != GvEventId::help) return false;
  return zemgHelp(event);
}
