/*
 * Builds and runs the frame around a designer notebook. A derived frame constructs the parts,
 * hands over its notebook with holdNotebook(), sizes the frame with placeFirst() and shows it
 * through open(); its destructor ends with destroyFrame(). Help makes a round trip: zemgHelp()
 * asks the notebook, which answers with a zemgShowHelp event carrying the panel number. Activation
 * and deactivation bind and free the delete log held in ZEMPDDSystem, which is shared state
 * outside the frame.
 */
#include "qdrum/table_designer/shared/DesignerWin.h"

#include "qdrum/framework/ZEMGNoteBookButton5Pad.h"
#include "qdrum/framework/sizeMcvInVpHandler.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvEnvironment.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace qdr {
namespace {
constexpr unsigned long viewPortId = 400;
constexpr unsigned long canvasId = 401;
constexpr unsigned long frameIcon = 5013;
constexpr const char* titleSuffix = " - Vantrel/Tolvar";
constexpr const char* helpLibrary = "qdrhelp.hlp";
constexpr const char* tutorialFile = "QDRTUT.TUT";
// The designer frames drop the size border and take a dialog border.
constexpr unsigned long designerFrameStyle =
    (YvFrameWindow::defaultStyle & ~YvFrameWindow::styleSizeBorder) | YvFrameWindow::styleDialogBorder;

// Codes are matched exactly: 513 gives version31, while 512 or 0, the base targetVersion(), falls
// to notSpecified.
unsigned long versionTextId(int code) {
  switch (code) {
    case 257:
      return DesignerTexts::version21;
    case 258:
      return DesignerTexts::version22;
    case 259:
      return DesignerTexts::version23;
    case 513:
      return DesignerTexts::version31;
    case 514:
      return DesignerTexts::version32;
    case 769:
      return DesignerTexts::version41;
    default:
      return DesignerTexts::notSpecified;
  }
}
}  // namespace

// The caller is kept as a handle, 0 when null, and looked up again by caller(). The view port must
// be constructed before the canvas, which takes it as parent and owner; members are initialized in
// their declaration order.
DesignerWin::DesignerWin(unsigned long frameResource, GvWindow* parent, GvWindow* owner,
                         GvWindow* callerWindow, const char* exceptionTrace)
    : YvFrameWindow(frameResource, parent, owner, GvRectangle(), designerFrameStyle, 0, 1),
      callerHandle(callerWindow ? callerWindow->handle() : 0),
      helpWindow(DesignerTexts::helpWindow, this),
      menuBar(frameResource, this),
      title(this, frameResource, 0, 0),
      buttonPad(std::make_unique<ZEMGNoteBookButton5Pad>(this, this)),
      viewPort(viewPortId, this, this, GvRectangle()),
      canvas(canvasId, &viewPort, &viewPort, GvRectangle()),
      exceptionHandler(exceptionTrace) {}

DesignerWin::~DesignerWin() = default;

void DesignerWin::holdNotebook(GvWindow& notebook, unsigned long helpTitle) {
  // Until this is set, relayTarget() answers null and zemgHelp() sends nothing.
  notebook_ = &notebook;
  // The platform deletes the notebook when its window is destroyed.
  notebook.setAutoDeleteObject();
  notebook.moveTo({0, 0});
  setClient(&viewPort);
  // The handler works on the canvas but listens to the view port, whose size changes it has to
  // follow.
  sizeHandler = std::make_unique<sizeMcvInVpHandler>(&canvas);
  sizeHandler->handleEventsFor(&viewPort);
  canvas.addToCell(&notebook, 1, 1, 1, 1);
  canvas.setRowHeight(1, canvas.defaultCell().height, true);
  canvas.setColumnWidth(1, canvas.defaultCell().width, true);
  canvas.setColumnWidth(2, canvas.defaultCell().width, false);
  setIcon(frameIcon);

  GvCommandHandler::handleEventsFor(this);
  // Commands are taken from the view port as well as from the frame, and both reach the same
  // handler object.
  GvCommandHandler::handleEventsFor(&viewPort);
  ZEMGHelpHandler::handleEventsFor(this);
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvFrameHandler::handleEventsFor(this);

  try {
    helpWindow.addLibrary(helpLibrary);
  } catch (const GvException&) {
    // Without its help library the window works, only without help panels.
  }
  helpWindow.setTitle(helpTitle);
  GvWindow::setExceptionHandler(&exceptionHandler);
}

