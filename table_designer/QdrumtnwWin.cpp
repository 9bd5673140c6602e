/*
 * Runs the frame around the table notebook: it owns the table being designed, carries out the
 * commands and decides what stays in the model when the window closes. A save checks the pages,
 * names or creates the table, asks for the store options, applies the pages under a savepoint and
 * starts the store. The result arrives later as a user message, which closes a frame hidden by OK
 * or shows it again. Flags for an unstored table, a rename, an adoption and a failed store carry
 * the state between these steps, and closing uses them to delete a new table or put back an old
 * name.
 */
#include "qdrum/table_designer/QdrumtnwWin.h"

#include <optional>

#include "qdrum/framework/ZEMGNoteBookButton5Pad.h"
#include "qdrum/framework/ZEMGRepositoryPageData.h"
#include "qdrum/framework/ZEMNotificationIds.h"
#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvEnvironment.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/presentation/WFIconicList.h"
#include "qdrum/presentation/YvTrace.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/repository/YvVersionString.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/HVStoreProgressIndicator.h"
#include "qdrum/services/QdrupsavPnl.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"
#include "qdrum/table_designer/shared/Relay.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
constexpr unsigned long adviserItems[] = {QdrumtnwWin::informItem, QdrumtnwWin::validateItem,
                                          QdrumtnwWin::proposeItem};
// The store, the deregistering and the retrieve after a failed store all use this one view type
// and must stay in step.
constexpr const char* tableViewType = "HalvernTRDTable";

GvWindow* ownerFrameOf(GvWindow* parent) {
  if (!parent) return nullptr;
  return parent->frameWindow();
}
}  // namespace

// ---- construction, opening and title ----

QdrumtnwWin::QdrumtnwWin(GvWindow* parent, GvWindow* owner, GvWindow* caller, void* presentorData)
    : qdr::DesignerWin(frameResource, parent, owner, caller,
                       "QdrumtnwWin::ExceptionHandler::handleException"),
      presentor(static_cast<QdrumtPresentor*>(presentorData)),
      modelTable(presentor ? presentor->releaseTable() : nullptr) {
  QDR_TRACE("QdrumtnwWin::QdrumtnwWin(GvWindow*,GvWindow*,GvWindow*,void*)");
  // The notebook is a child window, deleted with its window (holdNotebook marks it).
  notebook = new QdrumtnbNbk(&canvas, &canvas, GvRectangle(5, 26, 245, 191), this, presentor);
  versionCode = QdrumtPresentor::versionOf(presentor);
  holdNotebook(*notebook, TableDesignerTexts::helpTitle);
  HVPIMessageHandler::handleEventsFor(this);

  GvString name = isUsableTable() && !modelTable->get_FullName().isEmpty()
                      ? modelTable->get_FullName()
                      : GvResourceLibrary::text(DesignerTexts::newName);
  // The event carries the address of a local string, so it has to be sent, not posted: the string
  // is gone once the constructor ends.
  sendEvent(ZEMGEventId::zemgSetNameInTitle, gvParam(&name), 0);
  showVersionOf(modelTable.get());
  placeFirst();
  enableNotification();
  // Without a table there is nothing to advise on, so the adviser commands stay off until
  // createTable turns them on.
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
  // The parent has two roles: its frame owns the new window, and the parent itself is the caller
  // that hears of the close.
  auto* frame = new QdrumtnwWin(GvWindow::desktopWindow(), ownerFrameOf(parent), parent, presentor);
  frame->open(Placing::fitThenCentre);
  // Nonzero when the notebook was built without a table: the person starts at the name field
  // instead of the first page.
  if (frame->notebook->GeneralPage())
    frame->notebook->setFocustoGeneralPage();
  else
    frame->notebook->turnToPage(frame->notebook->firstPage());
  frame->writeInformationLine(frame->versionCode, TableDesignerTexts::tableDesigner);
  frame->show();
  return frame;
}

QdrumtnwWin::~QdrumtnwWin() {
  QDR_TRACE("QdrumtnwWin::~QdrumtnwWin()");
  enableNotification(false);
  // The name is read now because the table is deleted before the frame is destroyed.
  GvString cacheName = isUsableTable() ? modelTable->getCacheObject()->getFullName() : GvString();
  if (!YvEnvironment::variable("DUMP_CACHE_ON_CLOSE").isEmpty()) YvTrace::yvDumpCache(cacheName, 1);
  // The presentor must not keep a pointer to the table that the next step deletes.
  if (presentor && presentor->modelObject == modelTable.get()) presentor->modelObject = nullptr;
  modelTable.reset();
  destroyFrame();
}

