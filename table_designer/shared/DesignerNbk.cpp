/*
 * Relays events between a designer frame and the pages of its notebook. Standard requests and the
 * save travel down to the pages through Relay, while page checks go through PageCheck and come
 * back as numeric codes turned into bool answers. Help travels upward: the panel recorded when a
 * page was added is looked up for the top page and sent to the frame. The frame is kept as a
 * window handle and looked up at each use.
 */
#include "qdrum/table_designer/shared/DesignerNbk.h"

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/Relay.h"

namespace qdr {
namespace {
// Every page of the designer notebooks carries these two attributes.
constexpr unsigned long pageAttributes =
    GvNotebook::PageSettings::majorTab | GvNotebook::PageSettings::autoPageSize;
}  // namespace

DesignerNbk::DesignerNbk(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                         GvWindow* frame)
    : YvNotebook(id, parent, owner, rect), frameHandle(frame ? frame->handle() : 0) {
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
}

DesignerNbk::~DesignerNbk() = default;

GvWindow* DesignerNbk::addDesignerPage(GvPageHandle& handle, unsigned long tabText, unsigned long helpPanel,
                                       PageMaker make, void* data) {
  // The handle must be filled before make runs, because the page is built on it; it is also the
  // key of the help panel list.
  handle = addLastPage(PageSettings(GvResourceLibrary::text(tabText), pageAttributes));
  helpPanels_.emplace_back(handle, helpPanel);
  return make(this, handle, data);
}

void DesignerNbk::sizeTabs() {
  NotebookSupport::sizeTabs(*this);
}

GvWindow* DesignerNbk::frameWindowOfNotebook() const {
  return GvWindow::windowWithHandle(frameHandle);
}

// ---- checks, leaving and showing pages ----

bool DesignerNbk::isValidPage(GvPageHandle page, YvNotebook&) {
  return PageCheck::acceptNotebookPage(*this, page) == 1;
}

void DesignerNbk::showPage(GvPageHandle, YvNotebook& notebook) {
  // There may be no page to leave, as before a first page change. Otherwise queryControls goes
  // first, so that setData passes on what the controls now hold.
  GvWindow* previous = notebook.window(notebook.previousTopPage());
  if (!previous) return;
  previous->sendEvent(KStandardEventId::queryControls, 0, 0);
  previous->sendEvent(KStandardEventId::setData, 0, 0);
}

bool DesignerNbk::closed(GvFrameEvent&) {
  // Code 3 alone gives true; any other result of the check gives false.
  return PageCheck::acceptNotebook(*this) == 3;
}

// ---- designer events ----

bool DesignerNbk::zemgIDForPageHelp(GvEvent&) {
  unsigned long panel = 0;
  // Without a matching page the panel stays 0, and that 0 is still sent to the frame.
  for (const auto& [page, help] : helpPanels_)
    if (page == topPage()) panel = help;
  if (GvWindow* frame = frameWindowOfNotebook()) frame->sendEvent(ZEMGEventId::zemgShowHelp, panel, 0);
  return true;
}

bool DesignerNbk::zemgSave(GvEvent& event) {
  QDR_TRACE("qdr::DesignerNbk::zemgSave(GvEvent&)");
  Relay::saveToPages(*this, event);
  return true;
}

// ---- standard events ----

bool DesignerNbk::setControls(GvEvent& event) {
  Relay::toAllPages(*this, event);
  return false;
}

bool DesignerNbk::setDefaults(GvEvent& event) {
  Relay::toAllPages(*this, event);
  return false;
}

bool DesignerNbk::getData(GvEvent& event) {
  Relay::toAllPages(*this, event);
  return true;
}

bool DesignerNbk::setData(GvEvent& event) {
  Relay::toAllPages(*this, event);
  return true;
}

bool DesignerNbk::queryControls(GvEvent& event) {
  Relay::toAllPages(*this, event);
  return true;
}

// The pages' answers are not collected: the notebook's own answer stays 0.
bool DesignerNbk::requiredControls(GvEvent& event) {
  Relay::toAllPages(*this, event);
  return false;
}

bool DesignerNbk::validateControls(GvEvent& event) {
  Relay::toAllPages(*this, event);
  return true;
}
}  // namespace qdr
