/*
 * Moves physical designs between a table and the list control. Init loads the control from the
 * table or, without one, tries to propose a single remembered design. Edits stay in the control
 * until save, which copies the difference it reports back to the table. The set-object event
 * decides which table later inits and saves work on, and the remaining handlers do no work of
 * their own.
 */
#include "qdrum/storage_pages/QdrumtpfPnl.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMPhysicalDesign.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/presentation/HVProfile.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"

QdrumtpfPnl* QdrumtpfPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtpfPnl>(notebook, handle, data);
}

// The presentor is kept beside the table taken from it, because a new table has no object yet and
// the proposal then needs the presentor's parent folder.
QdrumtpfPnl::QdrumtpfPnl(GvWindow* parent, GvWindow* owner, GvWindow*, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      table(QdrumtPresentor::tableOf(static_cast<QdrumtPresentor*>(data))),
      presentor(static_cast<QdrumtPresentor*>(data)),
      control(this, GvRectangle()),
      pageData(std::make_unique<QdrumtpfData>()) {
  QDR_TRACE("QdrumtpfPnl::QdrumtpfPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
}

QdrumtpfPnl::~QdrumtpfPnl() {
  QDR_TRACE("QdrumtpfPnl::~QdrumtpfPnl()");
}

void QdrumtpfPnl::setupControls() {
  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&control, 2, 2);
  GvSize cell = defaultCell();
  for (unsigned long column : {1ul, 2ul, 3ul}) setColumnWidth(column, cell.width, true);
  for (unsigned long row : {1ul, 3ul}) setRowHeight(row, cell.height, true);
}

int QdrumtpfPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

bool QdrumtpfPnl::hasTable() const {
  return table && !table->isNull();
}

// ---- designer events ----

bool QdrumtpfPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtpfPnl::zemgInit(GvEvent&)");
  // Without a usable table there are no designs to read, so the proposal takes the place of the
  // load.
  if (!hasTable()) {
    proposeRememberedDesign();
    return true;
  }
  ZEMPDOList<ZEMPhysicalDesign> designs;
  table->get_PhysicalDesigns(designs);
  ZEMGPhysicalDesignList list;
  for (ZEMPhysicalDesign* design = designs.first(); design; design = designs.next()) list.addAsLast(*design);
  control.initialize(list, 0);
  return true;
}

// Gives up quietly, leaving the control as it was, when no design is remembered, when there is no
// presentor or parent folder, or when the folder's version holds no design of that name.
void QdrumtpfPnl::proposeRememberedDesign() {
  GvString remembered = HVProfile::currentHalvernProfileHandle()->physicalDesignHistory().getStr();
  YvHalvernObject* folder = presentor ? presentor->parentModel() : nullptr;
  if (remembered.isEmpty() || !folder) return;
  // The design of that name in the version of the folder the new table is made in.
  GvString version = folder->getRepositoryKey().getVersionString();
  YvHalvernObject* found = ZEMPhysicalDesign::findNamed(version, ZEMYvUserObjectName(remembered));
  if (!found) return;
  ZEMGPhysicalDesignList list;
  list.addAsLast(ZEMPhysicalDesign(found, 0));
  control.initialize(list, 1);
}

// Swaps only the pointer. The control keeps its contents, so what was chosen while the table was
// new can be saved to the object set here.
bool QdrumtpfPnl::zemgSetPDO(GvEvent& event) {
  table = event.pointer1<ZEMTable>();
  return true;
}

bool QdrumtpfPnl::zemgSave(GvEvent&) {
  QDR_TRACE("QdrumtpfPnl::zemgSave(GvEvent&)");
  // A null pointer and a null table object both count as no table; the save then reports success
  // without writing.
  if (!hasTable()) return true;
  for (const ZEMPhysicalDesign& design : control.getRemovedPhysicalDesigns())
    table->removePhysicalDesign(design);
  for (const ZEMPhysicalDesign& design : control.getAddedPhysicalDesigns()) table->addPhysicalDesign(design);
  return true;
}

bool QdrumtpfPnl::zemgSetAdviserData(GvEvent&) {
  return true;
}

// ---- standard events ----

bool QdrumtpfPnl::setControls(GvEvent&) {
  return false;
}

bool QdrumtpfPnl::queryControls(GvEvent&) {
  return true;
}

bool QdrumtpfPnl::requiredControls(GvEvent&) {
  return false;
}

bool QdrumtpfPnl::validateControls(GvEvent&) {
  return false;
}

bool QdrumtpfPnl::edit(GvControlEvent&) {
  return false;
}

bool QdrumtpfPnl::command(GvCommandEvent&) {
  return false;
}
