/*
 * Forwards four standard requests to the relay target and reports them as handled, even when the
 * target is null. Only the two checks copy an answer back, which is 0 without a target.
 */
#include "qdrum/table_designer/shared/StandardRelay.h"

#include "qdrum/table_designer/shared/Relay.h"

namespace qdr {
bool StandardRelay::setControls(GvEvent& event) {
  Relay::relay(relayTarget(), event);
  return true;
}

bool StandardRelay::queryControls(GvEvent& event) {
  Relay::relay(relayTarget(), event);
  return true;
}

bool StandardRelay::requiredControls(GvEvent& event) {
  event.setResult(Relay::relay(relayTarget(), event));
  return true;
}

bool StandardRelay::validateControls(GvEvent& event) {
  event.setResult(Relay::relay(relayTarget(), event));
  return true;
}
}  // namespace qdr
