#include "column_designer/QdrumcnwWin.h"

#include "column_designer/QdrumcnbNbk.h"
#include "framework/ZEMGNoteBookButton5Pad.h"
#include "framework/sizeMcvInVpHandler.h"
#include "gavel/GvResourceLibrary.h"
#include "gavel/GvTrace.h"
#include "kit/YvEnvironment.h"
#include "kit/YvMessageBox.h"
#include "model/ZEMColumn.h"
#include "model/ZEMPDDSystem.h"
#include "model/ZEMTable.h"
#include "repository/RKException.h"
#include "services/HVException.h"
#include "services/ZemgTypedAdviser.h"
#include "table_designer/QdrumExceptionReport.h"
#include "table_designer/QdrumRelay.h"
#include "table_designer/QdrumtccObject.h"
#include "table_designer/QdrumtnwWin.h"

namespace {
constexpr unsigned long helpResource = 41351;
constexpr unsigned long helpTitle = 42244;
constexpr unsigned long newColumnName = 42669;
constexpr unsigned long informationText = 42231;
constexpr unsigned long viewPortId = 400;
constexpr unsigned long canvasId = 401;
constexpr unsigned long frameIcon = 5013;
constexpr unsigned long namingTitle = 42635;
constexpr unsigned long underscoreTitle = 42644;
constexpr unsigned long adviserTitle = 253;
constexpr const char* titleSuffix = " - Vantrel/Tolvar";
// The designer frames drop the size border and take a dialog border.
constexpr unsigned long designerFrameStyle =
    (YvFrameWindow::defaultStyle & ~YvFrameWindow::styleSizeBorder) | YvFrameWindow::styleDialogBorder;
// How far up from the caller the calling designer's frame may be: page, notebook, canvas, view port.
constexpr int topFrameSteps = 4;

unsigned long versionTextId(int code) {
  switch (code) {
    case 257:
      return 35233;
    case 258:
      return 35234;
    case 259:
      return 35235;
    case 513:
      return 35236;
    case 514:
      return 35237;
    case 769:
      return 35238;
    default:
      return 42598;
  }
}

GvWindow* topFrameOf(GvWindow* caller) {
  GvWindow* window = caller;
  for (int step = 0; step < topFrameSteps && window && window->parent() != GvWindow::desktopWindow(); ++step)
    window = window->parent();
  return window;
}
}  // namespace

bool QdrumcnwWin::ExceptionHandler::handleException(GvException& exception, GvEvent& event) {
  return QdrumExceptionReport::handle(exception, event, "QdrumcnwWin::ExceptionHandler::handleException");
}

// ---- construction and opening ----

QdrumcnwWin::QdrumcnwWin(GvWindow* parent, GvWindow* owner, GvWindow* callerWindow, void* data)
    : YvFrameWindow(frameResource, parent, owner, GvRectangle(), designerFrameStyle, 0, 1),
      callerHandle(callerWindow ? callerWindow->handle() : 0),
      row(static_cast<QdrumtccObject*>(data)),
      helpWindow(helpResource, this),
      menuBar(frameResource, this),
      title(this, frameResource, 0, 0),
      buttonPad(std::make_unique<ZEMGNoteBookButton5Pad>(this, this)),
      viewPort(viewPortId, this, this, GvRectangle()),
      canvas(canvasId, &viewPort, &viewPort, GvRectangle()) {
  QDR_TRACE("QdrumcnwWin::QdrumcnwWin(GvWindow*,GvWindow*,GvWindow*,void*)");
  // The notebook is a child window, deleted with its window.
  notebook = new QdrumcnbNbk(&canvas, &canvas, GvRectangle(5, 26, 245, 191), this, row);
  notebook->setAutoDeleteObject();
  notebook->moveTo({0, 0});
  setClient(&viewPort);
  sizeHandler = std::make_unique<sizeMcvInVpHandler>(&canvas);
  sizeHandler->handleEventsFor(&viewPort);
  canvas.addToCell(notebook, 1, 1, 1, 1);
  canvas.setRowHeight(1, canvas.defaultCell().height, true);
  canvas.setColumnWidth(1, canvas.defaultCell().width, true);
  canvas.setColumnWidth(2, canvas.defaultCell().width, false);
  setIcon(frameIcon);

  GvCommandHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(&viewPort);
  ZEMGHelpHandler::handleEventsFor(this);
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvFrameHandler::handleEventsFor(this);

  try {
    helpWindow.addLibrary("qdrhelp.hlp");
  } catch (const GvException&) {
    // Without its help library the window works, only without help panels.
  }
  helpWindow.setTitle(helpTitle);
  GvWindow::setExceptionHandler(&exceptionHandler);

  GvString name;
  if (row) row->get_ColumnName(name);
  if (name.isEmpty()) name = GvResourceLibrary::text(newColumnName);
  setNameInTitle(&name);
  ZEMTable* owningTable = row ? row->get_OwningTable() : nullptr;
  if (owningTable && !owningTable->isNull())
    statusArea().setVersionText(owningTable->getCacheObject());
  else
    statusArea().setVersionText(ZEMPDDSystem::getDefaultVersion());

  addExtension(buttonPad.get(), buttonPad->minimumSize().height, false);
  placeFirst();
  // The adviser commands write the row into the model: a row without a model column has nothing there
  // to write into yet.
  if (row && !row->get_Column()) {
    menuBar.disableItem(informItem);
    menuBar.disableItem(validateItem);
  }
  bCancel = 0;
}

