/*
 * Lets the person edit two optional numbers on a notebook page and stores them in the row object.
 * zemgInit loads the row into members, setControls shows them as text, queryControls parses the
 * text back, and zemgSave writes the members to the row. Since zemgSave does not look at the
 * fields, queryControls has to run before it or the last typing is lost. Two events switch the
 * average field on and off without touching its value.
 */
#include "qdrum/column_designer/QdrumcpdPnl.h"

#include "qdrum/column_designer/resources/ColumnDesignerTexts.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/DialogUnits.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/NumberText.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"

namespace {
// Ten characters are just enough for 2147483647, the upper bound of the distinct count.
constexpr std::size_t figureLimit = 10;
}  // namespace

QdrumcpdPnl* QdrumcpdPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumcpdPnl>(notebook, handle, data);
}

QdrumcpdPnl::QdrumcpdPnl(GvWindow* parent, GvWindow* owner, GvWindow*, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      row(static_cast<QdrumtccObject*>(data)),
      averageLabel(QDRUMCPD_TEXT_AVERAGE, this, this),
      distinctEntry(QDRUMCPD_ENTRY_DISTINCT, this, this),
      distinctLabel(QDRUMCPD_TEXT_DISTINCT, this, this),
      averageEntry(QDRUMCPD_ENTRY_AVERAGE, this, this) {
  QDR_TRACE("QdrumcpdPnl::QdrumcpdPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
}

QdrumcpdPnl::~QdrumcpdPnl() {
  QDR_TRACE("QdrumcpdPnl::~QdrumcpdPnl()");
}

void QdrumcpdPnl::setupControls() {
  distinctLabel.setText(GvResourceLibrary::text(ColumnDesignerTexts::distinctValues));
  averageLabel.setText(GvResourceLibrary::text(ColumnDesignerTexts::averageLength));
  distinctEntry.setLimit(figureLimit);
  averageEntry.setLimit(figureLimit);
  // The bound is the largest 32-bit int, so a figure that passes fits the cast in figureOf.
  distinctValidator = std::make_unique<ZEMGUnsignedIntegerValidator>(0, 2147483647, 1);
  distinctValidator->attachTo(distinctEntry);
  averageValidator = std::make_unique<ZEMGUnsignedIntegerValidator>(0, 0, 0);
  averageValidator->attachTo(averageEntry);
  addToCell(&distinctLabel, 2, 2);
  addToCell(&distinctEntry, 4, 2);
  addToCell(&averageLabel, 2, 4);
  addToCell(&averageEntry, 4, 4);
  GvSize cell = defaultCell();
  setRowHeight(1, cell.height, true);
  setRowHeight(3, 2 * cell.height, false);
  setRowHeight(5, cell.height, true);
}

int QdrumcpdPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

GvRectangle QdrumcpdPnl::mapDialogRect(const GvRectangle& dialogRect) {
  return qdr::DialogUnits::toPixels(dialogRect);
}

bool QdrumcpdPnl::zemgInit(GvEvent&) {
  // A null row leaves both figures at their earlier values, which are 0 on a fresh page.
  if (!row) return true;
  distinctValues = row->get_initialNumberOfDistinctValues();
  averageLength = row->get_averageLength();
  return true;
}

bool QdrumcpdPnl::zemgSave(GvEvent&) {
  // Both figures are written as held, -1 included, and the average is written even while its field
  // is disabled.
  if (!row) return true;
  row->set_initialNumberOfDistinctValues(distinctValues);
  row->set_averageLength(averageLength);
  return true;
}

bool QdrumcpdPnl::zemgSetPDO(GvEvent& event) {
  row = event.pointer1<QdrumtccObject>();
  return true;
}

bool QdrumcpdPnl::zemgColEnableVarField(GvEvent&) {
  // The label is switched together with its entry, here and in zemgColDisableVarField; the text
  // stays as it was.
  averageEntry.enable();
  averageLabel.enable();
  return true;
}

bool QdrumcpdPnl::zemgColDisableVarField(GvEvent&) {
  averageEntry.disable();
  averageLabel.disable();
  return true;
}

namespace {
GvString figureText(int value) {
  // Only -1 shows as an empty field; 0 is a real figure and shows as 0. figureOf turns the empty
  // field back into -1, so an absent figure survives the round trip.
  return value == -1 ? GvString() : GvString::number(value);
}

// An empty text, or one with anything but digits, is no figure.
int figureOf(const GvString& text) {
  // The entire text has to be a number: 12 gives 12, while 12x gives no value and so -1.
  return static_cast<int>(qdr::NumberText::whole(text, ZEMGUnsignedIntegerValidator::largest).value_or(-1));
}
}  // namespace

bool QdrumcpdPnl::setControls(GvEvent& event) {
  unsigned short control = event.parameter1Low();
  if (control == 0 || control == QDRUMCPD_ENTRY_DISTINCT) distinctEntry.setText(figureText(distinctValues));
  if (control == 0 || control == QDRUMCPD_ENTRY_AVERAGE) averageEntry.setText(figureText(averageLength));
  return false;
}

bool QdrumcpdPnl::queryControls(GvEvent& event) {
  unsigned short control = event.parameter1Low();
  if (control == 0 || control == QDRUMCPD_ENTRY_DISTINCT) distinctValues = figureOf(distinctEntry.text());
  if (control == 0 || control == QDRUMCPD_ENTRY_AVERAGE) averageLength = figureOf(averageEntry.text());
  return true;
}

bool QdrumcpdPnl::validateControls(GvEvent& event) {
  return qdr::PageCheck::answerFirstInvalid(event, {&distinctEntry, &averageEntry});
}

bool QdrumcpdPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

bool QdrumcpdPnl::edit(GvControlEvent&) {
  return false;
}
