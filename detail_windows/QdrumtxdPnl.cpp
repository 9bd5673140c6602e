/*
 * Edits one partition row through entry fields, combo boxes, a spin button and a check box.
 * `setControls` copies the row into the controls and `queryControls` copies them back, both for
 * the control an event names or for all of them; `validateControls` finds the first number field
 * that fails. OK and Apply come in through `writeObject` and `accept`, Reset through
 * `resetControls`. The row is shared with the caller and edited in place; without a row both
 * copying methods do nothing. Combo items and code tables have to keep the same order, because an
 * item's position finds its code.
 */
#include "qdrum/detail_windows/QdrumtxdPnl.h"

#include <algorithm>

#include "qdrum/detail_windows/PanelFrame.h"
#include "qdrum/detail_windows/resources/DetailWindowsTexts.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/storage_pages/rows/QdrumtcdObject.h"
#include "qdrum/storage_pages/rows/resources/PartitionRowsTexts.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/NumberText.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
// The combo boxes list the row's codes in this order (the confidence factor by item, the periods by
// their letters; the last item of each is "none").
constexpr unsigned char confidenceCodes[] = {0, 1, 2, 255};
// Indexed by the selected item: item 0 is 'D', item 2 is 'M', and item 4, the last, is 0.
constexpr char periodCodes[] = {'D', 'W', 'M', 'Q', 0};
// Position of 255 in `confidenceCodes`, used when no other confidence item is selected.
constexpr unsigned long noConfidenceItem = 3;

// The low half of parameter 1 carries a control's id, and 0 stands for every control. An event
// sent with parameter 0 therefore passes each of these tests, while one carrying a field's id
// touches that field alone.
bool names(const GvEvent& event, unsigned long control) {
  unsigned short named = event.parameter1Low();
  return named == 0 || named == control;
}
}  // namespace