QdrumcnwWin* QdrumcnwWin::invoke(GvWindow* callerWindow, void* data) {
  QDR_TRACE("QdrumcnwWin::invoke(GvWindow*,void*)");
  GvWindow* topFrame = topFrameOf(callerWindow);
  auto* frame = new QdrumcnwWin(GvWindow::desktopWindow(), topFrame, callerWindow, data);
  frame->sendEvent(KStandardEventId::setControls, 0, 0);
  // The platform deletes the frame when its window is destroyed.
  frame->setAutoDeleteObject();
  if (!frame->positionHandler().restore()) frame->placeOnDesktop();
  frame->setFocus();
  frame->notebook->turnToPage(frame->notebook->topPage());
  frame->notebook->setFocustoGeneralPage();
  frame->writeInformationLine(topFrame);
  return frame;
}

void QdrumcnwWin::placeFirst() {
  GvSize client = viewPort.size();
  client.height -= extensionsHeight();
  GvRectangle rect(GvPoint{0, 0}, frameSizeForClient(client));
  moveSizeTo(rect.centreAt(YvEnvironment::desktopRect().centre()));
}

void QdrumcnwWin::placeOnDesktop() {
  viewPort.setMinimumSize(canvas.minimumSize());
  GvRectangle desktop = YvEnvironment::desktopRect();
  GvRectangle placed(rect().minPoint(), minimumSize());
  if (desktop.height() < placed.height()) placed.sizeTo({placed.width(), desktop.height()});
  // This window centres before it fits.
  placed = placed.centreAt(desktop.centre());
  placed.expandBy(1);
  moveSizeTo(bestFit(placed, desktop));
}

void QdrumcnwWin::writeInformationLine(GvWindow* topFrame) {
  // Only a table designer knows a target version; any other caller leaves the generic text.
  auto* tableDesigner = dynamic_cast<QdrumtnwWin*>(topFrame);
  int code = tableDesigner ? tableDesigner->targetVersion() : 0;
  HVException line("QDR2451I",
                   {GvResourceLibrary::text(versionTextId(code)), GvResourceLibrary::text(informationText)});
  infoArea().setText(line.getUserMessage().strippedOfNewlines());
}

void QdrumcnwWin::setNameInTitle(GvString* name) {
  GvString old = title.objectText();
  removeFromWindowList();
  std::size_t suffix = old.indexOf(titleSuffix);
  GvString kept = suffix == GvString::npos ? GvString() : old.subString(suffix);
  title.setObjectText((name ? *name : GvString()) + kept);
  addToWindowList();
}

QdrumcnwWin::~QdrumcnwWin() {
  QDR_TRACE("QdrumcnwWin::~QdrumcnwWin()");
  sizeHandler.reset();
  destroyWindow();
  buttonPad.reset();
}

bool QdrumcnwWin::zemgIdForPageHelp(GvEvent&) {
  return true;
}

// ---- standard events ----

bool QdrumcnwWin::setControls(GvEvent& event) {
  QdrumRelay::relay(notebook, event);
  return true;
}