bool QdrumtnwWin::zemgSetNameInTitle(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::zemgSetNameInTitle(GvEvent&)");
  showNameInTitle(event.pointer1<GvString>());
  return true;
}

bool QdrumtnwWin::zemgInit(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::zemgInit(GvEvent&)");
  // The notebook does not use this event's data; it builds a new record from its own table
  // pointer.
  qdr::Relay::relay(notebook, event);
  return true;
}

bool QdrumtnwWin::zemgSetPDO(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::zemgSetPDO(GvEvent&)");
  auto* table = event.pointer1<ZEMTable>();
  // A page hands the window a table of its own making: the window owns it from now on.
  if (table != modelTable.get()) {
    // The old table is kept, not deleted: the notebook tells the frame before the pages, which may
    // still hold the old pointer at this moment. Without the comparison above, a table sent twice
    // would end up with two owners.
    if (modelTable) replacedTables_.push_back(std::move(modelTable));
    modelTable.reset(table);
  }
  if (table && !table->isNull()) bindDeleteLog(table);
  // An adopted table takes its authorization ID from the page data at the next naming. Being
  // unstored as well, it is deleted from the model if the window closes before a successful store.
  tableAdopted = 1;
  unstoredTable_ = table != nullptr;
  return true;
}

bool QdrumtnwWin::ZemgSetAnchor(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::ZemgSetAnchor(GvEvent&)");
  // Kept to be handed back to the caller in ZemgObjectClosed, so that it can tell which window has
  // closed.
  anchor = event.parameter1();
  qdr::Relay::relay(notebook, event);
  return true;
}

ZEMTable* QdrumtnwWin::deleteLogTable() const {
  return isUsableTable() ? modelTable.get() : nullptr;
}

// A table object can exist and still be null in the model, so both are tested before its cache
// object is used.
bool QdrumtnwWin::isUsableTable() const {
  return modelTable && !modelTable->isNull();
}

void QdrumtnwWin::bindDeleteLog(ZEMTable* table) {
  // The previous log is released before the table's cache object becomes the new one. The calls
  // are static, so the log does not belong to this window alone.
  ZEMPDDSystem::free_deleteLog();
  ZEMPDDSystem::set_deleteLog(table->getCacheObject());
}

void QdrumtnwWin::setAdviserItems(bool enabled) {
  for (unsigned long item : adviserItems) menuBar.enableItem(item, enabled);
}

// Tells the observers only, with 1 for available and 0 for not; the menu items are switched
// separately by setAdviserItems.
void QdrumtnwWin::notifyAdviserState(GvParam data) {
  notifyObservers(ZEMNotificationIds::InformPbt, data, 0);
  notifyObservers(ZEMNotificationIds::ValidatePbt, data, 0);
  notifyObservers(ZEMNotificationIds::ProposePbt, data, 0);
}

// ---- commands ----

bool QdrumtnwWin::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumtnwWin::command(GvCommandEvent&)");
  switch (event.commandId()) {
    case ZEMGNoteBookButton5Pad::okButton:
      // A 1 means that the store has started, not that it has succeeded. userMessage later closes
      // the hidden frame or brings it back.
      if (saveTable() == 1) {
        closeRequested = 1;
        hide();  // the frame closes when the store completes
      } else {
        closeRequested = 0;
      }
      return true;
    case ZEMGNoteBookButton5Pad::applyButton:
    case saveItem:
      // The window stays open whatever comes of the save, so the result is not needed.
      saveTable();
      return true;
    case ZEMGNoteBookButton5Pad::resetButton:
      enablePadButtons(false, false, false, false);
      resetTable();
      // OK and Cancel stay disabled while closing is prohibited.
      enablePadButtons(closeAllowed, true, true, closeAllowed);
      return true;
    case ZEMGNoteBookButton5Pad::cancelButton:
    case cancelCommand:
      // Set before closing, because systemCommand answers a close that was not requested with the
      // save that OK does.
      closeRequested = 1;
      close();
      return true;
    case SC_HELPEXTENDED:
      return helpCommand(ZEMGNoteBookButton5Pad::helpButton);
    case deleteItem:
      deleteTable();
      return true;
    case createItem:
      // Without a presentor the new window has no table and opens on the general page.
      invoke(this, nullptr);
      return true;
    case informItem:
      designForTable(ZEMRuleInform);
      return true;
    case validateItem:
      designForTable(ZEMRuleValidate);
      return true;
    case proposeItem:
      designForTable(ZEMRulePropose);
      return true;
    default:
      return helpCommand(event.commandId()) || inertCommand(event.commandId());
  }
}

