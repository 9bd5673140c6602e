/*
 * Keeps a process-wide list of adviser starts and at most one pending failure. record runs the
 * pending failure first; if that throws, the start never reaches the list.
 */
#include "qdrum/services/ZemgTypedAdviser.h"

#include "qdrum/gavel/GvReset.h"

namespace {
std::vector<ZemgAdviserJournal::Start>& startList() {
  static std::vector<ZemgAdviserJournal::Start> starts;
  return starts;
}
std::function<void()>& pendingFailure() {
  static std::function<void()> failure;
  return failure;
}
}  // namespace

void ZemgAdviserJournal::record(GvWindow* owner, const void* object, ZEMRuleTypeEnum rule) {
  if (auto failure = std::move(pendingFailure())) {
    // Cleared before the call because a throw would skip anything after it; the failure thus
    // strikes one start only.
    pendingFailure() = nullptr;
    failure();
  }
  startList().push_back({owner ? owner->handle() : 0, object, rule});
}

const std::vector<ZemgAdviserJournal::Start>& ZemgAdviserJournal::starts() {
  return startList();
}

void ZemgAdviserJournal::failNextStart(std::function<void()> failure) {
  pendingFailure() = std::move(failure);
}

void ZemgAdviserJournal::reset() {
  startList().clear();
  pendingFailure() = nullptr;
}

namespace {
const GvReset::Registration registration(&ZemgAdviserJournal::reset);
}  // namespace