bool QdrumcnwWin::queryControls(GvEvent& event) {
  QdrumRelay::relay(notebook, event);
  return true;
}

bool QdrumcnwWin::validateControls(GvEvent& event) {
  event.setResult(QdrumRelay::relay(notebook, event));
  return true;
}

bool QdrumcnwWin::requiredControls(GvEvent& event) {
  event.setResult(QdrumRelay::relay(notebook, event));
  return true;
}

// ---- commands ----

bool QdrumcnwWin::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumcnwWin::command(GvCommandEvent&)");
  switch (event.commandId()) {
    case okButton:
      if (save() == 1) {
        bCancel = 1;
        close();
      }
      return true;
    case applyButton:
    case saveItem:
      save();
      return true;
    case resetButton:
      reset();
      return true;
    case cancelButton:
    case 2:
      bCancel = 1;
      close();
      return true;
    case helpButton:
    case 42657:
      helpWindow.showGeneralHelp();
      return true;
    case informItem:
      designForColumn(ZEMRuleInform);
      return true;
    case validateItem:
      designForColumn(ZEMRuleValidate);
      return true;
    case 42555:
      helpWindow.show(400);
      return true;
    case 42563:
      helpWindow.showContents();
      return true;
    case 42564:
      helpWindow.show(200);
      return true;
    case 42600:
      helpWindow.show(300);
      return true;
    case 42565:
      HelpTutorial("QDRTUT.TUT");
      return true;
    case 42566:
      YvProductInfo::showLogo(this, -1);
      return true;
    case 42535:
    case 42536:
    case 42537:
    case 42539:
    case 42541:
    case 42542:
    case 42545:
    case 42546:
    case 42548:
      GvTrace::write("menu command " + GvString::number(event.commandId()) + " does nothing here");
      return true;
    default:
      return false;
  }
}

void QdrumcnwWin::enablePadButtons(bool ok, bool apply, bool resetEnabled, bool cancel) {
  buttonPad->enableButton(okButton, ok);
  buttonPad->enableButton(applyButton, apply);
  buttonPad->enableButton(resetButton, resetEnabled);
  buttonPad->enableButton(cancelButton, cancel);
}

void QdrumcnwWin::reset() {
  QDR_TRACE("QdrumcnwWin::reset()");
  enablePadButtons(false, false, false, false);
  notebook->sendEvent(row ? ZEMGEventId::zemgInit : KStandardEventId::setDefaults, 0, 0);
  notebook->sendEvent(KStandardEventId::setControls, 0, 0);
  // OK and Cancel stay disabled while closing is prohibited.
  enablePadButtons(closeAllowed, true, true, closeAllowed);
}

// ---- saving ----

int QdrumcnwWin::save() {
  QDR_TRACE("QdrumcnwWin::save()");
  if (notebook->accept() != 1) return 0;
  notebook->sendEvent(ZEMGEventId::zemgGetNameForCreation, 0, 0);
  if (!row) return 1;
  QdrumtccObject::Values before = row->values();
  GvEvent saving(ZEMGEventId::zemgSave);
  notebook->sendEvent(saving);
  if (saving.result() != 0) return 0;
  // A save without an edit hands nothing back, so the columns page records no change; a new column
  // goes back the first time, as that adds it to the table.
  bool newRow = !row->get_Column() && !newRowReturned;
  if (row->values() == before && !newRow) return 1;
  if (GvWindow* callerWindow = caller()) {
    callerWindow->sendEvent(ZEMGEventId::zemgChangedObject, gvParam(row), 0);
    if (newRow) newRowReturned = true;
  }
  return 1;
}

bool QdrumcnwWin::zemgNameForCreation(GvEvent& event) {
  QDR_TRACE("QdrumcnwWin::zemgNameForCreation(GvEvent&)");
  auto* name = event.pointer1<GvString>();
  if (row) {
    setNameInTitle(name);
    return true;
  }
  if (!name || name->isEmpty())
    showNamingMessage("QDR2292E", namingTitle);
  else if (name->startsWith("_"))
    showNamingMessage("QDR2343E", underscoreTitle);
  else
    setNameInTitle(name);
  return true;
}

void QdrumcnwWin::showNamingMessage(const char* messageId, unsigned long titleId) {
  YvMessageBox box(HVException(messageId), this, 0);
  box.setTitle(titleId);
  box.setButtons(YvMessageBox::Button(1, true), YvMessageBox::Button(), YvMessageBox::Button());
  box.show();
}