QdrumtxdPnl::QdrumtxdPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : qdr::DetailPnl(panelId, parent, owner, invoker),
      row_(static_cast<QdrumtcdObject*>(data)),
      ratesCanvas_(QDRUMTXD_CANVAS_RATES, this, this),
      numberLabel_(QDRUMTXD_TEXT_NUMBER, this, this),
      numberEntry_(QDRUMTXD_ENTRY_NUMBER, this, this),
      confidenceLabel_(QDRUMTXD_TEXT_CONFIDENCE, this, this),
      confidenceCombo_(QDRUMTXD_COMBO_CONFIDENCE, this, this, GvRectangle(), YvComboBox::Style::dropDownList),
      maintenanceLabel_(QDRUMTXD_TEXT_MAINTENANCE, this, this),
      maintenanceSpin_(QDRUMTXD_SPIN_MAINTENANCE, this, this),
      initialRowsLabel_(QDRUMTXD_TEXT_INITIALROWS, this, this),
      initialRowsEntry_(QDRUMTXD_ENTRY_INITIALROWS, this, this),
      securityCheck_(QDRUMTXD_CHECK_SECURITY, this, this),
      growthHeading_(QDRUMTXD_TEXT_GROWTH, &ratesCanvas_, this),
      growthRateLabel_(QDRUMTXD_TEXT_GROWTHRATE, &ratesCanvas_, this),
      growthRateEntry_(QDRUMTXD_ENTRY_GROWTHRATE, &ratesCanvas_, this),
      growthPeriodLabel_(QDRUMTXD_TEXT_GROWTHPERIOD, &ratesCanvas_, this),
      growthPeriodCombo_(QDRUMTXD_COMBO_GROWTHPERIOD, &ratesCanvas_, this, GvRectangle(),
                         YvComboBox::Style::dropDownList),
      deleteHeading_(QDRUMTXD_TEXT_DELETE, &ratesCanvas_, this),
      deleteRateLabel_(QDRUMTXD_TEXT_DELETERATE, &ratesCanvas_, this),
      deleteRateEntry_(QDRUMTXD_ENTRY_DELETERATE, &ratesCanvas_, this),
      deletePeriodLabel_(QDRUMTXD_TEXT_DELETEPERIOD, &ratesCanvas_, this),
      deletePeriodCombo_(QDRUMTXD_COMBO_DELETEPERIOD, &ratesCanvas_, this, GvRectangle(),
                         YvComboBox::Style::dropDownList) {
  QDR_TRACE("QdrumtxdPnl::QdrumtxdPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  // The "none" text goes in last, to stand at the index of 255 in `confidenceCodes`. This needs
  // exactly three texts in `confidenceTexts`, in the order of the codes; the period list below
  // likewise needs four before its own last item.
  for (unsigned long text : QdrumtcdObject::confidenceTexts)
    confidenceTexts_.push_back(GvResourceLibrary::text(text));
  confidenceTexts_.push_back(GvResourceLibrary::text(PartitionRowsTexts::noConfidence));
  for (unsigned long text : QdrumtcdObject::periodTexts)
    periodTexts_.push_back(GvResourceLibrary::text(text));
  periodTexts_.push_back(GvResourceLibrary::text(DesignerTexts::notSpecified));
  // Needs the two text lists above, from which it fills the combo boxes, and sets the minimum size
  // that the next line takes.
  setupControls();
  sizeTo(minimumSize());
  // The handlers are attached last, so nothing done to the fields during the set-up comes to
  // `edit` and marks the panel as modified.
  KStandardHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
}

QdrumtxdPnl::~QdrumtxdPnl() {
  QDR_TRACE("QdrumtxdPnl::~QdrumtxdPnl()");
}

void QdrumtxdPnl::setupControls() {
  numberLabel_.setText(GvResourceLibrary::text(DetailWindowsTexts::partitionNumber));
  // The partition number is for display: `queryControls` has no branch that writes it back.
  numberEntry_.setReadOnly();
  confidenceLabel_.setText(GvResourceLibrary::text(PartitionRowsTexts::confidence));
  maintenanceLabel_.setText(GvResourceLibrary::text(DetailWindowsTexts::maintenancePeriod));
  initialRowsLabel_.setText(GvResourceLibrary::text(DetailWindowsTexts::initialRows));
  securityCheck_.setText(GvResourceLibrary::text(DetailWindowsTexts::securityOption));
  growthHeading_.setText(GvResourceLibrary::text(DetailWindowsTexts::growth));
  growthRateLabel_.setText(GvResourceLibrary::text(DetailWindowsTexts::rate));
  growthPeriodLabel_.setText(GvResourceLibrary::text(DetailWindowsTexts::period));
  deleteHeading_.setText(GvResourceLibrary::text(DetailWindowsTexts::deletion));
  deleteRateLabel_.setText(GvResourceLibrary::text(DetailWindowsTexts::rate));
  deletePeriodLabel_.setText(GvResourceLibrary::text(DetailWindowsTexts::period));
  for (const GvString& text : confidenceTexts_) confidenceCombo_.addAsLast(text);
  // Growth and deletion offer the same periods, so `periodOf` can read either box with one table.
  for (const GvString& text : periodTexts_) {
    growthPeriodCombo_.addAsLast(text);
    deletePeriodCombo_.addAsLast(text);
  }
  maintenanceSpin_.setRange(0, highestMaintenancePeriod);
  maintenanceSpin_.setLimit(2);
  growthRateEntry_.setLimit(10);
  deleteRateEntry_.setLimit(10);
  // The number of rows has no typing limit: its validator refuses what the model cannot hold.
  initialRowsEntry_.setLimit(std::string::npos);

  // Cells are given as column and row, with a third number for the columns spanned. Labels stand
  // in column 2 and fields in column 4; column 3 and the odd rows between the fields stay empty as
  // gaps.
  addToCell(&numberLabel_, 2, 2);
  addToCell(&numberEntry_, 4, 2);
  addToCell(&confidenceLabel_, 2, 4);
  addToCell(&confidenceCombo_, 4, 4);
  addToCell(&maintenanceLabel_, 2, 6);
  addToCell(&maintenanceSpin_, 4, 6);
  addToCell(&initialRowsLabel_, 2, 8);
  addToCell(&initialRowsEntry_, 4, 8);
  addToCell(&securityCheck_, 2, 10);
  // The rates canvas spans columns 2 to 4 of the panel. Its own cells are counted from 1 again, so
  // the positions below are independent of the panel's grid.
  addToCell(&ratesCanvas_, 2, 12, 3);
  ratesCanvas_.addToCell(&growthHeading_, 1, 1, 6);
  ratesCanvas_.addToCell(&growthRateLabel_, 2, 2);
  ratesCanvas_.addToCell(&growthRateEntry_, 3, 2);
  ratesCanvas_.addToCell(&growthPeriodLabel_, 5, 2);
  ratesCanvas_.addToCell(&growthPeriodCombo_, 6, 2);
  ratesCanvas_.addToCell(&deleteHeading_, 1, 4, 6);
  ratesCanvas_.addToCell(&deleteRateLabel_, 2, 5);
  ratesCanvas_.addToCell(&deleteRateEntry_, 3, 5);
  ratesCanvas_.addToCell(&deletePeriodLabel_, 5, 5);
  ratesCanvas_.addToCell(&deletePeriodCombo_, 6, 5);
  addToCell(&createButtonRow(QDRUMTXD_SET_BUTTONS), 2, 15, 3);

  // The outer columns and rows are set before the minimum size is calculated, so that it takes
  // them in. The constructor sizes the panel to this minimum, and a hosting frame takes its own
  // size from the panel.
  GvSize cell = defaultCell();
  setColumnWidth(1, 2 * cell.width, false);
  setColumnWidth(5, cell.width, true);
  setRowHeight(1, cell.height, true);
  setRowHeight(16, cell.height, true);
  setMinimumSize(calculatedMinimumSize());

  // Zero is within the range of all three fields; the two rates share one upper bound.
  initialRowsValidator_ = std::make_unique<ZEMGUnsignedIntegerValidator>(0, highestRowCount, 0);
  growthRateValidator_ = std::make_unique<ZEMGUnsignedIntegerValidator>(0, highestRate, 0);
  deleteRateValidator_ = std::make_unique<ZEMGUnsignedIntegerValidator>(0, highestRate, 0);
  initialRowsValidator_->attachTo(initialRowsEntry_);
  growthRateValidator_->attachTo(growthRateEntry_);
  deleteRateValidator_->attachTo(deleteRateEntry_);
}

int QdrumtxdPnl::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumtxdPnl::invoke(GvWindow*,void*)");
  qdr::PanelFrame host(panelId, owner, qdr::PanelFrame::Areas::off);
  // The panel is declared after the host, so it is destroyed first, while its frame still exists.
  // `owner` goes in as the invoker, so OK and Apply report to the window that asked for the
  // dialog.
  auto panel = std::make_unique<QdrumtxdPnl>(&host.frame(), &host.frame(), owner, data);
  host.holdPanel(*panel, qdr::PanelFrame::Placing::fitPanel);
  // Has to come before `showModally`, or the panel would be shown with unfilled controls.
  panel->sendEvent(KStandardEventId::setControls, 0, 0);
  return host.showModally();
}

