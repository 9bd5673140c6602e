/*
 * Shows a column's catalog statistics in three labelled entry fields of a notebook page. Data
 * moves in two steps: zemgInit copies the figures from the row object into members, and
 * setControls copies those members into the fields; queryControls takes the reverse path, which
 * ends at the members. The row comes from the constructor or a later zemgSetPDO and may be null.
 */
#include "qdrum/column_designer/QdrumcpbPnl.h"

#include "qdrum/column_designer/resources/ColumnDesignerTexts.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/NumberText.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"

namespace {
constexpr std::size_t keyLimit = 10;
}  // namespace

QdrumcpbPnl* QdrumcpbPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumcpbPnl>(notebook, handle, data);
}

QdrumcpbPnl::QdrumcpbPnl(GvWindow* parent, GvWindow* owner, GvWindow*, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      row(static_cast<QdrumtccObject*>(data)),
      distinctLabel(QDRUMCPB_TEXT_DISTINCT, this, this),
      distinctEntry(QDRUMCPB_ENTRY_DISTINCT, this, this),
      highLabel(QDRUMCPB_TEXT_HIGH2KEY, this, this),
      highEntry(QDRUMCPB_ENTRY_HIGH2KEY, this, this),
      lowLabel(QDRUMCPB_TEXT_LOW2KEY, this, this),
      lowEntry(QDRUMCPB_ENTRY_LOW2KEY, this, this) {
  QDR_TRACE("QdrumcpbPnl::QdrumcpbPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  // The controls are filled while no handler is attached to the page, so the setup calls reach
  // none of the callbacks below.
  setupControls();
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
}

QdrumcpbPnl::~QdrumcpbPnl() {
  QDR_TRACE("QdrumcpbPnl::~QdrumcpbPnl()");
}

void QdrumcpbPnl::setupControls() {
  distinctLabel.setText(GvResourceLibrary::text(ColumnDesignerTexts::distinctValues));
  highLabel.setText(GvResourceLibrary::text(ColumnDesignerTexts::secondHighest));
  lowLabel.setText(GvResourceLibrary::text(ColumnDesignerTexts::secondLowest));
  highEntry.setLimit(keyLimit);
  lowEntry.setLimit(keyLimit);
  addToCell(&distinctLabel, 2, 2);
  addToCell(&distinctEntry, 4, 2);
  addToCell(&highLabel, 2, 4);
  addToCell(&highEntry, 4, 4);
  addToCell(&lowLabel, 2, 6);
  addToCell(&lowEntry, 4, 6);
  GvSize cell = defaultCell();
  // The outer rows 1 and 7 may grow while rows 3 and 5 stay two cells high, so extra height goes
  // to the margins.
  setRowHeight(1, cell.height, true);
  setRowHeight(3, 2 * cell.height, false);
  setRowHeight(5, 2 * cell.height, false);
  setRowHeight(7, cell.height, true);
}

int QdrumcpbPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

bool QdrumcpbPnl::zemgSetTable(GvEvent&) {
  return true;
}

bool QdrumcpbPnl::zemgInit(GvEvent&) {
  // Without a row the members keep what they held, a count of 0 and two empty texts on a fresh
  // page.
  if (!row) return true;
  row->get_SecondHighestValue(secondHighest);
  row->get_SecondLowestValue(secondLowest);
  distinctValues = row->get_NumberOfDistinctValues();
  return true;
}

// Statistics belong to the table's catalog: the designer does not change them.
bool QdrumcpbPnl::zemgSave(GvEvent&) {
  return true;
}

bool QdrumcpbPnl::zemgSetPDO(GvEvent& event) {
  // Only the pointer changes here: the fields show the new row's figures after zemgInit and then
  // setControls have run.
  row = event.pointer1<QdrumtccObject>();
  return true;
}

bool QdrumcpbPnl::setControls(GvEvent& event) {
  // 0 addresses all three fields, another number just the field with that id; an id from elsewhere
  // matches none.
  unsigned short control = event.parameter1Low();
  // A table without statistics for the column holds no count (-1): the field stays empty.
  if (control == 0 || control == QDRUMCPB_ENTRY_DISTINCT)
    distinctEntry.setText(distinctValues < 0 ? GvString() : GvString::number(distinctValues));
  if (control == 0 || control == QDRUMCPB_ENTRY_HIGH2KEY) highEntry.setText(secondHighest);
  if (control == 0 || control == QDRUMCPB_ENTRY_LOW2KEY) lowEntry.setText(secondLowest);
  return false;
}

bool QdrumcpbPnl::queryControls(GvEvent& event) {
  unsigned short control = event.parameter1Low();
  // Leading digits are enough for the count, so a text such as 120x is read as 120.
  if (control == 0 || control == QDRUMCPB_ENTRY_DISTINCT)
    distinctValues =
        static_cast<int>(qdr::NumberText::leading(distinctEntry.text(), qdr::NumberText::digitsAsInt));
  if (control == 0 || control == QDRUMCPB_ENTRY_HIGH2KEY) secondHighest = highEntry.text();
  if (control == 0 || control == QDRUMCPB_ENTRY_LOW2KEY) secondLowest = lowEntry.text();
  return true;
}

bool QdrumcpbPnl::validateControls(GvEvent& event) {
  return qdr::PageCheck::answerFirstInvalid(event, {&distinctEntry, &highEntry, &lowEntry});
}

bool QdrumcpbPnl::requiredControls(GvEvent& event) {
  // Result 0 names no control: each statistic may be left empty.
  event.setResult(0);
  return false;
}

bool QdrumcpbPnl::edit(GvControlEvent&) {
  return false;
}
