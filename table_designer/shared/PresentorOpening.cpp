/*
 * Finds an open window by an object's repository key, and feeds family, release and work area from
 * its version string to the physical-design system.
 */
#include "qdrum/table_designer/shared/PresentorOpening.h"

#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/presentation/YvFrameDirectory.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/repository/YvVersionString.h"

namespace qdr {
namespace {
// The frame directory restores and activates a window it brings forward.
constexpr int bringForwardMode = 8;
}  // namespace

bool PresentorOpening::bringForward(YvHalvernObject* model) {
  return YvFrameDirectory::current().showExistingWindow(model->getRepositoryKey().getKey(),
                                                        bringForwardMode) != 0;
}

// `object` must not be null, as it is used untested; `QdrumiPresentor::open` tests it before
// calling.
void PresentorOpening::initializeSystemFrom(YvHalvernObject* object) {
  YvVersionString version(object->getRepositoryKey().getVersionString());
  ZEMPDDSystem::initialize(version.family(), version.release(), version.workarea());
}
}  // namespace qdr