void QdrumtnwWin::enablePages(bool enabled) {
  for (GvPageHandle page : notebook->pages())
    if (GvWindow* window = notebook->window(page)) window->enable(enabled);
}

// ---- saving ----

int QdrumtnwWin::saveTable() {
  QDR_TRACE("QdrumtnwWin::saveTable()");
  // Each step may end the save with 0; 1 is returned only once the store has been started.
  if (notebook->accept() != 1) return 0;
  namingFailed_ = false;
  // Naming leads back to this window's zemgNameForCreation, which creates or renames the table.
  // The table is therefore tested only after the send, and the failure flag is cleared before it
  // so that an earlier refusal does not count.
  notebook->sendEvent(ZEMGEventId::zemgGetNameForCreation, 0, 0);
  // A failed naming or creation ends the save: nothing is stored.
  if (!modelTable || namingFailed_) return 0;
  notebook->sendEvent(KStandardEventId::queryControls, 0, 0);

  YvVersionString version(modelTable->getCacheObject()->getRepositoryKey().getVersionString());
  std::unique_ptr<QdrupsavPnl> dialog(
      QdrupsavPnl::invoke(this, modelTable->get_FullName(), version.release(), version.workarea()));
  // Copied because the dialog is deleted next, while the indicator still needs the options.
  StoreDataObject storeData = dialog->storeData();
  dialog.reset();
  // A rename made by the naming step stays in the model after a cancel; closing the window without
  // a store takes it back.
  if (storeData.cancelled != 0) return 0;

  if (!savePages()) return 0;

  PISequence objects;
  objects.add(PIObject(modelTable->getCacheObject(), tableViewType));
  // The indicator is a frame of its own and goes when the store has finished.
  auto* indicator =
      new HVStoreProgressIndicator(objects, GvWindow::desktopWindow(), this, GvRectangle(200, 200, 550, 450));
  indicator->setOptions(storeData);
  for (unsigned long button : {ZEMGNoteBookButton5Pad::okButton, ZEMGNoteBookButton5Pad::applyButton,
                               ZEMGNoteBookButton5Pad::cancelButton, ZEMGNoteBookButton5Pad::resetButton})
    indicator->associateButton(buttonPad->button(button));
  indicator->start();
  storeFailed = 0;
  objectSaved = 1;
  // The adoption ends when the store starts, but the unstored and renamed flags wait for its
  // success, so that closing after a failure can still undo the changes.
  tableAdopted = 0;
  return 1;
}

bool QdrumtnwWin::savePages() {
  // Taken before the pages save, so that whatever some of them applied can be rolled back when a
  // later one refuses or fails.
  YvRepository::Savepoint savepoint(modelTable->getCacheObject()->repository());
  GvEvent save(ZEMGEventId::zemgSave);
  // A failure inside the pages' save comes out of the send: the frame's handler is asked only where
  // the person's input began, after this step has given the model back.
  std::optional<GvString> failure;
  try {
    notebook->sendEvent(save);
  } catch (RKException* raised) {
    // The repository raises its exceptions as pointers, so the catcher must delete them; the text
    // is copied out first.
    std::unique_ptr<RKException> owned(raised);
    failure = owned->getText();
  } catch (GvException& raised) {
    // The last text is used: of three texts, number 2. With none, count - 1 would wrap around in
    // the unsigned type, so an empty text is taken.
    unsigned long count = raised.textCount();
    failure = count == 0 ? GvString() : raised.text(count - 1);
  } catch (...) {
    // An unknown exception is not reported here, but the model is given back before it travels on.
    giveBack(savepoint);
    throw;
  }
  if (failure) {
    // The rollback comes before the message, so the model is already restored while the person
    // reads it. The result picks the message: QDR0031E after a rollback, QDR0033E when there was
    // nothing to roll back.
    bool givenBack = giveBack(savepoint);
    showError(HVException(givenBack ? "QDR0031E" : "QDR0033E", {modelTable->get_FullName(), *failure}),
              TableDesignerTexts::repositoryTitle);
    return false;
  }
  // A result other than 0 means that a page refused to save.
  if (save.result() == 0) return true;
  // The page that refused said why; the person hears what became of what the pages before it applied.
  if (giveBack(savepoint))
    showError(HVException("QDR0032W", {modelTable->get_FullName()}), TableDesignerTexts::repositoryTitle);
  return false;
}

