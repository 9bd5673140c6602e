#include "presentation/FLRStatusArea.h"

#include "repository/YvHalvernObject.h"

void FLRStatusArea::setVersionText(YvHalvernObject* object) {
  versionText_ = object ? object->getRepositoryKey().getVersionString() : GvString();
}