void DesignerWin::destroyFrame() {
  // The handler refers to the canvas and is attached to the view port, so it goes while both
  // windows still exist. The pad was created as a child of this frame and its object outlives the
  // window destruction.
  sizeHandler.reset();
  destroyWindow();
  buttonPad.reset();
}

// ---- place, title and information line ----

void DesignerWin::showVersionOf(const ZEMTable* table) {
  if (table && !table->isNull())
    statusArea().setVersionText(table->getCacheObject());
  else
    statusArea().setVersionText(ZEMPDDSystem::getDefaultVersion());
}

void DesignerWin::placeFirst() {
  // The pad must be added before extensionsHeight() is read below. With a view port 300 high and
  // extensions of 40, the client height becomes 260.
  addExtension(buttonPad.get(), buttonPad->minimumSize().height, false);
  GvSize client = viewPort.size();
  client.height -= extensionsHeight();
  GvRectangle rect(GvPoint{0, 0}, frameSizeForClient(client));
  moveSizeTo(rect.centreAt(YvEnvironment::desktopRect().centre()));
}

void DesignerWin::open(Placing order) {
  sendEvent(KStandardEventId::setControls, 0, 0);
  // The platform deletes the frame when its window is destroyed.
  setAutoDeleteObject();
  // A restored position is final; the desktop placement runs when restore() answers false.
  if (!positionHandler().restore()) placeOnDesktop(order);
  setFocus();
}

void DesignerWin::placeOnDesktop(Placing order) {
  // This comes before minimumSize() is asked below, so that the frame's minimum can take in the
  // whole canvas.
  viewPort.setMinimumSize(canvas.minimumSize());
  GvRectangle desktop = YvEnvironment::desktopRect();
  GvRectangle placed(rect().minPoint(), minimumSize());
  // Height alone is capped. On a desktop 768 high, a minimum of 900 is cut to 768 and the width
  // stays; expandBy(1) then makes it 770, which bestFit() has to deal with.
  if (desktop.height() < placed.height()) placed.sizeTo({placed.width(), desktop.height()});
  // The order decides which step has the last word: here the fit may shift the frame off centre,
  // while in the other branch the result ends centred.
  if (order == Placing::centreThenFit) {
    placed = placed.centreAt(desktop.centre());
    placed.expandBy(1);
    moveSizeTo(bestFit(placed, desktop));
    return;
  }
  placed.expandBy(1);
  placed = bestFit(placed, desktop);
  moveSizeTo(placed.centreAt(desktop.centre()));
}

void DesignerWin::showNameInTitle(const GvString* name) {
  GvString old = title.objectText();
  removeFromWindowList();
  // The suffix is taken from the current title, so repeated calls replace the name instead of
  // piling names up: "T1" plus suffix becomes "T2" plus suffix. A title without the suffix is
  // replaced entirely, and a null name leaves just the kept part.
  std::size_t suffix = old.indexOf(titleSuffix);
  GvString kept = suffix == GvString::npos ? GvString() : old.subString(suffix);
  title.setObjectText((name ? *name : GvString()) + kept);
  addToWindowList();
}

void DesignerWin::writeInformationLine(int versionCode, unsigned long informationText) {
  HVException line("QDR2451I", {GvResourceLibrary::text(versionTextId(versionCode)),
                                GvResourceLibrary::text(informationText)});
  // The message text may contain line breaks, which the one-line information area should not
  // receive.
  infoArea().setText(line.getUserMessage().strippedOfNewlines());
}

// ---- commands, pad and boxes ----

bool DesignerWin::helpCommand(unsigned long commandId) {
  switch (commandId) {
    case ZEMGNoteBookButton5Pad::helpButton:
    case helpItem:
      helpWindow.showGeneralHelp();
      return true;
    case QDRUM_MI_HELP_USING_HELP:
      helpWindow.show(usingHelpPanel);
      return true;
    case QDRUM_MI_HELP_HELP_CONTENTS:
      helpWindow.showContents();
      return true;
    case QDRUM_MI_HELP_TASK_HELP_DESIGNER:
      helpWindow.show(designerTasksPanel);
      return true;
    case QDRUM_MI_HELP_TASK_HELP_DICTIONARY:
      helpWindow.show(dictionaryTasksPanel);
      return true;
    case QDRUM_MI_HELP_TUTORIAL:
      HelpTutorial{tutorialFile};
      // Constructing the temporary is the whole call; no tutorial object is kept.
      return true;
    case QDRUM_MI_HELP_PRODUCT_INFORMATION:
      YvProductInfo::showLogo(this, -1);
      return true;
    default:
      return false;
  }
}