// Returns whether anything was rolled back. Without changes the pages are not reset either, so the
// edits in them stay.
bool QdrumtnwWin::giveBack(YvRepository::Savepoint& savepoint) {
  if (!savepoint.hasChanges()) return false;
  savepoint.rollBack();
  // The pages that saved have let their edits go: they show the table again as the model holds it.
  resetTable();
  return true;
}

bool QdrumtnwWin::userMessage(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::userMessage(GvEvent&)");
  if (event.eventId() != HVPIMessageHandler::storeComplete) return false;
  bool failed = event.parameter1() != 0;
  if (failed) {
    // Cleared so that the frame hidden by OK stays open with its edits and the next close is
    // treated as a new one.
    closeRequested = 0;
    show();
    setFocus();
    storeFailed = 1;
    reportFailedStore(event.pointer2<PIStoreResult>());
  } else {
    if (presentor) {
      // After the first store of a new table the presentor has no model yet; it gets one before
      // its observers are told.
      if (!presentor->getModel() && isUsableTable()) {
        presentor->setModel(modelTable->getCacheObject());
        setPtrPresentor(presentor);
      }
      presentor->notifyObservers();
      if (isUsableTable()) WFIconicList::insert(presentor->parentModel(), modelTable->getCacheObject());
    }
    // The flags are cleared before close(), because closing reads them: left set, they would
    // delete or rename the table just stored.
    storeFailed = 0;
    unstoredTable_ = false;
    renamedSinceStore_ = false;
    if (closeRequested) close();
  }
  event.setResult(event.parameter1());
  // The result object arrives with the message and is deleted here, after the failure report has
  // read its text.
  delete event.pointer2<PIStoreResult>();
  return true;
}

// The person hears why the store failed; the edits stay in the window to be stored again.
void QdrumtnwWin::reportFailedStore(const PIStoreResult* result) {
  GvString name =
      isUsableTable() ? modelTable->get_FullName() : GvResourceLibrary::text(DesignerTexts::newName);
  showError(HVException("QDR0002E", {name, result ? result->text : GvString()}),
            TableDesignerTexts::repositoryTitle);
}

bool QdrumtnwWin::zemgNameForCreation(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::zemgNameForCreation(GvEvent&)");
  const auto* data = event.pointer1<ZEMGRepositoryPageData>();
  // Without page data there is nothing to name, so the event counts as handled and the table stays
  // as it is.
  if (!data) return true;
  if (modelTable)
    renameTable(*data);
  else
    createTable(*data);
  return true;
}

void QdrumtnwWin::renameTable(const ZEMGRepositoryPageData& data) {
  // The same refusals as for a new table: a table never goes without a name or takes another's.
  if (data.name.isEmpty()) return showNamingMessage("QDR2292E", DesignerTexts::namingTitle);
  if (nameTakenByAnotherTable(data)) return showNamingMessage("QDR2296E", TableDesignerTexts::duplicateTitle);
  // Only the first rename since a store saves the old identity. If table A becomes B, the dialog
  // is cancelled and B then becomes C, the saved name is still A. An unstored table needs no saved
  // name, as closing deletes it.
  if (!renamedSinceStore_ && !unstoredTable_) {
    beforeRename_ = {modelTable->get_UOName(), modelTable->get_AnnotationText(), modelTable->get_Component()};
    renamedSinceStore_ = true;
  }
  // Only an adopted table moves to the page's authorization ID; another one keeps its own.
  if (tableAdopted && data.authorizationID()) modelTable->set_AuthID(*data.authorizationID());
  // Noted here so that the name change is on record when the observers are notified after the
  // store.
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
  // Without an authorization ID there is no collection to look in, so no duplicate is reported.
  if (authorizationID.isNull()) return false;
  ZEMTableUOName uoName("", data.name, data.variation, data.revision, "", "", authorizationID.get_FullName(),
                        authorizationID.get_RDBSystem().get_FullName());
  std::unique_ptr<ZEMTable> existing(ZEMTable::retrieveByName(uoName));
  // Saving under an unchanged name finds the table itself. The lookup returns a ZEMTable object of
  // its own, so the cache objects are compared to tell the same table from another.
  return existing && existing->getCacheObject() != modelTable->getCacheObject();
}

void QdrumtnwWin::showNamingMessage(const char* messageId, unsigned long titleId,
                                    std::vector<GvString> inserts) {
  // This flag is what ends the save: the naming handlers return nothing to saveTable.
  namingFailed_ = true;
  showError(HVException(messageId, std::move(inserts)), titleId);
}

