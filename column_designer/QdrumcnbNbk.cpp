#include "column_designer/QdrumcnbNbk.h"

#include <iterator>

#include "column_designer/QdrumcpaPnl.h"
#include "column_designer/QdrumcpbPnl.h"
#include "column_designer/QdrumcpdPnl.h"
#include "column_designer/QdrumcpiPnl.h"
#include "column_designer/QdrumcpwPnl.h"
#include "gavel/GvResourceLibrary.h"
#include "gavel/GvTrace.h"
#include "table_designer/QdrumNotebookSupport.h"
#include "table_designer/QdrumPageCheck.h"
#include "table_designer/QdrumRelay.h"

namespace {
constexpr unsigned long standaloneFrameResource = 42244;
// Every page of the designer notebooks carries these two attributes.
constexpr unsigned long pageAttributes =
    GvNotebook::PageSettings::majorTab | GvNotebook::PageSettings::autoPageSize;

template <class Page>
GvWindow* makePage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return Page::asPage(notebook, handle, data);
}
}  // namespace

// One page of the notebook: where its handle is kept, its tab text and help panel, its factory.
struct QdrumcnbNbk::PageEntry {
  GvPageHandle QdrumcnbNbk::*handle;
  unsigned long tabText;
  unsigned long helpPanel;
  GvWindow* (*asPage)(GvNotebook*, GvPageHandle&, void*);
};

const QdrumcnbNbk::PageEntry* QdrumcnbNbk::pageTable(std::size_t& count) {
  static const PageEntry entries[] = {
      {&QdrumcnbNbk::generalPage_, 42245, 33502, &makePage<QdrumcpiPnl>},
      {&QdrumcnbNbk::optionsPage_, 42246, 33503, &makePage<QdrumcpaPnl>},
      {&QdrumcnbNbk::distributionPage_, 42247, 33504, &makePage<QdrumcpdPnl>},
      {&QdrumcnbNbk::workloadPage_, 42248, 33505, &makePage<QdrumcpwPnl>},
      {&QdrumcnbNbk::statisticsPage_, 42249, 33506, &makePage<QdrumcpbPnl>},
  };
  count = std::size(entries);
  return entries;
}

QdrumcnbNbk::QdrumcnbNbk(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* frame,
                         void* data)
    : YvNotebook(notebookId, parent, owner, rect),
      frameHandle(frame ? frame->handle() : 0),
      row(static_cast<QdrumtccObject*>(data)) {
  QDR_TRACE("QdrumcnbNbk::QdrumcnbNbk(GvWindow*,GvWindow*,const GvRectangle&,GvWindow*,void*)");
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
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
    GvPageHandle& handle = this->*entry.handle;
    handle = addLastPage(PageSettings(GvResourceLibrary::text(entry.tabText), pageAttributes));
    GvWindow* page = entry.asPage(this, handle, row);
    if (entry.handle == &QdrumcnbNbk::generalPage_) generalPanel = static_cast<QdrumcpiPnl*>(page);
  }
  // Every page exists before the first one loads: the general page tells the options page about the
  // data type as it loads.
  for (GvPageHandle page : pages()) {
    GvWindow* window = this->window(page);
    if (!window) continue;
    window->sendEvent(KStandardEventId::setDefaults, 0, 0);
    window->sendEvent(ZEMGEventId::zemgInit, 0, 0);
  }
}

void QdrumcnbNbk::sizeTabs() {
  QdrumNotebookSupport::sizeTabs(*this);
}

QdrumcnbNbk* QdrumcnbNbk::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumcnbNbk::invoke(GvWindow*,void*)");
  return QdrumNotebookSupport::inOwnFrame<QdrumcnbNbk>(standaloneFrameResource, owner, data);
}

GvWindow* QdrumcnbNbk::frameWindowOfNotebook() const {
  return GvWindow::windowWithHandle(frameHandle);
}

// ---- checks, leaving and showing pages ----

int QdrumcnbNbk::accept() {
  return QdrumPageCheck::acceptNotebook(*this);
}

int QdrumcnbNbk::accept(GvPageHandle page) {
  return QdrumPageCheck::acceptNotebookPage(*this, page);
}

bool QdrumcnbNbk::isValidPage(GvPageHandle page, YvNotebook&) {
  return accept(page) == 1;
}

void QdrumcnbNbk::showPage(GvPageHandle, YvNotebook& notebook) {
  GvWindow* previous = notebook.window(notebook.previousTopPage());
  if (!previous) return;
  previous->sendEvent(KStandardEventId::queryControls, 0, 0);
  previous->sendEvent(KStandardEventId::setData, 0, 0);
}

bool QdrumcnbNbk::closed(GvFrameEvent&) {
  return accept() == 3;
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
  QdrumRelay::toPages(*this, event, {generalPage_, statisticsPage_});
  return true;
}

bool QdrumcnbNbk::zemgIDForPageHelp(GvEvent&) {
  unsigned long panel = 0;
  std::size_t count = 0;
  const PageEntry* entries = pageTable(count);
  for (std::size_t i = 0; i < count; ++i) {
    GvPageHandle handle = this->*entries[i].handle;
    if (handle && handle == topPage()) panel = entries[i].helpPanel;
  }
  if (GvWindow* frame = frameWindowOfNotebook()) frame->sendEvent(ZEMGEventId::zemgShowHelp, panel, 0);
  return true;
}

bool QdrumcnbNbk::zemgNameForCreation(GvEvent& event) {
  QdrumRelay::relay(frameWindowOfNotebook(), event);
  return true;
}

bool QdrumcnbNbk::zemgSave(GvEvent& event) {
  QDR_TRACE("QdrumcnbNbk::zemgSave(GvEvent&)");
  QdrumRelay::saveToPages(*this, event);
  return true;
}

bool QdrumcnbNbk::zemgInit(GvEvent& event) {
  QDR_TRACE("QdrumcnbNbk::zemgInit(GvEvent&)");
  QdrumRelay::toAllPages(*this, event);
  return true;
}

bool QdrumcnbNbk::zemgSetPDO(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return true;
}

bool QdrumcnbNbk::zemgGetNameForCreation(GvEvent&) {
  if (GvWindow* general = window(generalPage_)) general->sendEvent(ZEMGEventId::zemgGetNameForCreation, 0, 0);
  return true;
}

bool QdrumcnbNbk::zemgDisableSubtype(GvEvent& event) {
  QdrumRelay::toPages(*this, event, {optionsPage_});
  return true;
}

bool QdrumcnbNbk::zemgEnableSubtype(GvEvent& event) {
  QdrumRelay::toPages(*this, event, {optionsPage_});
  return true;
}

// ---- standard events ----

bool QdrumcnbNbk::setControls(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return false;
}

bool QdrumcnbNbk::setDefaults(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return false;
}

bool QdrumcnbNbk::queryControls(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return true;
}

bool QdrumcnbNbk::getData(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return true;
}

bool QdrumcnbNbk::setData(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return true;
}

// The pages' answers are not collected: the notebook's own answer stays 0.
bool QdrumcnbNbk::validateControls(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return true;
}

bool QdrumcnbNbk::requiredControls(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return false;
}
