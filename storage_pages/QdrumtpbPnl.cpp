/*
 * Shows a table's statistics on a notebook page and can fetch them anew from a database chosen by
 * alias. Values take two steps: zemgInit() reads them from the table into members, and
 * setControls() copies the members into the entries; queryControls() goes the other way. The
 * search button opens the alias search, whose answer reaches getRepSearchResults() and enables the
 * extract button; extract() then connects, extracts and sends the two events that reload the page.
 * The page only points to the table, which must outlive its use here, and zemgSave() writes
 * nothing to it.
 */
#include "qdrum/storage_pages/QdrumtpbPnl.h"

#include <algorithm>
#include <memory>

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvFrameWindow.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTableStatistics.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/resources/ServicesTexts.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/YvAliasSearchPresentor.h"
#include "qdrum/services/YvVantrelTolvarServices.h"
#include "qdrum/storage_pages/resources/TablePropertiesTexts.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/NumberText.h"
#include "qdrum/table_designer/shared/PageCheck.h"

namespace {
constexpr std::size_t statusLimit = 80;
constexpr std::size_t timeLimit = 16;

// Lets one event address a single control or all of them: id 0 matches each control, another id
// just its own.
bool names(unsigned long id, unsigned long control) {
  return id == 0 || id == control;
}

// The status of the table's primary key as the page shows it.
GvString statusTextOf(char code) {
  switch (code) {
    case ZEMTableStatistics::undefined:
      return "Undefined";
    case ZEMTableStatistics::noPrimaryKey:
      return "No primary key";
    case ZEMTableStatistics::noPrimaryKeyIndex:
      return "No primary key index";
    case ZEMTableStatistics::hasPrimaryKeyIndex:
      return "Has primary key index";
    default:
      return " ";
  }
}

// `count` characters of `text` from `from` (0-based), padded with blanks to that length.
GvString paddedPart(const GvString& text, std::size_t from, std::size_t count) {
  // A text too short for the part is filled up: 7 characters found of 10 asked get 3 blanks. The
  // unsigned subtraction needs a part no longer than count.
  GvString part = text.characters(from, count);
  return part + GvString(std::string(count - part.characterCount(), ' '));
}

long leadingNumber(const GvString& text) {
  return static_cast<long>(qdr::NumberText::leading(text, qdr::NumberText::asLong));
}
}  // namespace

QdrumtpbPnl* QdrumtpbPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtpbPnl>(notebook, handle, data);
}

