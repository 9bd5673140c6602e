/*
 * Follows chained renames: a pending A to B becomes A to C when B is renamed to C.
 */
#include "qdrum/framework/ZEMGAction.h"

void ZEMGAction::renameColumns(GvString oldName, GvString newName) {
  if (renameFlag_ && newName_ == oldName) newName_ = newName;
}