bool DesignerWin::inertCommand(unsigned long commandId) {
  switch (commandId) {
    case copyItem:
    case moveItem:
    case copyOriginalItem:
    case deleteOriginalItem:
    case generateItem:
    case generateToFileItem:
    case createQueryItem:
      traceInertCommand(commandId);
      // True reports the command as handled although nothing but the trace happened.
      return true;
    default:
      return false;
  }
}

void DesignerWin::traceInertCommand(unsigned long commandId) {
  GvTrace::write("menu command " + GvString::number(commandId) + " does nothing here");
}

void DesignerWin::enablePadButtons(bool ok, bool apply, bool reset, bool cancel) {
  buttonPad->enableButton(ZEMGNoteBookButton5Pad::okButton, ok);
  buttonPad->enableButton(ZEMGNoteBookButton5Pad::applyButton, apply);
  buttonPad->enableButton(ZEMGNoteBookButton5Pad::resetButton, reset);
  buttonPad->enableButton(ZEMGNoteBookButton5Pad::cancelButton, cancel);
}

void DesignerWin::setClosable(bool closable) {
  // The flag, the two buttons and the menu item are changed together so that they agree. Apply and
  // Reset are left as they were.
  closeAllowed = closable ? 1 : 0;
  buttonPad->enableButton(ZEMGNoteBookButton5Pad::okButton, closable);
  buttonPad->enableButton(ZEMGNoteBookButton5Pad::cancelButton, closable);
  menuBar.enableItem(closeItem, closable);
}

void DesignerWin::showError(const HVException& message, unsigned long titleId) {
  YvMessageBox box(message, this, 0);
  box.setTitle(titleId);
  // The two default-constructed buttons fill the remaining places of the call.
  box.setButtons(YvMessageBox::Button(1, true), YvMessageBox::Button(), YvMessageBox::Button());
  box.show();
}

void DesignerWin::showAdviserFailure(const GvException& exception) {
  YvMessageBox box(exception, this, 0);
  box.setTitle(DesignerTexts::adviserTitle);
  box.show();
}

// ---- delete log ----

void DesignerWin::attachDeleteLog(const ZEMTable& table) {
  try {
    ZEMPDDSystem::set_deleteLog(table.getCacheObject());
  } catch (const GvException& refused) {
    // The refusal ends here, so activating the frame goes on without a bound log.
    GvTrace::write("the delete log was not bound: " + GvString(refused.what()));
  }
}

bool DesignerWin::activated(GvFrameEvent&) {
  // The table is asked for at each activation, so a frame that gains one later binds its log the
  // next time it becomes active.
  if (ZEMTable* table = deleteLogTable()) attachDeleteLog(*table);
  return false;
}

bool DesignerWin::deactivated(GvFrameEvent&) {
  // A frame without a table leaves the shared log alone. With one, the log is freed even if
  // binding it was refused earlier.
  if (deleteLogTable()) ZEMPDDSystem::free_deleteLog();
  return false;
}

// ---- help ----

bool DesignerWin::zemgIdForPageHelp(GvEvent&) {
  QDR_TRACE("qdr::DesignerWin::zemgIdForPageHelp(GvEvent&)");
  return true;
}

bool DesignerWin::zemgHelp(GvEvent&) {
  if (notebook_) notebook_->sendEvent(ZEMGEventId::zemgIDForPageHelp, 0, 0);
  return true;
}

bool DesignerWin::zemgShowHelp(GvEvent& event) {
  // The first event parameter is the panel number, which is 0 when the notebook found no entry for
  // its top page.
  helpWindow.show(static_cast<unsigned long>(event.parameter1()));
  return true;
}

bool DesignerWin::zemgDesignerClosed(GvEvent&) {
  QDR_TRACE("qdr::DesignerWin::zemgDesignerClosed(GvEvent&)");
  // What closing again involves is left to the derived frame's override.
  allowClose();
  return true;
}
}  // namespace qdr
