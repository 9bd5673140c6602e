/*
 * Tries the plain name first, then counts up from 2 until neither a listed key nor a queued action
 * has it: with PK1 and PK1#2 taken, PK1 becomes PK1#3.
 */
#include "qdrum/key_pages/KeyPlaceholder.h"

#include <algorithm>

namespace qdr {
GvString KeyPlaceholder::unique(const GvString& name, const ZEMGActionList& actions,
                                const std::function<bool(const GvString& candidate)>& heldByKey) {
  auto taken = [&](const GvString& candidate) {
    return heldByKey(candidate) || std::any_of(actions.begin(), actions.end(), [&](const auto& action) {
             return action->get_PlaceHolderName() == candidate;
           });
  };
  GvString candidate = name;
  for (long long n = 2; taken(candidate); ++n) candidate = name + "#" + GvString::number(n);
  return candidate;
}
}  // namespace qdr