// Name, system, authorization ID and duplicates are checked in this order, and the first refusal
// shows its message and leaves the window without a table.
void QdrumtnwWin::createTable(const ZEMGRepositoryPageData& data) {
  if (data.name.isEmpty()) return showNamingMessage("QDR2292E", DesignerTexts::namingTitle);
  if (!data.rdbSystem() || data.rdbSystem()->isNull())
    return showNamingMessage("QDR2293E", DesignerTexts::namingTitle);
  if (!data.authorizationID() || data.authorizationID()->isNull())
    return showNamingMessage("QDR2295E", DesignerTexts::namingTitle);
  GvString authText = data.authorizationID()->get_FullName();
  GvString systemText = data.rdbSystem()->get_FullName();
  ZEMTableUOName uoName("", data.name, data.variation, data.revision, "", "", authText, systemText);
  if (std::unique_ptr<ZEMTable> existing(ZEMTable::retrieveByName(uoName)); existing)
    return showNamingMessage("QDR2296E", TableDesignerTexts::duplicateTitle);
  try {
    modelTable = std::make_unique<ZEMTable>(uoName, *data.authorizationID());
    // Set right after the creation, so that closing removes the table even if one of the following
    // steps throws.
    unstoredTable_ = true;
    if (!modelTable->isNull()) {
      bindDeleteLog(modelTable.get());
      // When a table was deleted in this window, its delete log passes to the new one, but only
      // while the same repository is current. The pointer is then cleared, so the log is handed
      // over once at most.
      if (deletedTable_ && deletedTableRepository_ == YvRepository::current().serial())
        YvRepository::current().handOverDeleteLog(deletedTable_, modelTable->getCacheObject());
      deletedTable_ = nullptr;
    }
    setAdviserItems(true);
    notifyAdviserState(1);
    modelTable->set_AnnotationText(data.annotation);
    modelTable->set_Component(data.component);
    // The 1 keeps the notebook from relaying the event back here, where zemgSetPDO would mark the
    // table as adopted.
    notebook->sendEvent(ZEMGEventId::zemgSetPDO, gvParam(modelTable.get()), 1);
    GvString name = modelTable->get_FullName();
    sendEvent(ZEMGEventId::zemgSetNameInTitle, gvParam(&name), 0);
  } catch (const GvException&) {
    showNamingMessage("QDR2315E", DesignerTexts::namingTitle,
                      {data.name, data.variation, data.revision, authText, systemText});
  } catch (RKException* failure) {
    delete failure;
    showNamingMessage("QDR2315E", DesignerTexts::namingTitle,
                      {data.name, data.variation, data.revision, authText, systemText});
  }
}

void QdrumtnwWin::resetTable() {
  QDR_TRACE("QdrumtnwWin::resetTable()");
  // Init makes the notebook build a new record from its table; set-controls must follow it, or the
  // pages would show the old one.
  notebook->sendEvent(ZEMGEventId::zemgInit, 0, 0);
  notebook->sendEvent(KStandardEventId::setControls, 0, 0);
}

void QdrumtnwWin::deleteTable() {
  QDR_TRACE("QdrumtnwWin::deleteTable()");
  if (!isUsableTable()) return;
  // Remembered before the table object goes, so that createTable can hand the delete log to a
  // table created afterwards.
  deletedTable_ = modelTable->getCacheObject();
  deletedTableRepository_ = YvRepository::current().serial();
  modelTable->deleteFromModel();
  if (presentor && presentor->modelObject == modelTable.get()) presentor->modelObject = nullptr;
  modelTable.reset();
  // With the table gone there is nothing left for closing to delete or rename.
  unstoredTable_ = false;
  tableAdopted = 0;
  renamedSinceStore_ = false;
  // The null table must reach the notebook before the reset, whose init would otherwise read the
  // deleted one.
  notebook->sendEvent(ZEMGEventId::zemgSetPDO, 0, 1);
  // The pages drop what belonged to the deleted table, actions queued for it included; the general
  // page keeps the identity the person sees, from which OK creates the table again.
  resetTable();
}

void QdrumtnwWin::designForTable(int rule) {
  QDR_TRACE("QdrumtnwWin::designForTable(ZEMRuleTypeEnum)");
  if (!modelTable) return;
  // The pages' entries are brought into the model first, so the adviser works on what the window
  // shows.
  notebook->sendEvent(KStandardEventId::queryControls, 0, 0);
  notebook->sendEvent(ZEMGEventId::zemgSave, 0, 0);
  adviseOn(modelTable.get(), rule);
}

