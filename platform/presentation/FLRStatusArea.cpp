/*
 * Takes the version text from an object's repository key; null empties it.
 */
#include "qdrum/presentation/FLRStatusArea.h"

#include "qdrum/repository/YvHalvernObject.h"

void FLRStatusArea::setVersionText(YvHalvernObject* object) {
  versionText_ = object ? object->getRepositoryKey().getVersionString() : GvString();
}
