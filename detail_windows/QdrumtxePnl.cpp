/*
 * Builds one label and one entry for each range column during construction; after that only limit
 * values move between the entries and the record. The standard events therefore have little to do:
 * setControls and queryControls touch no control, while writeObject stores the entries and
 * resetControls loads them again. Both pair record position k, counted from 1, with vector index k
 * - 1.
 */
#include "qdrum/detail_windows/QdrumtxePnl.h"

#include "qdrum/detail_windows/PanelFrame.h"
#include "qdrum/detail_windows/resources/DetailWindowsTexts.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/storage_pages/rows/ZEMGOpenPartitionData.h"
#include "qdrum/table_designer/shared/DialogUnits.h"
#include "qdrum/table_designer/shared/KActionHandler.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

// The cells must be filled before sizeTo, because the minimum size depends on them. The event
// handlers are attached last, when all controls exist.
QdrumtxePnl::QdrumtxePnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : qdr::DetailPnl(panelId, parent, owner, invoker),
      record_(static_cast<ZEMGOpenPartitionData*>(data)),
      columnsHeading_(QDRUMTXE_TEXT_COLUMNS, this, this),
      valuesHeading_(QDRUMTXE_TEXT_VALUES, this, this),
      numberLabel_(QDRUMTXE_TEXT_NUMBER, this, this),
      numberEntry_(QDRUMTXE_ENTRY_NUMBER, this, this) {
  QDR_TRACE("QdrumtxePnl::QdrumtxePnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
  sizeTo(minimumSize());
  KStandardHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
}

QdrumtxePnl::~QdrumtxePnl() {
  QDR_TRACE("QdrumtxePnl::~QdrumtxePnl()");
}

void QdrumtxePnl::setupControls() {
  numberLabel_.setText(GvResourceLibrary::text(DetailWindowsTexts::limitKeyPartition));
  numberEntry_.setText(GvString::number(record_ ? record_->partitionNumber() : 0));
  columnsHeading_.setText(GvResourceLibrary::text(DesignerTexts::column));
  valuesHeading_.setText(GvResourceLibrary::text(DetailWindowsTexts::limitValue));
  addToCell(&numberLabel_, 2, 2);
  addToCell(&numberEntry_, 4, 2);
  addToCell(&columnsHeading_, 2, 4);
  addToCell(&valuesHeading_, 4, 4, 2);

  // Without a record there are no column rows, and the number entry shows 0.
  std::size_t count = record_ ? record_->numberOfElements() : 0;
  for (std::size_t k = 1; k <= count; ++k) {
    const ZEMGPartitionInfo& entry = record_->elementAtPosition(k);
    auto label = std::make_unique<YvStaticText>(columnLabelBase + k, this, this);
    auto value = std::make_unique<YvEntryField>(valueEntryBase + k, this, this);
    label->setText(entry.columnName);
    value->setText(entry.limitValue);
    // Entries take every second grid row below the headings: k = 1 goes to row 8, k = 2 to row 10.
    auto gridRow = static_cast<unsigned long>(2 * k + 6);
    addToCell(label.get(), 2, gridRow);
    addToCell(value.get(), 4, gridRow);
    // The move empties the local pointer but leaves the control at the address the canvas was
    // given, so addToCell has to come first.
    columnLabels_.push_back(std::move(label));
    valueEntries_.push_back(std::move(value));
  }

  // With two entries last is 4: the entries end in row 10 and the buttons stand in row 13, between
  // the spacer rows 12 and 14.
  auto last = static_cast<unsigned long>(2 * count);
  addToCell(&createButtonRow(QDRUMTXE_SET_BUTTONS), 2, last + 9, 4);
  GvSize cell = defaultCell();
  setColumnWidth(1, 2 * cell.width, false);
  setColumnWidth(6, cell.width, true);
  setRowHeight(1, cell.height, true);
  setRowHeight(last + 8, cell.height, true);
  setRowHeight(last + 10, cell.height, false);
}

GvRectangle QdrumtxePnl::mapDialogRect(const GvRectangle& dialogRect) {
  return qdr::DialogUnits::toPixels(dialogRect);
}

int QdrumtxePnl::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumtxePnl::invoke(GvWindow*,void*)");
  qdr::PanelFrame host(panelId, owner, qdr::PanelFrame::Areas::off);
  // Declared after the host, the panel is destroyed before it, while its parent frame still
  // exists.
  auto panel = std::make_unique<QdrumtxePnl>(&host.frame(), &host.frame(), owner, data);
  host.holdPanel(*panel, qdr::PanelFrame::Placing::fitPanel);
  KActionHandler::attachTo(&host.frame(), owner, data);
  panel->sendEvent(KStandardEventId::setControls, 0, 0);
  return host.showModally();
}

QdrumtxePnl* QdrumtxePnl::asPage(GvNotebook* notebook, GvPageHandle& page, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtxePnl>(notebook, page, data);
}

int QdrumtxePnl::accept() {
  return qdr::PageCheck::acceptPageWithoutData(*this);
}

// Exchanges the pointer only. The rows stay as built, so writeObject and resetControls stop at the
// smaller of the two counts.
void QdrumtxePnl::setObject(void* object) {
  record_ = static_cast<ZEMGOpenPartitionData*>(object);
}

void* QdrumtxePnl::object() const {
  return record_;
}

bool QdrumtxePnl::setControls(GvEvent&) {
  return false;
}

bool QdrumtxePnl::queryControls(GvEvent&) {
  return true;
}

bool QdrumtxePnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

bool QdrumtxePnl::validateControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

bool QdrumtxePnl::writeObject() {
  if (!record_) return true;
  std::size_t count = std::min(record_->numberOfElements(), valueEntries_.size());
  for (std::size_t k = 1; k <= count; ++k)
    record_->elementAtPosition(k).limitValue = valueEntries_[k - 1]->text();
  return true;
}

void QdrumtxePnl::resetControls() {
  if (!record_) return;
  std::size_t count = std::min(record_->numberOfElements(), valueEntries_.size());
  for (std::size_t k = 1; k <= count; ++k)
    valueEntries_[k - 1]->setText(record_->elementAtPosition(k).limitValue);
}
