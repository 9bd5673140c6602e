/*
 * Opens the index designer for an existing or a new index. `open` sets up the version data and the
 * model wrapper before it creates the window, which reaches them through the presentor. The window
 * is remembered by handle for `getWindowForNewObject`.
 */
#include "qdrum/table_designer/shared/QdrumiPresentor.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMIndex.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/repository/YvRTRDIndex.h"
#include "qdrum/services/QdruminwWin.h"
#include "qdrum/table_designer/shared/PresentorOpening.h"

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
    broughtForward = qdr::PresentorOpening::bringForward(model);
    qdr::PresentorOpening::initializeSystemFrom(model);
    index_ = std::make_unique<ZEMIndex>(static_cast<YvRTRDIndex*>(model), 1);
    // Only borrowed: `index_` owns the wrapper, so this pointer ends when `index_` is replaced or
    // the presentor goes.
    modelObject = index_.get();
    rdbVersion = index_->get_RDBSystem().get_Version();
  } else {
    modelObject = nullptr;
    // A new index has no version string of its own, so the parent's is used; without a parent this
    // step is skipped.
    if (YvHalvernObject* parent = parentModel()) qdr::PresentorOpening::initializeSystemFrom(parent);
  }
  // No second window is made for the index, and `openedWindowHandle` keeps its earlier value.
  if (broughtForward) return true;
  QdruminwWin* window = QdruminwWin::invoke(nullptr, this);
  window->setPtrPresentor(this);
  openedWindowHandle = window->handle();
  return true;
}

GvWindow* QdrumiPresentor::getWindowForNewObject() {
  return GvWindow::windowWithHandle(openedWindowHandle);
}
