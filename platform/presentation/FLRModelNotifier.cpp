/*
 * Shares one counted notifier per object identifier and keeps a journal of deletions. Both live in
 * one static state that reset clears.
 */
#include "qdrum/presentation/FLRModelNotifier.h"

#include <memory>

#include "qdrum/gavel/GvReset.h"

namespace {
struct Notifiers {
  std::map<GvString, std::unique_ptr<FLRModelNotifier>> byId;
  std::vector<GvString> deleted;
};
Notifiers& notifiers() {
  static Notifiers state;
  return state;
}
}  // namespace

FLRModelNotifier* FLRModelNotifier::getNotifierFor(const YvObjectId& id) {
  auto& slot = notifiers().byId[id.asString()];
  if (!slot) slot.reset(new FLRModelNotifier(id));
  // Counts repeated requests too: two requests for one identifier return the same pointer and need
  // two releases.
  ++slot->requests_;
  return slot.get();
}

void FLRModelNotifier::releaseNotifierFor(const YvObjectId& id) {
  auto found = notifiers().byId.find(id.asString());
  if (found == notifiers().byId.end()) return;
  // The last release destroys the notifier, so pointers to it are invalid afterwards. Releasing an
  // unknown identifier does nothing.
  if (--found->second->requests_ <= 0) notifiers().byId.erase(found);
}

void FLRModelNotifier::deleteObject(const YvObjectId& id) {
  // Records the identifier passed in, not id_; repeated reports are kept as separate entries.
  notifiers().deleted.push_back(id.asString());
}

const std::vector<GvString>& FLRModelNotifier::deletedObjects() {
  return notifiers().deleted;
}

int FLRModelNotifier::unreleasedRequests() {
  int requests = 0;
  for (const auto& [id, notifier] : notifiers().byId) requests += notifier->requests_;
  return requests;
}

void FLRModelNotifier::reset() {
  notifiers().byId.clear();
  notifiers().deleted.clear();
}

namespace {
const GvReset::Registration registration(&FLRModelNotifier::reset);
}  // namespace
