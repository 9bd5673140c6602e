/*
 * Hands standard events to a single relay target and returns true for each of them.
 */
#include "qdrum/table_designer/shared/QdrumStandardRelay.h"

#include "qdrum/table_designer/shared/QdrumRelay.h"

bool QdrumStandardRelay::setControls(GvEvent& event) {
  QdrumRelay::relay(relayTarget(), event);
  return true;
}

bool QdrumStandardRelay::queryControls(GvEvent& event) {
  QdrumRelay::relay(relayTarget(), event);
  return true;
}

// The target's answer becomes the result because `PageCheck` reads it as the offending control's
// id, 0 meaning passed.
bool QdrumStandardRelay::requiredControls(GvEvent& event) {
  event.setResult(QdrumRelay::relay(relayTarget(), event));
  return true;
}

bool QdrumStandardRelay::validateControls(GvEvent& event) {
  event.setResult(QdrumRelay::relay(relayTarget(), event));
  return true;
}
