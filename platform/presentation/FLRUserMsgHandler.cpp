/*
 * Routes the modelObjectDeleted event to modelDeleted and declines every other event.
 */
#include "qdrum/presentation/FLRUserMsgHandler.h"

bool FLRUserMsgHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() != modelObjectDeleted) return false;
  return modelDeleted(event);
}
