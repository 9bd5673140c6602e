#pragma once
// The placeholder name under which a key page queues the actions of a key the model does not hold yet:
// the key's name, numbered ("NAME#2", "NAME#3", ...) while a key of the page or a queued action holds
// it already, so that the save finds each key's own object again.

#include <functional>

#include "qdrum/framework/ZEMGActionList.h"
#include "qdrum/gavel/GvString.h"

namespace qdr {
class KeyPlaceholder {
 public:
  // `heldByKey` tells whether a key the page lists holds the candidate already.
  static GvString unique(const GvString& name, const ZEMGActionList& actions,
                         const std::function<bool(const GvString& candidate)>& heldByKey);
};
}  // namespace qdr