// data must point to a ZEMTable or be null, as the cast is unchecked. Members are built in the
// order the class declares them, so extractionCanvas has to be declared before the alias controls
// and buttons that take it as parent.
QdrumtpbPnl::QdrumtpbPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      invokerHandle(invoker ? invoker->handle() : 0),
      table(static_cast<ZEMTable*>(data)),
      extractionCanvas(QDRUMTPB_CANVAS_EXTRACT, this, this),
      statusText(QDRUMTPB_TEXT_STATUS, this, this),
      statusEntry(QDRUMTPB_ENTRY_STATUS, this, this),
      recLengthText(QDRUMTPB_TEXT_RECLENGTH, this, this),
      recLengthEntry(QDRUMTPB_ENTRY_RECLENGTH, this, this),
      cardinalityText(QDRUMTPB_TEXT_CARDINALITY, this, this),
      cardinalityEntry(QDRUMTPB_ENTRY_CARDINALITY, this, this),
      pctPagesText(QDRUMTPB_TEXT_PCTPAGES, this, this),
      pctPagesEntry(QDRUMTPB_ENTRY_PCTPAGES, this, this),
      pctRowCompText(QDRUMTPB_TEXT_PCTROWCOMP, this, this),
      pctRowCompEntry(QDRUMTPB_ENTRY_PCTROWCOMP, this, this),
      nPagesText(QDRUMTPB_TEXT_NPAGES, this, this),
      nPagesEntry(QDRUMTPB_ENTRY_NPAGES, this, this),
      timeText(QDRUMTPB_TEXT_TIME, this, this),
      timeEntry(QDRUMTPB_ENTRY_TIME, this, this),
      dateText(QDRUMTPB_TEXT_DATE, this, this),
      dateEntry(QDRUMTPB_ENTRY_DATE, this, this),
      aliasText(QDRUMTPB_TEXT_ALIAS, &extractionCanvas, this),
      aliasEntry(QDRUMTPB_ENTRY_ALIAS, &extractionCanvas, this),
      extractButton(QDRUMTPB_PUSH_EXTRACT, &extractionCanvas, this),
      searchButton(QDRUMTPB_PUSH_SEARCH, &extractionCanvas, this) {
  QDR_TRACE("QdrumtpbPnl::QdrumtpbPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  // The controls get their texts and limits before the handlers are attached, so that this work
  // does not set modified through edit().
  setupControls();
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
  // The search and extract buttons are children of extractionCanvas, so the command handler is
  // attached to it as well as to the page.
  GvCommandHandler::handleEventsFor(&extractionCanvas);
  YvSearchResultsHandler::handleEventsFor(this);
  for (YvEntryField* entry : {&statusEntry, &recLengthEntry, &cardinalityEntry, &pctPagesEntry, &nPagesEntry,
                              &aliasEntry, &dateEntry, &timeEntry, &pctRowCompEntry})
    YvNoCharactersAllowed::handleEventsFor(entry);
}

QdrumtpbPnl::~QdrumtpbPnl() {
  QDR_TRACE("QdrumtpbPnl::~QdrumtpbPnl()");
}

void QdrumtpbPnl::setupControls() {
  statusText.setText(GvResourceLibrary::text(TablePropertiesTexts::status));
  recLengthText.setText(GvResourceLibrary::text(TablePropertiesTexts::recordLength));
  cardinalityText.setText(GvResourceLibrary::text(TablePropertiesTexts::cardinality));
  pctPagesText.setText(GvResourceLibrary::text(TablePropertiesTexts::pagesInUse));
  pctRowCompText.setText(GvResourceLibrary::text(TablePropertiesTexts::compressedRows));
  nPagesText.setText(GvResourceLibrary::text(TablePropertiesTexts::pages));
  timeText.setText(GvResourceLibrary::text(TablePropertiesTexts::lastRunTime));
  dateText.setText(GvResourceLibrary::text(TablePropertiesTexts::lastRunDate));
  aliasText.setText(GvResourceLibrary::text(TablePropertiesTexts::databaseAlias));
  extractButton.setText(GvResourceLibrary::text(TablePropertiesTexts::extract));
  searchButton.setText(GvResourceLibrary::text(ServicesTexts::search));
  statusEntry.setLimit(statusLimit);
  timeEntry.setLimit(timeLimit);
  dateEntry.setLimit(timeLimit);
  // Both start disabled: setControls() enables the search once a table is set, and an alias found
  // by that search enables the extraction.
  extractButton.disable();
  searchButton.disable();
  GvSize entrySize{100, statusEntry.calculatedMinimumSize().height};
  for (YvEntryField* entry : {&statusEntry, &cardinalityEntry, &pctPagesEntry, &nPagesEntry, &pctRowCompEntry,
                              &timeEntry, &dateEntry, &recLengthEntry})
    entry->setMinimumSize(entrySize);

  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&statusText, 2, 2);
  addToCell(&statusEntry, 4, 2, 2, 1);
  addToCell(&recLengthText, 2, 4);
  addToCell(&recLengthEntry, 4, 4);
  addToCell(&cardinalityText, 2, 6);
  addToCell(&cardinalityEntry, 4, 6);
  addToCell(&pctPagesText, 2, 8);
  addToCell(&pctPagesEntry, 4, 8);
  addToCell(&pctRowCompText, 2, 10);
  addToCell(&pctRowCompEntry, 4, 10);
  addToCell(&nPagesText, 2, 12);
  addToCell(&nPagesEntry, 4, 12);
  addToCell(&timeText, 2, 14);
  addToCell(&timeEntry, 4, 14, 2, 1);
  addToCell(&dateText, 2, 16);
  addToCell(&dateEntry, 4, 16, 2, 1);
  addToCell(&extractionCanvas, 2, 18, 4, 1);
  Batch extractionCells(extractionCanvas);
  extractionCanvas.addToCell(&aliasText, 1, 1, 6, 1);
  extractionCanvas.addToCell(&aliasEntry, 2, 4);
  extractionCanvas.addToCell(&extractButton, 5, 3, 1, 2);
  extractionCanvas.addToCell(&searchButton, 7, 3, 1, 2);
  extractionCells.end();
  GvSize cell = defaultCell();
  setColumnWidth(1, 2 * cell.width, false);
  setColumnWidth(5, cell.width, true);
  setColumnWidth(6, 2 * cell.width, false);
  // Rows 1 and 19 hold no control; they border the used rows 2 to 18.
  for (unsigned long row : {1ul, 19ul}) setRowHeight(row, cell.height, true);
  cells.end();
  extractionCanvas.setColumnWidth(2, cell.width, true);
}

int QdrumtpbPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

