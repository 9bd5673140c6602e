/*
 * Edits a limit value on a private copy of the page data; the panel changes the shared object only
 * in setData. Data flows from the shared object into the copy (getData), to the controls
 * (setControls), back into the copy (queryControls) and at last into the shared object (setData),
 * so setData stores edits only after queryControls has collected them.
 */
#include "qdrum/detail_windows/QdrumtxrPnl.h"

#include "qdrum/detail_windows/PanelFrame.h"
#include "qdrum/gavel/GvLockGuard.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMKeyRange.h"
#include "qdrum/pagekit/KDobManager.h"
#include "qdrum/pagekit/KValidator.h"
#include "qdrum/table_designer/shared/DialogUnits.h"
#include "qdrum/table_designer/shared/KActionHandler.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/Qdrumtda.h"

namespace {
constexpr long waitWithoutLimit = -1;

// The low half of the first parameter names a control; 0 addresses all of them, as the events sent
// in invoke do.
bool names(const GvEvent& event, unsigned long control) {
  unsigned short named = event.parameter1Low();
  return named == 0 || named == control;
}

// Answers a reference to the manager's own object, not a copy, so a caller must hold the lock for
// Qdrumtda::factory while using it.
Qdrumtda& sharedData() {
  return static_cast<Qdrumtda&>(KDobManager::globalManager().dataObject(Qdrumtda::factory));
}
}  // namespace

// The private copy is filled from the key range at the end; without a range it keeps its initial
// state. The controls show none of this until a setControls event.
QdrumtxrPnl::QdrumtxrPnl(GvWindow* parent, GvWindow* owner, GvCanvas::Style style, GvWindow* invoker,
                         void* data)
    : GvCanvas(panelId, parent, owner, GvRectangle(), style),
      invokerHandle_(invoker ? invoker->handle() : 0),
      range_(static_cast<ZEMKeyRange*>(data)),
      columnLabel_(QDRUMTXR_TEXT_COLUMN, this, this, mapDialogRect(GvRectangle(6, 7, 75, 15))),
      ownData_(std::make_unique<Qdrumtda>()),
      limitEntry_(QDRUMTXR_ENTRY_LIMIT, this, this, mapDialogRect(GvRectangle(92, 7, 158, 15))) {
  QDR_TRACE("QdrumtxrPnl::QdrumtxrPnl(GvWindow*,GvWindow*,GvCanvas::Style,GvWindow*,void*)");
  KStandardHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  sizeTo(mapDialogRect(GvRectangle(0, 0, 170, 20)).size());
  setupControls();
  if (!range_) return;
  ownData_->range = range_;
  ownData_->column = range_->get_Column().get_SQLIdentifier();
  ownData_->limit = range_->get_ToValue();
}

QdrumtxrPnl::~QdrumtxrPnl() {
  QDR_TRACE("QdrumtxrPnl::~QdrumtxrPnl()");
}

void QdrumtxrPnl::setupControls() {
  limitEntry_.setLimit(limitLength);
}

GvRectangle QdrumtxrPnl::mapDialogRect(const GvRectangle& dialogRect) {
  return qdr::DialogUnits::toPixels(dialogRect);
}

int QdrumtxrPnl::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumtxrPnl::invoke(GvWindow*,void*)");
  qdr::PanelFrame host(panelId, owner, qdr::PanelFrame::Areas::asBuilt);
  auto panel = std::make_unique<QdrumtxrPnl>(&host.frame(), &host.frame(), frameStyle, owner, data);
  host.holdPanel(*panel, qdr::PanelFrame::Placing::savedPositionFirst);
  KActionHandler::attachTo(&host.frame(), owner, data);
  // The order matters: getData replaces the copy that the constructor filled, setDefaults then
  // looks for empty fields in it, and setControls shows the result.
  panel->sendEvent(KStandardEventId::getData, 0, 0);
  panel->sendEvent(KStandardEventId::setDefaults, 0, 0);
  panel->sendEvent(KStandardEventId::setControls, 0, 0);
  return host.showModally();
}

QdrumtxrPnl* QdrumtxrPnl::asPage(GvNotebook* notebook, GvPageHandle& page, void* data) {
  auto* panel = new QdrumtxrPnl(notebook, notebook, pageStyle, notebook, data);
  // The panel goes with its window, as every notebook page does.
  panel->setAutoDeleteObject();
  notebook->setWindow(page, panel);
  return panel;
}

int QdrumtxrPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

bool QdrumtxrPnl::setControls(GvEvent& event) {
  if (names(event, QDRUMTXR_TEXT_COLUMN)) columnLabel_.setText(ownData_->column);
  if (names(event, QDRUMTXR_ENTRY_LIMIT)) limitEntry_.setText(ownData_->limit);
  return false;
}

// Acts only on fields that are empty in the private copy. The default limit goes to the entry's
// validator, so an entry without one is passed over.
bool QdrumtxrPnl::setDefaults(GvEvent& event) {
  if (names(event, QDRUMTXR_TEXT_COLUMN) && ownData_->column.isEmpty())
    columnLabel_.setText(ownData_->column);
  if (names(event, QDRUMTXR_ENTRY_LIMIT) && limitEntry_.validator() && ownData_->limit.isEmpty())
    limitEntry_.validator()->defaultValue(ownData_->limit);
  return false;
}

bool QdrumtxrPnl::getData(GvEvent&) {
  // The guard lasts until the return, so init runs under the lock too.
  GvLockGuard guard(KDobManager::globalManager().dataLock(Qdrumtda::factory), waitWithoutLimit);
  *ownData_ = sharedData();
  ownData_->init();
  return true;
}

bool QdrumtxrPnl::setData(GvEvent&) {
  GvLockGuard guard(KDobManager::globalManager().dataLock(Qdrumtda::factory), waitWithoutLimit);
  Qdrumtda& shared = sharedData();
  // This assignment overwrites the manager's object in place, since shared is a reference; the
  // save follows under the same lock.
  shared = *ownData_;
  shared.save();
  return true;
}

bool QdrumtxrPnl::queryControls(GvEvent& event) {
  if (names(event, QDRUMTXR_TEXT_COLUMN)) ownData_->column = columnLabel_.text();
  if (names(event, QDRUMTXR_ENTRY_LIMIT)) ownData_->limit = limitEntry_.text();
  return true;
}

bool QdrumtxrPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

// An invalid limit answers true with the entry's control number, 103, as the result; otherwise the
// result is 0 and the answer false.
bool QdrumtxrPnl::validateControls(GvEvent& event) {
  event.setResult(0);
  if (!names(event, QDRUMTXR_ENTRY_LIMIT) || limitEntry_.isValid()) return false;
  event.setResult(static_cast<GvParam>(QDRUMTXR_ENTRY_LIMIT));
  return true;
}

bool QdrumtxrPnl::edit(GvControlEvent&) {
  modified_ = 1;
  return false;
}