void QdrumcnwWin::designForColumn(int rule) {
  QDR_TRACE("QdrumcnwWin::designForColumn(ZEMRuleTypeEnum)");
  // Without a model column the row would have to create one in no table; the menu items are disabled
  // then, and a command that still arrives does nothing.
  if (!row || !row->get_Column()) return;
  notebook->sendEvent(KStandardEventId::queryControls, 0, 0);
  notebook->sendEvent(ZEMGEventId::zemgSave, 0, 0);
  row->save(table);
  auto report = [this](const GvException& exception) {
    YvMessageBox box(exception, this, 0);
    box.setTitle(adviserTitle);
    box.show();
  };
  try {
    ZemgTypedAdviser<ZEMColumn>::start(this, row->get_Column(), static_cast<ZEMRuleTypeEnum>(rule));
  } catch (RKException* failure) {
    std::unique_ptr<RKException> owned(failure);
    report(HVException(failure));
  } catch (const GvException& exception) {
    report(exception);
  }
}

// ---- table and delete log ----

bool QdrumcnwWin::isBoundTable() const {
  return table && !table->isNull() && table->getCacheObject();
}

bool QdrumcnwWin::zemgSetTable(GvEvent& event) {
  QDR_TRACE("QdrumcnwWin::zemgSetTable(GvEvent&)");
  table = event.pointer1<ZEMTable>();
  QdrumRelay::relay(notebook, event);
  if (!isBoundTable()) return true;
  try {
    ZEMPDDSystem::set_deleteLog(table->getCacheObject());
  } catch (const GvException& refused) {
    GvTrace::write("the delete log was not bound: " + GvString(refused.what()));
  }
  return true;
}

bool QdrumcnwWin::activated(GvFrameEvent&) {
  if (!isBoundTable()) return false;
  try {
    ZEMPDDSystem::set_deleteLog(table->getCacheObject());
  } catch (const GvException& refused) {
    GvTrace::write("the delete log was not bound: " + GvString(refused.what()));
  }
  return false;
}

bool QdrumcnwWin::deactivated(GvFrameEvent&) {
  if (isBoundTable()) ZEMPDDSystem::free_deleteLog();
  return false;
}

// ---- help ----

bool QdrumcnwWin::zemgHelp(GvEvent&) {
  notebook->sendEvent(ZEMGEventId::zemgIDForPageHelp, 0, 0);
  return true;
}

bool QdrumcnwWin::zemgShowHelp(GvEvent& event) {
  helpWindow.show(static_cast<unsigned long>(event.parameter1()));
  return true;
}

// ---- close control ----

void QdrumcnwWin::prohibitClose() {
  QDR_TRACE("QdrumcnwWin::prohibitClose()");
  closeAllowed = 0;
  buttonPad->enableButton(okButton, false);
  buttonPad->enableButton(cancelButton, false);
  menuBar.disableItem(closeItem);
}

void QdrumcnwWin::allowClose() {
  QDR_TRACE("QdrumcnwWin::allowClose()");
  closeAllowed = 1;
  buttonPad->enableButton(okButton, true);
  buttonPad->enableButton(cancelButton, true);
  menuBar.enableItem(closeItem);
}

bool QdrumcnwWin::zemgDesignerClosed(GvEvent&) {
  allowClose();
  return true;
}

bool QdrumcnwWin::systemCommand(GvCommandEvent& event) {
  QDR_TRACE("QdrumcnwWin::systemCommand(GvCommandEvent&)");
  if (event.commandId() != (GvSystemMenu::idClose & 0xFFFF)) return false;
  if (!closeAllowed) return true;
  if (bCancel) return false;
  // A close from the system menu saves as OK does; a page that refuses keeps the window open.
  if (save() != 1) return true;
  bCancel = 1;
  return false;
}

bool QdrumcnwWin::closed(GvFrameEvent&) {
  QDR_TRACE("QdrumcnwWin::closed(GvFrameEvent&)");
  if (!closeAllowed) return true;
  if (GvWindow* callerWindow = caller())
    callerWindow->postEvent(ZEMGEventId::ZemgObjectClosed, gvParam(row), 0);
  return false;
}