bool QdrumtnwWin::zemgSetAdviserData(GvEvent& event) {
  QDR_TRACE("QdrumtnwWin::zemgSetAdviserData(GvEvent&)");
  // The pages and three of the buttons go off while the notebook passes the data to the page
  // concerned; allowClose turns them on again.
  enablePages(false);
  buttonPad->enableButton(ZEMGNoteBookButton5Pad::okButton, false);
  buttonPad->enableButton(ZEMGNoteBookButton5Pad::applyButton, false);
  buttonPad->enableButton(ZEMGNoteBookButton5Pad::resetButton, false);
  qdr::Relay::relay(notebook, event);
  return true;
}

// ---- help ----

void QdrumtnwWin::helpForTable() {
  sendEvent(ZEMGEventId::zemgShowHelp, 33001, 0);
}

// ---- close control ----

void QdrumtnwWin::prohibitClose() {
  QDR_TRACE("QdrumtnwWin::prohibitClose()");
  // Until allowClose, a close is answered by refuseClose and the frame stays.
  setClosable(false);
  notifyAdviserState(0);
}

void QdrumtnwWin::allowClose() {
  QDR_TRACE("QdrumtnwWin::allowClose()");
  setClosable(true);
  enablePages(true);
  enablePadButtons(true, true, true, true);
  notifyAdviserState(1);
}

bool QdrumtnwWin::systemCommand(GvCommandEvent& event) {
  QDR_TRACE("QdrumtnwWin::systemCommand(GvCommandEvent&)");
  // Returning false leaves the command to the default handling; for a close this means that
  // closing goes on.
  if (event.commandId() != (GvSystemMenu::idClose & 0xFFFF)) return false;
  if (!closeAllowed) {
    refuseClose();
    return true;
  }
  if (!closeRequested) {
    // The close waits for the save; a successful store then closes the frame as after OK.
    postEvent(GvEventId::command, ZEMGNoteBookButton5Pad::okButton,
              static_cast<GvParam>(GvCommandEvent::Source::systemMenu));
    return true;
  }
  // With a failed store behind it, the model is brought back to the stored state before the frame
  // goes.
  if (storeFailed && modelTable) refreshAfterFailedStore();
  return false;
}

void QdrumtnwWin::refreshAfterFailedStore() {
  // An empty last update marks a table that was never stored: there is nothing to retrieve, so it
  // is deleted from the model. Clearing the flags keeps dropUnstoredChanges from handling it
  // again.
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
    box.setTitle(object, TableDesignerTexts::repositoryTitle);
    box.show();
  };
  try {
    YvRepository::current().retrieve(object, tableViewType, object->getRepositoryKey().getVersionString());
    // The retrieved table has its stored name again. If the retrieve throws, the flag stays set
    // and closing restores the name from beforeRename_.
    renamedSinceStore_ = false;
  } catch (RKException* failure) {
    std::unique_ptr<RKException> owned(failure);
    report(HVException(owned.get()));
  } catch (const GvException& exception) {
    report(exception);
  }
}

void QdrumtnwWin::refuseClose() {
  // Forgets the request, so that the next close from the system menu goes through a save again.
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
  // Done before the caller is told, so that an unstored table or name is already gone when it
  // handles the event.
  dropUnstoredChanges();
  if (GvWindow* callerWindow = caller(); callerWindow && callerHandle)
    callerWindow->postEvent(ZEMGEventId::ZemgObjectClosed, anchor, getObjectSaved());
  return false;
}

void QdrumtnwWin::dropUnstoredChanges() {
  if (!isUsableTable()) return;
  // A table this window created or adopted does not outlive it unless it was stored.
  if (unstoredTable_) {
    // Nothing of such a table has been stored, so it is removed as a whole and no name has to be
    // restored.
    modelTable->deleteFromModel();
    unstoredTable_ = false;
    return;
  }
  // A rename without a successful store is undone: a table renamed from A to B and then closed
  // with Cancel is A again, with its former annotation and component.
  if (renamedSinceStore_) {
    const ZEMYvUserObjectName& name = beforeRename_.name;
    modelTable->set_FullName(name.get_Prefix(), name.get_Name(), name.get_Variation(), name.get_Revision());
    modelTable->set_AnnotationText(beforeRename_.annotation);
    modelTable->set_Component(beforeRename_.component);
  }
}
