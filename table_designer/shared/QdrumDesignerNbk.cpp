/*
 * Runs a designer notebook: it adds the pages, passes the standard events on to them and has them
 * checked before they are left or the notebook closes. Pages do their own work on each event; the
 * notebook keeps only their help panels and the handle of its frame. Whoever sends the events
 * decides their order.
 */
#include "qdrum/table_designer/shared/QdrumDesignerNbk.h"

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/QdrumNotebookSupport.h"
#include "qdrum/table_designer/shared/QdrumPageCheck.h"
#include "qdrum/table_designer/shared/QdrumRelay.h"

namespace {
// Every page of the designer notebooks carries these two attributes.
constexpr unsigned long pageAttributes =
    GvNotebook::PageSettings::majorTab | GvNotebook::PageSettings::autoPageSize;
}  // namespace

// The frame is kept as a handle, 0 for none, and looked up again at each use, so no pointer to it
// is held.
QdrumDesignerNbk::QdrumDesignerNbk(unsigned long id, GvWindow* parent, GvWindow* owner,
                                   const GvRectangle& rect, GvWindow* frame)
    : YvNotebook(id, parent, owner, rect), frameHandle(frame ? frame->handle() : 0) {
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
}

QdrumDesignerNbk::~QdrumDesignerNbk() = default;

GvWindow* QdrumDesignerNbk::addDesignerPage(GvPageHandle& handle, unsigned long tabText,
                                            unsigned long helpPanel, PageMaker make, void* data) {
  // The page is added first, because both the help list and `make` need its handle. The caller's
  // `handle` is set before `make` runs.
  handle = addLastPage(PageSettings(GvResourceLibrary::text(tabText), pageAttributes));
  helpPanels_.emplace_back(handle, helpPanel);
  return make(this, handle, data);
}

void QdrumDesignerNbk::sizeTabs() {
  QdrumNotebookSupport::sizeTabs(*this);
}

GvWindow* QdrumDesignerNbk::frameWindowOfNotebook() const {
  return GvWindow::windowWithHandle(frameHandle);
}

// ---- checks, leaving and showing pages ----

bool QdrumDesignerNbk::isValidPage(GvPageHandle page, YvNotebook&) {
  // Both failure answers, 2 and 3, make the page invalid.
  return QdrumPageCheck::acceptNotebookPage(*this, page) == 1;
}

void QdrumDesignerNbk::showPage(GvPageHandle, YvNotebook& notebook) {
  GvWindow* previous = notebook.window(notebook.previousTopPage());
  if (!previous) return;
  // The page just left first copies its controls and then hands its data on; the other way round
  // it would pass on old values.
  previous->sendEvent(KStandardEventId::queryControls, 0, 0);
  previous->sendEvent(KStandardEventId::setData, 0, 0);
}

bool QdrumDesignerNbk::closed(GvFrameEvent&) {
  // Only the answer 3 returns true. Any other returns false, the value with which `KActionHandler`
  // lets its frame close.
  return QdrumPageCheck::acceptNotebook(*this) == 3;
}

// ---- designer events ----

bool QdrumDesignerNbk::zemgIDForPageHelp(GvEvent&) {
  unsigned long panel = 0;
  // A page without an entry leaves the panel at 0, which is still sent to the frame.
  for (const auto& [page, help] : helpPanels_)
    if (page == topPage()) panel = help;
  if (GvWindow* frame = frameWindowOfNotebook()) frame->sendEvent(ZEMGEventId::zemgShowHelp, panel, 0);
  return true;
}

bool QdrumDesignerNbk::zemgSave(GvEvent& event) {
  QDR_TRACE("QdrumDesignerNbk::zemgSave(GvEvent&)");
  QdrumRelay::saveToPages(*this, event);
  return true;
}

// ---- standard events ----

bool QdrumDesignerNbk::setControls(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return false;
}

bool QdrumDesignerNbk::setDefaults(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return false;
}

// `NotebookSupport::inOwnFrame` sends this before `setDefaults` and `setControls`, so data is
// asked for before controls are filled.
bool QdrumDesignerNbk::getData(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return true;
}

bool QdrumDesignerNbk::setData(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return true;
}

// `PageCheck::acceptNotebook` sends this to a notebook as a separate event ahead of `setData`, so
// the pages copy their controls before data is passed on.
bool QdrumDesignerNbk::queryControls(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return true;
}

// The pages' answers are not collected: the notebook's own answer stays 0.
bool QdrumDesignerNbk::requiredControls(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return false;
}

bool QdrumDesignerNbk::validateControls(GvEvent& event) {
  QdrumRelay::toAllPages(*this, event);
  return true;
}
