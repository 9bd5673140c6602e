/*
 * Carries a child column's rename or removal through a foreign-key definition, pair by pair, down
 * to the candidate list and the chosen column. Lists are changed only through changeCandidates, so
 * other copies of the definition keep the names they had.
 */
#include "qdrum/key_pages/ZEMGConstraint.h"

const ZEMGColumnList& ZEMGRefKeys_MatchCols::candidates() const {
  static const ZEMGColumnList none(0);
  return candidates_ ? *candidates_ : none;
}

ZEMGColumnList& ZEMGRefKeys_MatchCols::changeCandidates() {
  // A use count of 2 means another pair would see the change, so this one moves to its own copy
  // first.
  if (!candidates_ || candidates_.use_count() > 1)
    candidates_ = std::make_shared<ZEMGColumnList>(candidates());
  return *candidates_;
}

void ZEMGRefKeys_MatchCols::replaceColumnName(const GvString& oldName, const GvString& newName) {
  // A list without the name stays shared.
  if (candidates().contains(oldName))
    for (GvString& candidate : changeCandidates())
      if (candidate == oldName) candidate = newName;
  if (childColumnName == oldName) childColumnName = newName;
}

void ZEMGRefKeys_MatchCols::removeColumnName(const GvString& name) {
  if (candidates().contains(name)) {
    ZEMGColumnList& list = changeCandidates();
    // Looking the name up again after each removal also takes out duplicates; position 0 means
    // none is left.
    for (std::size_t position = list.positionOf(name); position != 0; position = list.positionOf(name))
      list.removeAtPosition(position);
  }
  if (childColumnName == name) childColumnName = GvString();
}

void ZEMGConstraint::replaceColumnName(const GvString& oldName, const GvString& newName) {
  for (ZEMGRefKeys_MatchCols& pair : columnPairs) pair.replaceColumnName(oldName, newName);
}

void ZEMGConstraint::removeColumnName(const GvString& name) {
  for (ZEMGRefKeys_MatchCols& pair : columnPairs) pair.removeColumnName(name);
}
