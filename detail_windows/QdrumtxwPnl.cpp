/*
 * Edits a partition's concurrency and its expected frequencies, each frequency as a level from 0
 * to 10 or "not set" with a read-only category beside it. setControls loads the row into the
 * controls, spinEnded keeps the category in step and marks the frequency as changed, and
 * queryControls writes the row, taking only marked frequencies. The controls in frequencies_ and
 * the specifications in frequencyRows share one index throughout. writeObject and resetControls do
 * their work by sending these events to the panel itself.
 */
#include "qdrum/detail_windows/QdrumtxwPnl.h"

#include <algorithm>
#include <limits>

#include "qdrum/detail_windows/PanelFrame.h"
#include "qdrum/detail_windows/resources/DetailWindowsTexts.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/storage_pages/rows/resources/PartitionRowsTexts.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/NumberText.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
// The concurrency combo box lists the codes in this order.
constexpr unsigned long concurrencyItems[] = {PartitionRowsTexts::levelLow, PartitionRowsTexts::levelMedium,
                                              PartitionRowsTexts::levelHigh,
                                              PartitionRowsTexts::noConcurrency};
// Each code belongs to the text at the same index in concurrencyItems. queryControls uses one
// index for both, so the two lists must keep the same length and order.
constexpr char concurrencyCodes[] = {'L', 'M', 'H', 'N'};
constexpr int highestLevel = 10;
// Caps the number read from the entry, so that the cast to int in queryControls cannot overflow.
constexpr long long highestPartitionNumber = std::numeric_limits<int>::max();
constexpr unsigned long measuringEntryId = 100;

// A control number of 0 addresses all controls; any other value restricts the event to the control
// with that number.
bool names(const GvEvent& event, unsigned long control) {
  unsigned short named = event.parameter1Low();
  return named == 0 || named == control;
}
}  // namespace

// The frequency controls and the concurrency texts must exist before setupControls, which fills
// and places them, and sizeTo needs the finished cells. The handlers are attached last, so they
// handle no event from a half-built panel.
QdrumtxwPnl::QdrumtxwPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : qdr::DetailPnl(panelId, parent, owner, invoker),
      row_(static_cast<QdrumtcwObject*>(data)),
      numberLabel_(QDRUMTXW_TEXT_NUMBER, this, this),
      numberEntry_(QDRUMTXW_ENTRY_NUMBER, this, this),
      concurrencyLabel_(QDRUMTXW_TEXT_CONCURRENCY, this, this),
      concurrencyCombo_(QDRUMTXW_COMBO_CONCURRENCY, this, this, GvRectangle(),
                        YvComboBox::Style::dropDownList),
      frequenciesHeading_(QDRUMTXW_TEXT_FREQUENCIES, this, this),
      levelHeading_(QDRUMTXW_TEXT_LEVELHEADING, this, this),
      operationHeading_(QDRUMTXW_TEXT_OPERATIONHEADING, this, this) {
  QDR_TRACE("QdrumtxwPnl::QdrumtxwPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  for (std::size_t i = 0; i < frequencies_.size(); ++i) {
    const FrequencyRow& spec = frequencyRows[i];
    frequencies_[i].label = std::make_unique<YvStaticText>(spec.label, this, this);
    frequencies_[i].spin = std::make_unique<YvTextSpinButton>(spec.spin, this, this);
    frequencies_[i].category = std::make_unique<YvEntryField>(spec.category, this, this);
  }
  // The texts are kept as well as listed in the combo box, because queryControls finds the code by
  // comparing the chosen text with them.
  for (unsigned long text : concurrencyItems) concurrencyTexts_.push_back(GvResourceLibrary::text(text));
  setupControls();
  sizeTo(minimumSize());
  KStandardHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
  GvSpinHandler::handleEventsFor(this);
}

QdrumtxwPnl::~QdrumtxwPnl() {
  QDR_TRACE("QdrumtxwPnl::~QdrumtxwPnl()");
}

