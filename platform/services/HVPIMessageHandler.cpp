/*
 * Passes events from userBase up to, but not including, userBase + 0x400 to userMessage; others
 * stay unhandled.
 */
#include "qdrum/services/HVPIMessageHandler.h"

bool HVPIMessageHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() < GvEventId::userBase || event.eventId() >= GvEventId::userBase + 0x400) return false;
  return userMessage(event);
}
