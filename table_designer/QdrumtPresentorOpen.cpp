// The table presentor's open, which calls up the table window and so lies with it; the rest of the
// presentor is page data and lies below the pages.

#include "qdrum/table_designer/shared/QdrumtPresentor.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/table_designer/QdrumtnwWin.h"
#include "qdrum/table_designer/shared/PresentorOpening.h"

GvBoolean QdrumtPresentor::open() {
  QDR_TRACE("QdrumtPresentor::open()");
  bool broughtForward = false;
  if (YvHalvernObject* model = getModel()) {
    broughtForward = qdr::PresentorOpening::bringForward(model);
    qdr::PresentorOpening::initializeSystemFrom(model);
    unclaimedTable_ = std::make_unique<ZEMTable>(static_cast<YvRTRDTable*>(model), 1);
    modelObject = unclaimedTable_.get();
    rdbVersion = unclaimedTable_->get_RDBSystem().get_Version();
    checkTableComplete();
  } else {
    modelObject = nullptr;
    if (YvHalvernObject* parent = parentModel()) qdr::PresentorOpening::initializeSystemFrom(parent);
  }
  if (broughtForward) return true;
  GvWindow* window = QdrumtnwWin::invoke(nullptr, this);
  if (auto* frame = dynamic_cast<QdrumtnwWin*>(window)) frame->setPtrPresentor(this);
  openedWindowHandle = window ? window->handle() : 0;
  return true;
}