void QdrumtxwPnl::setupControls() {
  for (const GvString& text : concurrencyTexts_) concurrencyCombo_.addAsLast(text);
  numberLabel_.setText(GvResourceLibrary::text(DetailWindowsTexts::partitionNumber));
  concurrencyLabel_.setText(GvResourceLibrary::text(PartitionRowsTexts::concurrency));
  frequenciesHeading_.setText(GvResourceLibrary::text(DesignerTexts::expectedFrequencies));
  operationHeading_.setText(GvResourceLibrary::text(DetailWindowsTexts::operation));
  levelHeading_.setText(GvResourceLibrary::text(DesignerTexts::levelAndCategory));
  addToCell(&numberLabel_, 2, 2, 2);
  addToCell(&numberEntry_, 5, 2);
  addToCell(&concurrencyLabel_, 2, 4, 2);
  addToCell(&concurrencyCombo_, 5, 4);
  addToCell(&frequenciesHeading_, 2, 6, 2);
  addToCell(&operationHeading_, 3, 8);
  addToCell(&levelHeading_, 5, 8, 3);
  for (std::size_t i = 0; i < frequencies_.size(); ++i) {
    const FrequencyRow& spec = frequencyRows[i];
    Controls& controls = frequencies_[i];
    controls.label->setText(GvResourceLibrary::text(spec.labelText));
    // The levels go in ascending order from 0, with "not set" after 10, since setControls passes
    // the level itself to setCurrent.
    for (int level = 0; level <= highestLevel; ++level) controls.spin->addAsLast(GvString::number(level));
    controls.spin->addAsLast(GvResourceLibrary::text(PartitionRowsTexts::notSet));
    controls.category->setReadOnly();
    addToCell(controls.label.get(), 3, spec.gridRow);
    addToCell(controls.spin.get(), 5, spec.gridRow);
    addToCell(controls.category.get(), 7, spec.gridRow);
  }
  numberEntry_.setReadOnly();
  addToCell(&createButtonRow(QDRUMTXW_SET_BUTTONS), 2, 25, 6);

  GvSize cell = defaultCell();
  setColumnWidth(1, 2 * cell.width, false);
  for (unsigned long column : {5ul, 7ul, 8ul}) setColumnWidth(column, cell.width, true);
  setRowHeight(1, cell.height, true);
  setRowHeight(26, cell.height, true);

  // Every input control as wide as the unload/reload label and as high as an entry field.
  long height = YvEntryField(measuringEntryId, this, this).minimumSize().height;
  // The width comes from the fifth frequency row, so its label must already have its text, and the
  // table must keep at least five rows. The entry that gave the height was a temporary and is
  // already gone.
  GvSize common{frequencies_[4].label->minimumSize().width, height};
  numberEntry_.setMinimumSize(common);
  concurrencyCombo_.setMinimumSize(common);
  for (Controls& controls : frequencies_) {
    controls.spin->setMinimumSize(common);
    controls.category->setMinimumSize(common);
  }
}

int QdrumtxwPnl::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumtxwPnl::invoke(GvWindow*,void*)");
  qdr::PanelFrame host(panelId, owner, qdr::PanelFrame::Areas::off);
  // The panel is declared after the host and so destroyed before it, while its parent frame still
  // exists.
  auto panel = std::make_unique<QdrumtxwPnl>(&host.frame(), &host.frame(), owner, data);
  host.holdPanel(*panel, qdr::PanelFrame::Placing::savedPositionFirst);
  panel->sendEvent(KStandardEventId::setControls, 0, 0);
  return host.showModally();
}

QdrumtxwPnl* QdrumtxwPnl::asPage(GvNotebook* notebook, GvPageHandle& page, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtxwPnl>(notebook, page, data);
}

int QdrumtxwPnl::accept() {
  return qdr::PageCheck::acceptPageWithoutData(*this);
}

// Exchanges the pointer only; the controls go on showing the former row until the next setControls
// event.
void QdrumtxwPnl::setObject(void* object) {
  row_ = static_cast<QdrumtcwObject*>(object);
}

void* QdrumtxwPnl::object() const {
  return row_;
}

// Levels 0 to 2 are low, 3 to 6 medium and 7 to 10 high; a level outside 0 to 10 counts as not
// set.
GvString QdrumtxwPnl::categoryText(int level) {
  if (level < 0 || level > highestLevel) return GvResourceLibrary::text(PartitionRowsTexts::notSet);
  if (level <= 2) return GvResourceLibrary::text(PartitionRowsTexts::levelLow);
  if (level <= 6) return GvResourceLibrary::text(PartitionRowsTexts::levelMedium);
  return GvResourceLibrary::text(PartitionRowsTexts::levelHigh);
}

// Reads the level back from the shown text. A text that yields no number, as the "not set" item is
// meant to, becomes noLevel.
int QdrumtxwPnl::levelOf(const YvTextSpinButton& spin) {
  return static_cast<int>(
      qdr::NumberText::whole(spin.text(), std::numeric_limits<int>::max()).value_or(noLevel));
}

