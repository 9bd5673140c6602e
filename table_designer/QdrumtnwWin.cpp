#include "table_designer/QdrumtnwWin.h"

#include "framework/ZEMGNoteBookButton5Pad.h"
#include "framework/ZEMGRepositoryPageData.h"
#include "framework/ZEMNotificationIds.h"
#include "framework/sizeMcvInVpHandler.h"
#include "gavel/GvApplication.h"
#include "gavel/GvResourceLibrary.h"
#include "gavel/GvTrace.h"
#include "kit/YvEnvironment.h"
#include "kit/YvMessageBox.h"
#include "model/ZEMAuthorizationID.h"
#include "model/ZEMPDDSystem.h"
#include "model/ZEMRDBSystem.h"
#include "model/ZEMTable.h"
#include "presentation/WFIconicList.h"
#include "presentation/YvTrace.h"
#include "repository/RKException.h"
#include "repository/YvRepository.h"
#include "repository/YvVersionString.h"
#include "services/HVException.h"
#include "services/HVStoreProgressIndicator.h"
#include "services/QdrupsavPnl.h"
#include "services/ZemgTypedAdviser.h"
#include "table_designer/QdrumExceptionReport.h"
#include "table_designer/QdrumRelay.h"
#include "table_designer/QdrumtPresentor.h"
#include "table_designer/QdrumtnbNbk.h"

