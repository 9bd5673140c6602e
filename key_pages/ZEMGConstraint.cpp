#include "qdrum/key_pages/ZEMGConstraint.h"

void ZEMGRefKeys_MatchCols::replaceColumnName(const GvString& oldName, const GvString& newName) {
  for (GvString& candidate : candidates)
    if (candidate == oldName) candidate = newName;
  if (childColumnName == oldName) childColumnName = newName;
}

void ZEMGRefKeys_MatchCols::removeColumnName(const GvString& name) {
  for (std::size_t position = candidates.positionOf(name); position != 0;
       position = candidates.positionOf(name))
    candidates.removeAtPosition(position);
  if (childColumnName == name) childColumnName = GvString();
}

void ZEMGConstraint::replaceColumnName(const GvString& oldName, const GvString& newName) {
  for (ZEMGRefKeys_MatchCols& pair : columnPairs) pair.replaceColumnName(oldName, newName);
}

void ZEMGConstraint::removeColumnName(const GvString& name) {
  for (ZEMGRefKeys_MatchCols& pair : columnPairs) pair.removeColumnName(name);
}