QdrumtxdPnl* QdrumtxdPnl::asPage(GvNotebook* notebook, GvPageHandle& page, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtxdPnl>(notebook, page, data);
}

// `writeObject` counts just the answer 1 as success; any other keeps the panel open and the
// invoker uninformed.
int QdrumtxdPnl::accept() {
  return qdr::PageCheck::acceptPageWithoutData(*this);
}

// Changes the row without refreshing the controls; they show the new row after the next
// set-controls event.
void QdrumtxdPnl::setObject(void* object) {
  row_ = static_cast<QdrumtcdObject*>(object);
}

void* QdrumtxdPnl::object() const {
  return row_;
}

void QdrumtxdPnl::selectText(YvComboBox& combo, const GvString& text) {
  // A text that is not among the items leaves the selection as it was.
  long item = combo.locateText(text);
  if (item != YvComboBox::noSelection) combo.select(item);
}

// Combo boxes are set by the text the row displays and not by its code, so the item texts have to
// be the very ones `displayText` gives.
bool QdrumtxdPnl::setControls(GvEvent& event) {
  if (!row_) return true;
  using Text = QdrumtcdObject::Text;
  if (names(event, QDRUMTXD_ENTRY_NUMBER)) numberEntry_.setText(row_->partitionNumberText());
  if (names(event, QDRUMTXD_SPIN_MAINTENANCE)) maintenanceSpin_.setValue(row_->get_MaintenancePeriod());
  if (names(event, QDRUMTXD_ENTRY_INITIALROWS))
    initialRowsEntry_.setText(row_->displayText(Text::initialRows));
  // Any nonzero option shows as checked; `queryControls` writes 1 or 0.
  if (names(event, QDRUMTXD_CHECK_SECURITY)) securityCheck_.select(row_->get_SecurityOption() != 0);
  if (names(event, QDRUMTXD_ENTRY_GROWTHRATE)) growthRateEntry_.setText(row_->displayText(Text::growthRate));
  if (names(event, QDRUMTXD_ENTRY_DELETERATE)) deleteRateEntry_.setText(row_->displayText(Text::deleteRate));
  if (names(event, QDRUMTXD_COMBO_CONFIDENCE))
    selectText(confidenceCombo_, row_->displayText(Text::confidence));
  if (names(event, QDRUMTXD_COMBO_GROWTHPERIOD))
    selectText(growthPeriodCombo_, row_->displayText(Text::growthPeriod));
  if (names(event, QDRUMTXD_COMBO_DELETEPERIOD))
    selectText(deletePeriodCombo_, row_->displayText(Text::deletePeriod));
  return true;
}