namespace {
constexpr unsigned long frameResource = 42262;
constexpr unsigned long helpResource = 41351;
constexpr unsigned long helpTitle = 42264;
constexpr unsigned long newTableName = 42669;
constexpr unsigned long informationText = 42331;
constexpr unsigned long viewPortId = 400;
constexpr unsigned long canvasId = 401;
constexpr unsigned long frameIcon = 5013;
constexpr unsigned long namingTitle = 42635;
constexpr unsigned long duplicateTitle = 42667;
constexpr unsigned long adviserTitle = 253;
constexpr unsigned long repositoryTitle = 28002;
constexpr unsigned long closeMenuItem = 42549;
constexpr unsigned long adviserItems[] = {42550, 42552, 42553};
constexpr const char* titleSuffix = " - Vantrel/Tolvar";
constexpr const char* tableViewType = "HalvernTRDTable";
// The designer frames drop the size border and take a dialog border.
constexpr unsigned long designerFrameStyle =
    (YvFrameWindow::defaultStyle & ~YvFrameWindow::styleSizeBorder) | YvFrameWindow::styleDialogBorder;

unsigned long versionTextId(yvEnumRDBVersion code) {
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

GvWindow* ownerFrameOf(GvWindow* parent) {
  if (!parent) return nullptr;
  return parent->frameWindow();
}
}  // namespace

bool QdrumtnwWin::ExceptionHandler::handleException(GvException& exception, GvEvent& event) {
  return QdrumExceptionReport::handle(exception, event, "QdrumtnwWin::ExceptionHandler::handleException");
}

// ---- construction, opening and title ----

QdrumtnwWin::QdrumtnwWin(GvWindow* parent, GvWindow* owner, GvWindow* caller, void* presentorData)
    : YvFrameWindow(frameResource, parent, owner, GvRectangle(), designerFrameStyle, 0, 1),
      callerHandle(caller ? caller->handle() : 0),
      presentor(static_cast<QdrumtPresentor*>(presentorData)),
      modelTable(presentor ? presentor->releaseTable() : nullptr),
      helpWindow(helpResource, this),
      menuBar(frameResource, this),
      title(this, frameResource, 0, 0),
      viewPort(viewPortId, this, this, GvRectangle()),
      canvas(canvasId, &viewPort, &viewPort, GvRectangle()) {
  QDR_TRACE("QdrumtnwWin::QdrumtnwWin(GvWindow*,GvWindow*,GvWindow*,void*)");
  // The notebook is a child window, deleted with its window.
  notebook = new QdrumtnbNbk(&canvas, &canvas, GvRectangle(5, 26, 245, 191), this, presentor);
  buttonPad = std::make_unique<ZEMGNoteBookButton5Pad>(this, this);
  versionCode = QdrumtPresentor::versionOf(presentor);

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
  HVPIMessageHandler::handleEventsFor(this);

  try {
    helpWindow.addLibrary("qdrhelp.hlp");
  } catch (const GvException&) {
    // Without its help library the window works, only without help panels.
  }
  helpWindow.setTitle(helpTitle);
  GvWindow::setExceptionHandler(&exceptionHandler);

  GvString name = isUsableTable() && !modelTable->get_FullName().isEmpty()
                      ? modelTable->get_FullName()
                      : GvResourceLibrary::text(newTableName);
  sendEvent(ZEMGEventId::zemgSetNameInTitle, gvParam(&name), 0);
  if (isUsableTable())
    statusArea().setVersionText(modelTable->getCacheObject());
  else
    statusArea().setVersionText(ZEMPDDSystem::getDefaultVersion());

  addExtension(buttonPad.get(), buttonPad->minimumSize().height, false);
  placeFirst();
  enableNotification();
  if (!modelTable) {
    setAdviserItems(false);
    notifyAdviserState(0);
  } else if (!modelTable->isNull()) {
    bindDeleteLog(modelTable.get());
  }
  storeFailed = 0;
  closeRequested = 0;
}

QdrumtnwWin* QdrumtnwWin::invoke(GvWindow* parent, void* presentor) {
  QDR_TRACE("QdrumtnwWin::invoke(GvWindow*,void*)");
  auto* frame = new QdrumtnwWin(GvWindow::desktopWindow(), ownerFrameOf(parent), parent, presentor);
  frame->sendEvent(KStandardEventId::setControls, 0, 0);
  // The platform deletes the frame when its window is destroyed.
  frame->setAutoDeleteObject();
  if (!frame->positionHandler().restore()) frame->placeOnDesktop();
  frame->setFocus();
  if (frame->notebook->GeneralPage())
    frame->notebook->setFocustoGeneralPage();
  else
    frame->notebook->turnToPage(frame->notebook->firstPage());
  frame->writeInformationLine();
  frame->show();
  return frame;
}

void QdrumtnwWin::placeFirst() {
  GvSize client = viewPort.size();
  client.height -= extensionsHeight();
  GvRectangle rect(GvPoint{0, 0}, frameSizeForClient(client));
  moveSizeTo(rect.centreAt(YvEnvironment::desktopRect().centre()));
}

void QdrumtnwWin::placeOnDesktop() {
  viewPort.setMinimumSize(canvas.minimumSize());
  GvRectangle desktop = YvEnvironment::desktopRect();
  GvRectangle placed(rect().minPoint(), minimumSize());
  if (desktop.height() < placed.height()) placed.sizeTo({placed.width(), desktop.height()});
  placed.expandBy(1);
  placed = bestFit(placed, desktop);
  moveSizeTo(placed.centreAt(desktop.centre()));
}

void QdrumtnwWin::writeInformationLine() {
  HVException line("QDR2451I", {GvResourceLibrary::text(versionTextId(versionCode)),
                                GvResourceLibrary::text(informationText)});
  infoArea().setText(line.getUserMessage().strippedOfNewlines());
}

QdrumtnwWin::~QdrumtnwWin() {
  QDR_TRACE("QdrumtnwWin::~QdrumtnwWin()");
  enableNotification(false);
  GvString cacheName = isUsableTable() ? modelTable->getCacheObject()->getFullName() : GvString();
  if (!YvEnvironment::variable("DUMP_CACHE_ON_CLOSE").isEmpty()) YvTrace::yvDumpCache(cacheName, 1);
  if (presentor && presentor->modelObject == modelTable.get()) presentor->modelObject = nullptr;
  modelTable.reset();
  sizeHandler.reset();
  destroyWindow();
  buttonPad.reset();
}

bool QdrumtnwWin::zemgSetNameInTitle(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::zemgSetNameInTitle(GvEvent&)");
  const GvString* name = event.pointer1<GvString>();
  GvString old = title.objectText();
  removeFromWindowList();
  std::size_t suffix = old.indexOf(titleSuffix);
  GvString kept = suffix == GvString::npos ? GvString() : old.subString(suffix);
  title.setObjectText((name ? *name : GvString()) + kept);
  addToWindowList();
  return true;
}

bool QdrumtnwWin::zemgInit(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::zemgInit(GvEvent&)");
  QdrumRelay::relay(notebook, event);
  return true;
}

bool QdrumtnwWin::zemgSetPDO(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::zemgSetPDO(GvEvent&)");
  auto* table = event.pointer1<ZEMTable>();
  // A page hands the window a table of its own making: the window owns it from now on.
  if (table != modelTable.get()) {
    if (modelTable) replacedTables_.push_back(std::move(modelTable));
    modelTable.reset(table);
  }
  if (table && !table->isNull()) bindDeleteLog(table);
  tableAdopted = 1;
  unstoredTable_ = table != nullptr;
  return true;
}

bool QdrumtnwWin::ZemgSetAnchor(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::ZemgSetAnchor(GvEvent&)");
  anchor = event.parameter1();
  QdrumRelay::relay(notebook, event);
  return true;
}

bool QdrumtnwWin::setControls(GvEvent& event) {
  QdrumRelay::relay(notebook, event);
  return true;
}

bool QdrumtnwWin::queryControls(GvEvent& event) {
  QdrumRelay::relay(notebook, event);
  return true;
}

bool QdrumtnwWin::requiredControls(GvEvent& event) {
  event.setResult(QdrumRelay::relay(notebook, event));
  return true;
}

bool QdrumtnwWin::validateControls(GvEvent& event) {
  event.setResult(QdrumRelay::relay(notebook, event));
  return true;
}

bool QdrumtnwWin::activated(GvFrameEvent&) {
  if (!isUsableTable()) return false;
  try {
    ZEMPDDSystem::set_deleteLog(modelTable->getCacheObject());
  } catch (const GvException& refused) {
    GvTrace::write("the delete log was not bound: " + GvString(refused.what()));
  }
  return false;
}

bool QdrumtnwWin::deactivated(GvFrameEvent&) {
  if (isUsableTable()) ZEMPDDSystem::free_deleteLog();
  return false;
}

bool QdrumtnwWin::zemgIdForPageHelp(GvEvent&) {
  QDR_TRACE("QdrumtnwWin::zemgIdForPageHelp(GvEvent&)");
  return true;
}

bool QdrumtnwWin::isUsableTable() const {
  return modelTable && !modelTable->isNull();
}

void QdrumtnwWin::bindDeleteLog(ZEMTable* table) {
  ZEMPDDSystem::free_deleteLog();
  ZEMPDDSystem::set_deleteLog(table->getCacheObject());
}

void QdrumtnwWin::setAdviserItems(bool enabled) {
  for (unsigned long item : adviserItems) menuBar.enableItem(item, enabled);
}

void QdrumtnwWin::notifyAdviserState(GvParam data) {
  notifyObservers(ZEMNotificationIds::InformPbt, data, 0);
  notifyObservers(ZEMNotificationIds::ValidatePbt, data, 0);
  notifyObservers(ZEMNotificationIds::ProposePbt, data, 0);
}

// ---- commands ----

bool QdrumtnwWin::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumtnwWin::command(GvCommandEvent&)");
  switch (event.commandId()) {
    case okButton:
      if (saveTable() == 1) {
        closeRequested = 1;
        hide();  // the frame closes when the store completes
      } else {
        closeRequested = 0;
      }
      return true;
    case applyButton:
    case 42534:  // Save
      saveTable();
      return true;
    case resetButton:
      enablePadButtons(false, false, false, false);
      resetTable();
      // OK and Cancel stay disabled while closing is prohibited.
      enablePadButtons(closeAllowed, true, true, closeAllowed);
      return true;
    case cancelButton:
    case 2:
      closeRequested = 1;
      close();
      return true;
    case helpButton:
    case 42657:
    case 32788:
      helpWindow.showGeneralHelp();
      return true;
    case 42537:
      deleteTable();
      return true;
    case 42539:
      invoke(this, nullptr);
      return true;
    case 42550:
      designForTable(2);
      return true;
    case 42552:
      designForTable(1);
      return true;
    case 42553:
      designForTable(0);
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

void QdrumtnwWin::enablePadButtons(bool ok, bool apply, bool reset, bool cancel) {
  buttonPad->enableButton(okButton, ok);
  buttonPad->enableButton(applyButton, apply);
  buttonPad->enableButton(resetButton, reset);
  buttonPad->enableButton(cancelButton, cancel);
}

void QdrumtnwWin::enablePages(bool enabled) {
  for (GvPageHandle page : notebook->pages())
    if (GvWindow* window = notebook->window(page)) window->enable(enabled);
}

// ---- saving ----

int QdrumtnwWin::saveTable() {
  QDR_TRACE("QdrumtnwWin::saveTable()");
  if (notebook->accept() != 1) return 0;
  namingFailed_ = false;
  notebook->sendEvent(ZEMGEventId::zemgGetNameForCreation, 0, 0);
  // A failed naming or creation ends the save: nothing is stored.
  if (!modelTable || namingFailed_) return 0;
  notebook->sendEvent(KStandardEventId::queryControls, 0, 0);

  YvVersionString version(modelTable->getCacheObject()->getRepositoryKey().getVersionString());
  std::unique_ptr<QdrupsavPnl> dialog(
      QdrupsavPnl::invoke(this, modelTable->get_FullName(), version.release(), version.workarea()));
  StoreDataObject storeData = dialog->storeData();
  dialog.reset();
  if (storeData.cancelled != 0) return 0;

  GvEvent save(ZEMGEventId::zemgSave);
  notebook->sendEvent(save);
  if (save.result() != 0) return 0;

  PISequence objects;
  objects.add(PIObject(modelTable->getCacheObject(), tableViewType));
  // The indicator is a frame of its own and goes when the store has finished.
  auto* indicator =
      new HVStoreProgressIndicator(objects, GvWindow::desktopWindow(), this, GvRectangle(200, 200, 550, 450));
  indicator->setOptions(storeData);
  for (unsigned long button : {okButton, applyButton, cancelButton, resetButton})
    indicator->associateButton(buttonPad->button(button));
  indicator->start();
  storeFailed = 0;
  objectSaved = 1;
  tableAdopted = 0;
  return 1;
}

bool QdrumtnwWin::userMessage(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::userMessage(GvEvent&)");
  if (event.eventId() != HVPIMessageHandler::storeComplete) return false;
  bool failed = event.parameter1() != 0;
  if (failed) {
    closeRequested = 0;
    show();
    setFocus();
    storeFailed = 1;
    reportFailedStore(event.pointer2<PIStoreResult>());
  } else {
    if (presentor) {
      if (!presentor->getModel() && isUsableTable()) {
        presentor->setModel(modelTable->getCacheObject());
        setPtrPresentor(presentor);
      }
      presentor->notifyObservers();
      if (isUsableTable()) WFIconicList::insert(presentor->parentModel(), modelTable->getCacheObject());
    }
    storeFailed = 0;
    unstoredTable_ = false;
    renamedSinceStore_ = false;
    if (closeRequested) close();
  }
  event.setResult(event.parameter1());
  delete event.pointer2<PIStoreResult>();
  return true;
}

// The person hears why the store failed; the edits stay in the window to be stored again.
void QdrumtnwWin::reportFailedStore(const PIStoreResult* result) {
  GvString name = isUsableTable() ? modelTable->get_FullName() : GvResourceLibrary::text(newTableName);
  YvMessageBox box(HVException("QDR0002E", {name, result ? result->text : GvString()}), this, 0);
  box.setTitle(repositoryTitle);
  box.setButtons(YvMessageBox::Button(1, true), YvMessageBox::Button(), YvMessageBox::Button());
  box.show();
}

bool QdrumtnwWin::zemgNameForCreation(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::zemgNameForCreation(GvEvent&)");
  const auto* data = event.pointer1<ZEMGRepositoryPageData>();
  if (!data) return true;
  if (modelTable)
    renameTable(*data);
  else
    createTable(*data);
  return true;
}

void QdrumtnwWin::renameTable(const ZEMGRepositoryPageData& data) {
  // The same refusals as for a new table: a table never goes without a name or takes another's.
  if (data.name.isEmpty()) return showNamingMessage("QDR2292E", namingTitle);
  if (nameTakenByAnotherTable(data)) return showNamingMessage("QDR2296E", duplicateTitle);
  if (!renamedSinceStore_ && !unstoredTable_) {
    beforeRename_ = {modelTable->get_UOName(), modelTable->get_AnnotationText(), modelTable->get_Component()};
    renamedSinceStore_ = true;
  }
  if (tableAdopted && data.authorizationID()) modelTable->set_AuthID(*data.authorizationID());
  if (presentor) presentor->modelUpdateDetails().add(FLRModelNotifier::nameId);
  modelTable->set_FullName("", data.name, data.variation, data.revision);
  modelTable->set_AnnotationText(data.annotation);
  modelTable->set_Component(data.component);
  GvString name = modelTable->get_FullName();
  sendEvent(ZEMGEventId::zemgSetNameInTitle, gvParam(&name), 0);
}

bool QdrumtnwWin::nameTakenByAnotherTable(const ZEMGRepositoryPageData& data) const {
  // The collection the table is in after the save: the page's for a table a page handed over.
  ZEMAuthorizationID authorizationID;
  if (tableAdopted && data.authorizationID())
    authorizationID = *data.authorizationID();
  else
    modelTable->get_AuthID(authorizationID);
  if (authorizationID.isNull()) return false;
  ZEMTableUOName uoName("", data.name, data.variation, data.revision, "", "", authorizationID.get_FullName(),
                        authorizationID.get_RDBSystem().get_FullName());
  std::unique_ptr<ZEMTable> existing(ZEMTable::retrieveByName(uoName));
  return existing && existing->getCacheObject() != modelTable->getCacheObject();
}

void QdrumtnwWin::showNamingMessage(const char* messageId, unsigned long titleId,
                                    std::vector<GvString> inserts) {
  namingFailed_ = true;
  YvMessageBox box(HVException(messageId, std::move(inserts)), this, 0);
  box.setTitle(titleId);
  box.setButtons(YvMessageBox::Button(1, true), YvMessageBox::Button(), YvMessageBox::Button());
  box.show();
}

void QdrumtnwWin::createTable(const ZEMGRepositoryPageData& data) {
  if (data.name.isEmpty()) return showNamingMessage("QDR2292E", namingTitle);
  if (!data.rdbSystem() || data.rdbSystem()->isNull()) return showNamingMessage("QDR2293E", namingTitle);
  if (!data.authorizationID() || data.authorizationID()->isNull())
    return showNamingMessage("QDR2295E", namingTitle);
  GvString authText = data.authorizationID()->get_FullName();
  GvString systemText = data.rdbSystem()->get_FullName();
  ZEMTableUOName uoName("", data.name, data.variation, data.revision, "", "", authText, systemText);
  if (std::unique_ptr<ZEMTable> existing(ZEMTable::retrieveByName(uoName)); existing)
    return showNamingMessage("QDR2296E", duplicateTitle);
  try {
    modelTable = std::make_unique<ZEMTable>(uoName, *data.authorizationID());
    unstoredTable_ = true;
    if (!modelTable->isNull()) {
      bindDeleteLog(modelTable.get());
      if (deletedTable_ && deletedTableRepository_ == YvRepository::current().serial())
        YvRepository::current().handOverDeleteLog(deletedTable_, modelTable->getCacheObject());
      deletedTable_ = nullptr;
    }
    setAdviserItems(true);
    notifyAdviserState(1);
    modelTable->set_AnnotationText(data.annotation);
    modelTable->set_Component(data.component);
    notebook->sendEvent(ZEMGEventId::zemgSetPDO, gvParam(modelTable.get()), 1);
    GvString name = modelTable->get_FullName();
    sendEvent(ZEMGEventId::zemgSetNameInTitle, gvParam(&name), 0);
  } catch (const GvException&) {
    showNamingMessage("QDR2315E", namingTitle,
                      {data.name, data.variation, data.revision, authText, systemText});
  } catch (RKException* failure) {
    delete failure;
    showNamingMessage("QDR2315E", namingTitle,
                      {data.name, data.variation, data.revision, authText, systemText});
  }
}

void QdrumtnwWin::resetTable() {
  QDR_TRACE("QdrumtnwWin::resetTable()");
  notebook->sendEvent(ZEMGEventId::zemgInit, 0, 0);
  notebook->sendEvent(KStandardEventId::setControls, 0, 0);
}

void QdrumtnwWin::deleteTable() {
  QDR_TRACE("QdrumtnwWin::deleteTable()");
  if (!isUsableTable()) return;
  deletedTable_ = modelTable->getCacheObject();
  deletedTableRepository_ = YvRepository::current().serial();
  modelTable->deleteFromModel();
  if (presentor && presentor->modelObject == modelTable.get()) presentor->modelObject = nullptr;
  modelTable.reset();
  unstoredTable_ = false;
  tableAdopted = 0;
  renamedSinceStore_ = false;
  notebook->sendEvent(ZEMGEventId::zemgSetPDO, 0, 1);
  // The pages drop what belonged to the deleted table, actions queued for it included; the general
  // page keeps the identity the person sees, from which OK creates the table again.
  resetTable();
}

void QdrumtnwWin::designForTable(int rule) {
  QDR_TRACE("QdrumtnwWin::designForTable(ZEMRuleTypeEnum)");
  if (!modelTable) return;
  notebook->sendEvent(KStandardEventId::queryControls, 0, 0);
  notebook->sendEvent(ZEMGEventId::zemgSave, 0, 0);
  auto report = [this](const GvException& exception) {
    YvMessageBox box(exception, this, 0);
    box.setTitle(adviserTitle);
    box.show();
  };
  try {
    ZemgTypedAdviser<ZEMTable>::start(this, modelTable.get(), static_cast<ZEMRuleTypeEnum>(rule));
  } catch (RKException* failure) {
    report(HVException(failure));
    delete failure;
  } catch (const GvException& exception) {
    report(exception);
  }
}

bool QdrumtnwWin::zemgSetAdviserData(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::zemgSetAdviserData(GvEvent&)");
  enablePages(false);
  buttonPad->enableButton(okButton, false);
  buttonPad->enableButton(applyButton, false);
  buttonPad->enableButton(resetButton, false);
  QdrumRelay::relay(notebook, event);
  return true;
}

bool QdrumtnwWin::zemgDesignerClosed(GvEvent&) {
  QDR_TRACE("QdrumtnwWin::zemgDesignerClosed(GvEvent&)");
  allowClose();
  return true;
}

// ---- help ----

bool QdrumtnwWin::zemgHelp(GvEvent&) {
  notebook->sendEvent(ZEMGEventId::zemgIDForPageHelp, 0, 0);
  return true;
}

bool QdrumtnwWin::zemgShowHelp(GvEvent& event) {
  helpWindow.show(static_cast<unsigned long>(event.parameter1()));
  return true;
}

void QdrumtnwWin::helpForTable() {
  sendEvent(ZEMGEventId::zemgShowHelp, 33001, 0);
}

// ---- close control ----

void QdrumtnwWin::prohibitClose() {
  QDR_TRACE("QdrumtnwWin::prohibitClose()");
  closeAllowed = 0;
  buttonPad->enableButton(okButton, false);
  buttonPad->enableButton(cancelButton, false);
  menuBar.disableItem(closeMenuItem);
  notifyAdviserState(0);
}

void QdrumtnwWin::allowClose() {
  QDR_TRACE("QdrumtnwWin::allowClose()");
  closeAllowed = 1;
  enablePages(true);
  enablePadButtons(true, true, true, true);
  menuBar.enableItem(closeMenuItem);
  notifyAdviserState(1);
}

bool QdrumtnwWin::systemCommand(GvCommandEvent& event) {
  QDR_TRACE("QdrumtnwWin::systemCommand(GvCommandEvent&)");
  if (event.commandId() != (GvSystemMenu::idClose & 0xFFFF)) return false;
  if (!closeAllowed) {
    refuseClose();
    return true;
  }
  if (!closeRequested) {
    // The close waits for the save; a successful store then closes the frame as after OK.
    postEvent(GvEventId::command, okButton, static_cast<GvParam>(GvCommandEvent::Source::systemMenu));
    return true;
  }
  if (storeFailed && modelTable) refreshAfterFailedStore();
  return false;
}

void QdrumtnwWin::refreshAfterFailedStore() {
  if (modelTable->get_LastUpdate().isEmpty()) {
    modelTable->deleteFromModel();
    unstoredTable_ = false;
    renamedSinceStore_ = false;
    return;
  }
  YvHalvernObject* object = modelTable->getCacheObject();
  object->deregisterViewType(tableViewType);
  if (object->status(0) == 1) return;
  auto report = [this, object](const GvException& exception) {
    YvMessageBox box(exception, this, 0);
    box.setTitle(object, repositoryTitle);
    box.show();
  };
  try {
    YvRepository::current().retrieve(object, tableViewType, object->getRepositoryKey().getVersionString());
    renamedSinceStore_ = false;
  } catch (RKException* failure) {
    report(HVException(failure));
    delete failure;
  } catch (const GvException& exception) {
    report(exception);
  }
}

void QdrumtnwWin::refuseClose() {
  closeRequested = 0;
  // A frame hidden by OK whose close is refused shows again.
  if (!isVisible()) {
    show();
    setFocus();
  }
}

bool QdrumtnwWin::closed(GvFrameEvent&) {
  QDR_TRACE("QdrumtnwWin::closed(GvFrameEvent&)");
  if (!closeAllowed) {
    refuseClose();
    return true;
  }
  dropUnstoredChanges();
  if (GvWindow* caller = GvWindow::windowWithHandle(callerHandle); caller && callerHandle)
    caller->postEvent(ZEMGEventId::ZemgObjectClosed, anchor, getObjectSaved());
  return false;
}

void QdrumtnwWin::dropUnstoredChanges() {
  if (!isUsableTable()) return;
  // A table this window created or adopted does not outlive it unless it was stored.
  if (unstoredTable_) {
    modelTable->deleteFromModel();
    unstoredTable_ = false;
    return;
  }
  if (renamedSinceStore_) {
    const ZEMYvUserObjectName& name = beforeRename_.name;
    modelTable->set_FullName(name.get_Prefix(), name.get_Name(), name.get_Variation(), name.get_Revision());
    modelTable->set_AnnotationText(beforeRename_.annotation);
    modelTable->set_Component(beforeRename_.component);
  }
}
