#pragma once
// Passing an event on unchanged (same id, same parameters) to other windows: the notebooks' relay loops
// and the frames' relays to their notebook. A target without a window is skipped.

#include <vector>

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvNotebook.h"

class GvWindow;

namespace qdr {
class Relay {
 public:
  // Sends a copy of `event` to `target`; answers the target's result (0 when there is no target).
  static GvParam relay(GvWindow* target, const GvEvent& event);
  // To every page that has a window, in notebook order; the answers are dropped.
  static void toAllPages(const GvNotebook& notebook, const GvEvent& event);
  // To the listed pages that have a window, in the order given; the answers are dropped.
  static void toPages(const GvNotebook& notebook, const GvEvent& event,
                      const std::vector<GvPageHandle>& pages);
  // The save relay: page by page until one answers non-zero; that answer becomes `event`'s result.
  static void saveToPages(const GvNotebook& notebook, GvEvent& event);
};
}  // namespace qdr