bool QdrumtpbPnl::hasTable() const {
  // A set pointer is not enough: the ZEMTable it points to can itself be null.
  return table && !table->isNull();
}

// ---- designer events ----

bool QdrumtpbPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtpbPnl::zemgInit(GvEvent&)");
  // Done before the checks below, so that the alias is emptied and the extraction disabled even
  // without a table or statistics.
  aliasEntry.setText(GvString());
  extractButton.disable();
  if (!hasTable()) return true;
  ZEMTableStatistics statistics(table->getCacheObject());
  if (!table->get_TableStatistics(statistics)) return true;
  status = statusTextOf(statistics.get_Status());
  // Negative figures are shown as 0, so -1 becomes 0; the same holds for the other numbers below.
  cardinality = std::max(statistics.get_Cardinality(), 0);
  pctRowComp = std::max<short>(statistics.get_PCTROWCOMP(), 0);
  nPages = std::max(statistics.get_NPages(), 0);
  pctPages = std::max<short>(statistics.get_PCTPages(), 0);
  GvString timestamp;
  statistics.get_RUNSTATSDate(timestamp);
  // Leaves the date empty when there is no timestamp; otherwise its first ten characters replace
  // it below.
  statisticsDate = timestamp;
  if (!timestamp.isEmpty()) {
    // Characters 11 to 18 are the time and 0 to 9 the date, counted from 0; the separator at 10 is
    // dropped.
    statisticsTime = paddedPart(timestamp, 11, 8);
    statisticsDate = paddedPart(timestamp, 0, 10);
  }
  recLength = std::max<int>(statistics.get_RecLength(), 0);
  return true;
}

bool QdrumtpbPnl::zemgSetPDO(GvEvent& event) {
  // Changes the pointer only; the members hold the former table's figures until zemgInit() runs.
  table = event.pointer1<ZEMTable>();
  return true;
}

bool QdrumtpbPnl::zemgSetAdviserData(GvEvent&) {
  return true;
}

bool QdrumtpbPnl::zemgSave(GvEvent&) {
  return true;
}

// ---- standard events ----

bool QdrumtpbPnl::setControls(GvEvent& event) {
  // The low half of parameter 1 names the control; 0 refreshes all of them, as extract() does.
  unsigned long id = event.parameter1Low();
  if (names(id, QDRUMTPB_ENTRY_STATUS)) statusEntry.setText(status);
  if (names(id, QDRUMTPB_ENTRY_CARDINALITY)) cardinalityEntry.setText(GvString::number(cardinality));
  if (names(id, QDRUMTPB_ENTRY_PCTPAGES)) pctPagesEntry.setText(GvString::number(pctPages));
  if (names(id, QDRUMTPB_ENTRY_NPAGES)) nPagesEntry.setText(GvString::number(nPages));
  if (names(id, QDRUMTPB_ENTRY_PCTROWCOMP)) pctRowCompEntry.setText(GvString::number(pctRowComp));
  if (names(id, QDRUMTPB_ENTRY_TIME)) timeEntry.setText(statisticsTime);
  if (names(id, QDRUMTPB_ENTRY_DATE)) dateEntry.setText(statisticsDate);
  if (names(id, QDRUMTPB_ENTRY_RECLENGTH)) recLengthEntry.setText(GvString::number(recLength));
  searchButton.enable(table != nullptr);
  return false;
}

bool QdrumtpbPnl::queryControls(GvEvent& event) {
  unsigned long id = event.parameter1Low();
  if (names(id, QDRUMTPB_ENTRY_STATUS)) status = statusEntry.text();
  if (names(id, QDRUMTPB_ENTRY_CARDINALITY))
    cardinality = static_cast<int>(leadingNumber(cardinalityEntry.text()));
  if (names(id, QDRUMTPB_ENTRY_PCTPAGES)) pctPages = static_cast<short>(leadingNumber(pctPagesEntry.text()));
  if (names(id, QDRUMTPB_ENTRY_NPAGES)) nPages = static_cast<int>(leadingNumber(nPagesEntry.text()));
  if (names(id, QDRUMTPB_ENTRY_PCTROWCOMP))
    pctRowComp = static_cast<short>(leadingNumber(pctRowCompEntry.text()));
  if (names(id, QDRUMTPB_ENTRY_TIME)) statisticsTime = timeEntry.text();
  if (names(id, QDRUMTPB_ENTRY_DATE)) statisticsDate = dateEntry.text();
  return true;
}

bool QdrumtpbPnl::requiredControls(GvEvent&) {
  return false;
}

