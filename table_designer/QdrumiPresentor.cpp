/*
 * Opens the index window for a repository index, or for a new one when there is no model. open()
 * first sets the system version, the index and the database version, because the window is given
 * this presentor to work from. The handle it stores lets getWindowForNewObject() find the window
 * later.
 */
#include "table_designer/QdrumiPresentor.h"

#include "gavel/GvTrace.h"
#include "kit/YvFrameDirectory.h"
#include "model/ZEMIndex.h"
#include "model/ZEMPDDSystem.h"
#include "model/ZEMRDBSystem.h"
#include "repository/YvRTRDIndex.h"
#include "repository/YvVersionString.h"
#include "services/QdruminwWin.h"

namespace {
constexpr int bringForwardMode = 8;

void initializeSystemFrom(YvHalvernObject* object) {
  YvVersionString version(object->getRepositoryKey().getVersionString());
  ZEMPDDSystem::initialize(version.family(), version.release(), version.workarea());
}
}  // namespace

QdrumiPresentor::QdrumiPresentor(void* model, GvBoolean, int releaseCode) : QdrurWa(model, releaseCode) {
  QDR_TRACE("QdrumiPresentor::QdrumiPresentor(void*,GvBoolean,int)");
}

QdrumiPresentor::QdrumiPresentor(GvBoolean, int releaseCode) : QdrurWa(releaseCode) {
  QDR_TRACE("QdrumiPresentor::QdrumiPresentor(GvBoolean,int)");
}

QdrumiPresentor::~QdrumiPresentor() {
  QDR_TRACE("QdrumiPresentor::~QdrumiPresentor()");
}

GvBoolean QdrumiPresentor::open() {
  QDR_TRACE("QdrumiPresentor::open()");
  bool broughtForward = false;
  if (YvHalvernObject* model = getModel()) {
    broughtForward = YvFrameDirectory::current().showExistingWindow(model->getRepositoryKey().getKey(),
                                                                    bringForwardMode) != 0;
    initializeSystemFrom(model);
    // The presentor owns the index and modelObject only points to it; another open() with a model
    // deletes the earlier index.
    index_ = std::make_unique<ZEMIndex>(static_cast<YvRTRDIndex*>(model), 1);
    modelObject = index_.get();
    rdbVersion = index_->get_RDBSystem().get_Version();
  } else {
    modelObject = nullptr;
    // A new index has no version of its own, so the system's comes from the parent, if there is
    // one.
    if (YvHalvernObject* parent = parentModel()) initializeSystemFrom(parent);
  }
  // The stored window handle stays unchanged on this path.
  if (broughtForward) return true;
  QdruminwWin* window = QdruminwWin::invoke(nullptr, this);
  window->setPtrPresentor(this);
  openedWindowHandle = window->handle();
  return true;
}

GvWindow* QdrumiPresentor::getWindowForNewObject() {
  return GvWindow::windowWithHandle(openedWindowHandle);
}