bool QdrumtxwPnl::setControls(GvEvent& event) {
  if (!row_) return false;
  if (names(event, QDRUMTXW_ENTRY_NUMBER))
    numberEntry_.setText(GvString::number(row_->get_PartitionNumber()));
  if (names(event, QDRUMTXW_COMBO_CONCURRENCY)) {
    long item = concurrencyCombo_.locateText(row_->concurrencyText());
    // A text that the list does not hold leaves the combo box as it was.
    if (item != YvComboBox::noSelection) concurrencyCombo_.select(item);
  }
  for (std::size_t i = 0; i < frequencies_.size(); ++i) {
    const FrequencyRow& spec = frequencyRows[i];
    if (!names(event, spec.spin)) continue;
    short count = row_->get_Frequency(spec.frequency);
    // A count past the highest level shows as the highest level: no item stands for it.
    int level = count < 0 ? noLevel : std::min<int>(count, highestLevel);
    frequencies_[i].spin->setCurrent(level);
    frequencies_[i].category->setText(categoryText(level));
    // Loading a value is not an edit: with the mark cleared, queryControls leaves the stored count
    // alone until the user spins.
    frequencies_[i].changed = false;
  }
  return false;
}

// Writes the addressed controls into the row; without a row there is nothing to write and the
// answer is still true.
bool QdrumtxwPnl::queryControls(GvEvent& event) {
  if (!row_) return true;
  if (names(event, QDRUMTXW_ENTRY_NUMBER))
    row_->set_PartitionNumber(static_cast<int>(qdr::NumberText::leading(
        numberEntry_.text(), qdr::NumberText::digitsAfterBlanks(highestPartitionNumber))));
  if (names(event, QDRUMTXW_COMBO_CONCURRENCY)) {
    GvString text = concurrencyCombo_.text();
    row_->setConcurrencyText(text);
    // The code stays 0 when the text matches none of the four, for instance when nothing is
    // selected.
    char code = 0;
    for (std::size_t i = 0; i < std::size(concurrencyCodes); ++i) {
      if (text == concurrencyTexts_[i]) code = concurrencyCodes[i];
    }
    row_->set_Concurrency(code);
  }
  for (std::size_t i = 0; i < frequencies_.size(); ++i) {
    const FrequencyRow& spec = frequencyRows[i];
    // Skipping unmarked frequencies protects counts that the panel cannot show: a stored 14
    // appears as 10 and would otherwise be cut to 10 by an OK without edits.
    if (!names(event, spec.spin) || !frequencies_[i].changed) continue;
    int level = levelOf(*frequencies_[i].spin);
    // The row stores "not set" as -1, the counterpart of the negative test in setControls.
    row_->set_Frequency(spec.frequency, static_cast<short>(level == noLevel ? -1 : level));
  }
  return true;
}

bool QdrumtxwPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

// Checks the partition number first and then the category fields in row order. The first invalid
// one ends the search, and its control number becomes the result. The filter compares category
// numbers here, whereas setControls and queryControls go by the number of the spin button.
bool QdrumtxwPnl::validateControls(GvEvent& event) {
  event.setResult(0);
  std::vector<const GvWindow*> checked{&numberEntry_};
  for (const Controls& controls : frequencies_) checked.push_back(controls.category.get());
  for (const GvWindow* control : checked) {
    if (!names(event, control->id()) || control->isValid()) continue;
    event.setResult(static_cast<GvParam>(control->id()));
    return true;
  }
  return false;
}

// Finds the frequency row of a spin button by its control number; null means that the number
// belongs to none of them.
QdrumtxwPnl::Controls* QdrumtxwPnl::frequencyControls(unsigned long spinId) {
  for (std::size_t i = 0; i < frequencies_.size(); ++i) {
    if (frequencyRows[i].spin == spinId) return &frequencies_[i];
  }
  return nullptr;
}

bool QdrumtxwPnl::edit(GvControlEvent&) {
  modified_ = 1;
  return false;
}

bool QdrumtxwPnl::spinEnded(GvControlEvent& event) {
  Controls* controls = frequencyControls(event.controlId());
  if (!controls) return true;
  // Marked even if the spin ends on the level it started from, so a stored 14 shown as 10 is then
  // written as 10.
  controls->changed = true;
  controls->category->setText(categoryText(levelOf(*controls->spin)));
  return true;
}

bool QdrumtxwPnl::writeObject() {
  // The zero parameters address all controls, so the whole row is written at once.
  sendEvent(KStandardEventId::queryControls, 0, 0);
  return true;
}

// Reloads all controls from the row, which also clears the change marks and so drops spins not yet
// written. zemgInit is sent first, before the values are filled in.
void QdrumtxwPnl::resetControls() {
  sendEvent(ZEMGEventId::zemgInit, 0, 0);
  sendEvent(KStandardEventId::setControls, 0, 0);
}
