/*
 * Re-sends an event as a fresh copy to one window or to a notebook's pages. The single-window
 * relay does the sending, and the page loops leave pages without a window to its null check. Only
 * the save loop reads the answers.
 */
#include "qdrum/table_designer/shared/Relay.h"

#include "qdrum/gavel/GvWindow.h"

namespace qdr {
GvParam Relay::relay(GvWindow* target, const GvEvent& event) {
  if (!target) return 0;
  GvEvent passed(event.eventId(), event.parameter1(), event.parameter2());
  target->sendEvent(passed);
  return passed.result();
}

void Relay::toAllPages(const GvNotebook& notebook, const GvEvent& event) {
  for (GvPageHandle page : notebook.pages()) relay(notebook.window(page), event);
}

void Relay::toPages(const GvNotebook& notebook, const GvEvent& event,
                    const std::vector<GvPageHandle>& pages) {
  for (GvPageHandle page : pages) {
    if (page) relay(notebook.window(page), event);
  }
}

void Relay::saveToPages(const GvNotebook& notebook, GvEvent& event) {
  for (GvPageHandle page : notebook.pages()) {
    GvParam answer = relay(notebook.window(page), event);
    // Pages after the first non-zero answer do not get the event; when all answer 0, `event` keeps
    // the result it came with.
    if (answer != 0) {
      event.setResult(answer);
      return;
    }
  }
}
}  // namespace qdr
