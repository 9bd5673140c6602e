/*
 * Passes events with the id searchResultsId to getRepSearchResults and declines all others.
 */
#include "qdrum/kit/YvSearchResultsHandler.h"

bool YvSearchResultsHandler::dispatchHandlerEvent(GvEvent& event) {
  if (event.eventId() != searchResultsId) return false;
  return getRepSearchResults(event);
}
