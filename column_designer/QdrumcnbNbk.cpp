/*
 * Builds a notebook of column pages from a table, initializes them, and passes designer events
 * between them and the surrounding frame. Construction creates the pages from one shared row
 * pointer, then sends each page its defaults followed by its init event. After that the handlers
 * mostly forward: some events go to all pages, some to the pages named in the handler, and one
 * goes up to the frame. Checks before accepting are delegated to shared helpers that receive the
 * notebook itself.
 */
#include "qdrum/column_designer/QdrumcnbNbk.h"

#include <iterator>

#include "qdrum/column_designer/QdrumcpaPnl.h"
#include "qdrum/column_designer/QdrumcpbPnl.h"
#include "qdrum/column_designer/QdrumcpdPnl.h"
#include "qdrum/column_designer/QdrumcpiPnl.h"
#include "qdrum/column_designer/QdrumcpwPnl.h"
#include "qdrum/column_designer/resources/ColumnDesignerTexts.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/Relay.h"

// One page of the notebook: where its handle is kept, its tab text and help panel, its factory.
struct QdrumcnbNbk::PageEntry {
  // A pointer to member, so one static table serves every notebook instance; createPages() binds
  // it to the current object with this->*.
  GvPageHandle QdrumcnbNbk::*handle;
  unsigned long tabText;
  unsigned long helpPanel;
  PageMaker asPage;
};

// Sets count from the array itself, so a new row here needs no change in the loop that reads it.
// Pages are added in row order.
const QdrumcnbNbk::PageEntry* QdrumcnbNbk::pageTable(std::size_t& count) {
  static const PageEntry entries[] = {
      {&QdrumcnbNbk::generalPage_, ColumnDesignerTexts::generalTab, generalHelp, &makePage<QdrumcpiPnl>},
      {&QdrumcnbNbk::optionsPage_, ColumnDesignerTexts::optionsTab, optionsHelp, &makePage<QdrumcpaPnl>},
      {&QdrumcnbNbk::distributionPage_, ColumnDesignerTexts::distributionTab, distributionHelp,
       &makePage<QdrumcpdPnl>},
      {&QdrumcnbNbk::workloadPage_, ColumnDesignerTexts::workloadTab, workloadHelp, &makePage<QdrumcpwPnl>},
      {&QdrumcnbNbk::statisticsPage_, ColumnDesignerTexts::statisticsTab, statisticsHelp,
       &makePage<QdrumcpbPnl>},
  };
  count = std::size(entries);
  return entries;
}

// The data pointer must come from a QdrumtccObject*, because the cast from void* checks nothing.
// The row is set before the body runs, since createPages() hands it to the page factories.
QdrumcnbNbk::QdrumcnbNbk(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* frame,
                         void* data)
    : qdr::DesignerNbk(notebookId, parent, owner, rect, frame), row(static_cast<QdrumtccObject*>(data)) {
  QDR_TRACE("QdrumcnbNbk::QdrumcnbNbk(GvWindow*,GvWindow*,const GvRectangle&,GvWindow*,void*)");
  createPages();
  sizeTabs();
}

QdrumcnbNbk::~QdrumcnbNbk() {
  QDR_TRACE("QdrumcnbNbk::~QdrumcnbNbk()");
}

void QdrumcnbNbk::createPages() {
  QDR_TRACE("QdrumcnbNbk::createPages()");
  std::size_t count = 0;
  const PageEntry* entries = pageTable(count);
  for (std::size_t i = 0; i < count; ++i) {
    const PageEntry& entry = entries[i];
    GvWindow* page = addDesignerPage(this->*entry.handle, entry.tabText, entry.helpPanel, entry.asPage, row);
    // The cast is unchecked and holds because the general row's factory is makePage<QdrumcpiPnl>;
    // change both together.
    if (entry.handle == &QdrumcnbNbk::generalPage_) generalPanel = static_cast<QdrumcpiPnl*>(page);
  }
  // Every page exists before the first one loads: the general page tells the options page about the
  // data type as it loads.
  for (GvPageHandle page : pages()) {
    GvWindow* window = this->window(page);
    if (!window) continue;
    // Defaults go first, so what a page does on zemgInit comes after them and is not overwritten
    // by them.
    window->sendEvent(KStandardEventId::setDefaults, 0, 0);
    window->sendEvent(ZEMGEventId::zemgInit, 0, 0);
  }
}

QdrumcnbNbk* QdrumcnbNbk::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumcnbNbk::invoke(GvWindow*,void*)");
  // The frame is made from the resource of the designer's help title.
  return qdr::NotebookSupport::inOwnFrame<QdrumcnbNbk>(ColumnDesignerTexts::helpTitle, owner, data);
}

// ---- checks ----

int QdrumcnbNbk::accept() {
  return qdr::PageCheck::acceptNotebook(*this);
}

int QdrumcnbNbk::accept(GvPageHandle page) {
  return qdr::PageCheck::acceptNotebookPage(*this, page);
}

void QdrumcnbNbk::setFocustoGeneralPage() {
  if (!generalPanel) return;
  generalPanel->setFocus();
  YvEntryField& name = generalPanel->nameField();
  name.setFocus();
  name.selectAll();
}

// ---- designer events ----

bool QdrumcnbNbk::zemgSetTable(GvEvent& event) {
  qdr::Relay::toPages(*this, event, {generalPage_, statisticsPage_});
  return true;
}

// Travels the opposite way to the other relays: up to the frame, not down to the pages.
bool QdrumcnbNbk::zemgNameForCreation(GvEvent& event) {
  qdr::Relay::relay(frameWindowOfNotebook(), event);
  return true;
}

// Pages already got this event once in createPages(), so their handlers must tolerate a repeat.
bool QdrumcnbNbk::zemgInit(GvEvent& event) {
  QDR_TRACE("QdrumcnbNbk::zemgInit(GvEvent&)");
  qdr::Relay::toAllPages(*this, event);
  return true;
}

bool QdrumcnbNbk::zemgSetPDO(GvEvent& event) {
  qdr::Relay::toAllPages(*this, event);
  return true;
}

// Sends the general page a new event with zero parameters; the incoming event's own parameters are
// dropped.
bool QdrumcnbNbk::zemgGetNameForCreation(GvEvent&) {
  if (GvWindow* general = window(generalPage_)) general->sendEvent(ZEMGEventId::zemgGetNameForCreation, 0, 0);
  return true;
}

bool QdrumcnbNbk::zemgDisableSubtype(GvEvent& event) {
  qdr::Relay::toPages(*this, event, {optionsPage_});
  return true;
}

bool QdrumcnbNbk::zemgEnableSubtype(GvEvent& event) {
  qdr::Relay::toPages(*this, event, {optionsPage_});
  return true;
}