bool QdrumtpbPnl::validateControls(GvEvent& event) {
  event.setResult(0);
  unsigned long id = event.parameter1Low();
  for (YvEntryField* entry : {&statusEntry, &cardinalityEntry, &pctPagesEntry, &nPagesEntry, &pctRowCompEntry,
                              &timeEntry, &dateEntry}) {
    // Stops at the first failing entry and reports its id, so with id 0 the list order decides
    // which one is named.
    if (names(id, entry->id()) && !entry->isValid()) {
      event.setResult(static_cast<GvParam>(entry->id()));
      return true;
    }
  }
  return false;
}

bool QdrumtpbPnl::edit(GvControlEvent&) {
  modified = 1;
  return false;
}

// ---- commands and results ----

bool QdrumtpbPnl::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumtpbPnl::command(GvCommandEvent&)");
  switch (event.commandId()) {
    case QDRUMTPB_PUSH_SEARCH:
      searchAlias();
      return true;
    case QDRUMTPB_PUSH_EXTRACT:
      extract();
      return true;
    default:
      return false;
  }
}

void QdrumtpbPnl::searchAlias() {
  if (!table) return;
  // getRepSearchResults() compares the answer's entry with this same address, so the two must
  // agree.
  YvVantrelSearchInputs inputs{this, &aliasEntry};
  try {
    YvAliasSearchPresentor(inputs).open();
  } catch (const GvException&) {
    // A search that fails to open is only traced; the alias and the buttons stay as they were.
    GvTrace::write("Exception from YvAliasSearchPresentor");
  }
}

bool QdrumtpbPnl::getRepSearchResults(GvEvent& event) {
  QDR_TRACE("QdrumtpbPnl::getRepSearchResults(GvEvent&)");
  if (const auto* alias = event.pointer1<GvString>()) aliasName = *alias;
  // The second pointer tells which entry the search was for; an answer for another entry leaves
  // the page's controls alone.
  if (event.pointer2<YvEntryField>() == &aliasEntry) {
    aliasEntry.setText(aliasName);
    extractButton.enable();
  }
  return true;
}

void QdrumtpbPnl::extract() {
  QDR_TRACE("QdrumtpbPnl::extract()");
  // The connection lasts as long as the services object: to the end of the command.
  YvVantrelTolvarServices services;
  GvString user;
  GvString password;
  // Both buttons stay disabled during the run, so that no second extraction starts; the end of the
  // method enables them again.
  extractButton.disable();
  searchButton.disable();
  auto* frame = dynamic_cast<GvFrameWindow*>(frameWindow());
  if (frame && frame->isValid()) frame->setMousePointer(GvFrameWindow::waitPointer);
  bool connected = false;
  try {
    connected = services.bind_and_connect(user, password, aliasName, 1);
  } catch (const GvException&) {
    // connected stays false here, and the failure is reported further down, provided there is a
    // table.
    GvTrace::write("Exception in DB bind and connect");
  } catch (RKException* failure) {
    // RKException is thrown by pointer, so the handler takes ownership and deletes it.
    std::unique_ptr<RKException> owned(failure);
    GvTrace::write("Exception in DB bind and connect");
  }
  if (hasTable()) {
    if (!connected) {
      showExtractionMessage("QDR2297E");
    } else {
      try {
        services.extractTableStats(table->getCacheObject());
        // The order matters: zemgInit reloads the members from the table's cache object, which the
        // extraction was given, and setControls then copies them to the entries. The other way
        // round the old figures would be shown.
        sendEvent(ZEMGEventId::zemgInit, 0, 0);
        sendEvent(KStandardEventId::setControls, 0, 0);
      } catch (const GvException&) {
        GvTrace::write("Exception in extractTableStats");
        showExtractionMessage("QDR2298E");
      } catch (RKException* failure) {
        std::unique_ptr<RKException> owned(failure);
        GvTrace::write("Exception in extractTableStats");
        showExtractionMessage("QDR2298E");
      }
    }
  }
  // Needed after success too, because zemgInit() has disabled the extract button again.
  extractButton.enable();
  searchButton.enable();
  if (frame && frame->isValid()) frame->setMousePointer(GvFrameWindow::arrowPointer);
}

void QdrumtpbPnl::showExtractionMessage(const char* messageId) {
  // The HVException is not thrown here; it only carries the message id into the box, QDR2297E for
  // a failed connection and QDR2298E for a failed extraction.
  YvMessageBox box(HVException(messageId), this, 0);
  box.setTitle(TablePropertiesTexts::extractionTitle);
  box.setButtons(YvMessageBox::Button(1, true), YvMessageBox::Button(2, false), YvMessageBox::Button());
  box.show();
}