char QdrumtxdPnl::periodOf(const YvComboBox& combo) {
  long item = combo.selection();
  // An index outside the table, such as a negative one for no selection, gives 0, the same code as
  // the last item.
  return item >= 0 && item < static_cast<long>(std::size(periodCodes)) ? periodCodes[item] : 0;
}

// Nothing is validated here, so `validateControls` has to have passed before the values are taken
// over.
bool QdrumtxdPnl::queryControls(GvEvent& event) {
  if (!row_) return true;
  // Reads the rates as well as the row count, all with the row count's bound; the narrower check
  // of a rate belongs to its validator.
  auto rowCount = [](const GvString& text) {
    return qdr::NumberText::leading(text, qdr::NumberText::digitsAfterBlanks(highestRowCount));
  };
  if (names(event, QDRUMTXD_COMBO_CONFIDENCE)) {
    long item = confidenceCombo_.selection();
    // Items 0 to 2 pick the code at their own position. Item 3 and an empty selection both pick
    // position 3: with -1 selected the test fails, and 255 is stored.
    row_->set_ConfidenceFactor(confidenceCodes[item >= 0 && item < 3 ? item : noConfidenceItem]);
  }
  // A period beyond the spin's range, which it shows at its end, stays as it is unless it was spun.
  if (names(event, QDRUMTXD_SPIN_MAINTENANCE) &&
      maintenanceSpin_.value() != std::clamp(row_->get_MaintenancePeriod(), 0L, highestMaintenancePeriod))
    row_->set_MaintenancePeriod(maintenanceSpin_.value());
  if (names(event, QDRUMTXD_ENTRY_INITIALROWS)) row_->set_InitialNoOfRows(rowCount(initialRowsEntry_.text()));
  if (names(event, QDRUMTXD_CHECK_SECURITY)) row_->set_SecurityOption(securityCheck_.isSelected() ? 1 : 0);
  if (names(event, QDRUMTXD_ENTRY_GROWTHRATE)) row_->set_GrowthRate(rowCount(growthRateEntry_.text()));
  if (names(event, QDRUMTXD_COMBO_GROWTHPERIOD)) row_->set_GrowthPeriod(periodOf(growthPeriodCombo_));
  if (names(event, QDRUMTXD_ENTRY_DELETERATE)) row_->set_DeleteRate(rowCount(deleteRateEntry_.text()));
  if (names(event, QDRUMTXD_COMBO_DELETEPERIOD)) row_->set_DeletePeriod(periodOf(deletePeriodCombo_));
  return true;
}

bool QdrumtxdPnl::requiredControls(GvEvent& event) {
  // No field has to be filled in: result 0 names no control.
  event.setResult(0);
  return false;
}

// The result is the id of the first failing field, or 0 when none fails. The table's order decides
// which one is told: with both rates wrong, it is the growth rate. An event that names a control
// outside the table checks nothing and ends with 0 and false.
bool QdrumtxdPnl::validateControls(GvEvent& event) {
  event.setResult(0);
  struct Checked {
    unsigned long id;
    const YvEntryField& field;
  };
  const Checked checked[] = {{QDRUMTXD_ENTRY_NUMBER, numberEntry_},
                             {QDRUMTXD_ENTRY_INITIALROWS, initialRowsEntry_},
                             {QDRUMTXD_ENTRY_GROWTHRATE, growthRateEntry_},
                             {QDRUMTXD_ENTRY_DELETERATE, deleteRateEntry_}};
  for (const Checked& control : checked) {
    if (!names(event, control.id)) continue;
    // Both tests have to pass: the field's own state and its content.
    bool valid = control.field.isValid() && control.field.isContentValid();
    if (valid) continue;
    event.setResult(static_cast<GvParam>(control.id));
    return true;
  }
  return false;
}

bool QdrumtxdPnl::edit(GvControlEvent&) {
  // Notes the change and returns false, so the event is not claimed here.
  modified_ = 1;
  return false;
}

bool QdrumtxdPnl::writeObject() {
  // The number fields are checked before anything is written: a rate or count the model cannot
  // hold is told, not stored cut down.
  return accept() == 1;
}

// The row is left as it is, so whatever was typed since the last write is replaced by the row's
// values. Both events carry parameter 0, which makes `setControls` refill every control and not
// just one.
void QdrumtxdPnl::resetControls() {
  sendEvent(ZEMGEventId::zemgInit, 0, 0);
  sendEvent(KStandardEventId::setControls, 0, 0);
}
