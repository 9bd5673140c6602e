/*
 * Logs insertions as parent and object pairs, in call order, in one process-wide list until reset
 * empties it. The pointers are stored as given, with nulls and repeated pairs kept.
 */
#include "qdrum/presentation/WFIconicList.h"

#include "qdrum/gavel/GvReset.h"

namespace {
std::vector<std::pair<YvHalvernObject*, YvHalvernObject*>>& log() {
  static std::vector<std::pair<YvHalvernObject*, YvHalvernObject*>> insertions;
  return insertions;
}
}  // namespace

void WFIconicList::insert(YvHalvernObject* parent, YvHalvernObject* object) {
  log().emplace_back(parent, object);
}

const std::vector<std::pair<YvHalvernObject*, YvHalvernObject*>>& WFIconicList::insertions() {
  return log();
}

void WFIconicList::reset() {
  log().clear();
}

namespace {
const GvReset::Registration registration(&WFIconicList::reset);
}  // namespace
