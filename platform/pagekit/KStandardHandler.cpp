/*
 * Turns each page-protocol event into a call of the matching virtual method and passes its answer
 * on. A subclass overrides just the steps it needs.
 */
#include "qdrum/pagekit/KStandardHandler.h"

bool KStandardHandler::dispatchHandlerEvent(GvEvent& event) {
  switch (event.eventId()) {
    case KStandardEventId::setControls:
      return setControls(event);
    case KStandardEventId::setDefaults:
      return setDefaults(event);
    case KStandardEventId::getData:
      return getData(event);
    case KStandardEventId::setData:
      return setData(event);
    case KStandardEventId::queryControls:
      return queryControls(event);
    case KStandardEventId::requiredControls:
      return requiredControls(event);
    case KStandardEventId::validateControls:
      return validateControls(event);
    case KStandardEventId::actionComplete:
      return actionComplete(event);
    case KStandardEventId::clearControls:
      return clearControls(event);
    default:
      // Events outside the protocol are answered like a step that is not overridden: false.
      return false;
  }
}
