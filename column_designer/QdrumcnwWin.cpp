#include "qdrum/column_designer/QdrumcnwWin.h"

#include "qdrum/column_designer/QdrumcnbNbk.h"
#include "qdrum/column_designer/resources/ColumnDesignerTexts.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"
#include "qdrum/table_designer/shared/Relay.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
// How far up from the caller the calling designer's frame may be: page, notebook, canvas, view port.
constexpr int topFrameSteps = 4;

GvWindow* topFrameOf(GvWindow* caller) {
  GvWindow* window = caller;
  for (int step = 0; step < topFrameSteps && window && window->parent() != GvWindow::desktopWindow(); ++step)
    window = window->parent();
  return window;
}
}  // namespace

// ---- construction and opening ----

QdrumcnwWin::QdrumcnwWin(GvWindow* parent, GvWindow* owner, GvWindow* callerWindow, void* data)
    : qdr::DesignerWin(frameResource, parent, owner, callerWindow,
                       "QdrumcnwWin::ExceptionHandler::handleException"),
      row(static_cast<QdrumtccObject*>(data)) {
  QDR_TRACE("QdrumcnwWin::QdrumcnwWin(GvWindow*,GvWindow*,GvWindow*,void*)");
  // The notebook is a child window, deleted with its window (holdNotebook marks it).
  notebook = new QdrumcnbNbk(&canvas, &canvas, GvRectangle(5, 26, 245, 191), this, row);
  holdNotebook(*notebook, ColumnDesignerTexts::helpTitle);

  GvString name;
  if (row) row->get_ColumnName(name);
  if (name.isEmpty()) name = GvResourceLibrary::text(DesignerTexts::newName);
  setNameInTitle(&name);
  showVersionOf(row ? row->get_OwningTable() : nullptr);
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
  frame->open(Placing::centreThenFit);
  frame->notebook->turnToPage(frame->notebook->topPage());
  frame->notebook->setFocustoGeneralPage();
  frame->writeInformationLine(topFrame);
  return frame;
}

void QdrumcnwWin::writeInformationLine(GvWindow* topFrame) {
  // Only a table designer knows a target version; any other caller leaves the generic text.
  auto* designer = dynamic_cast<qdr::DesignerWin*>(topFrame);
  qdr::DesignerWin::writeInformationLine(designer ? designer->targetVersion() : 0, DesignerTexts::column);
}

void QdrumcnwWin::setNameInTitle(GvString* name) {
  showNameInTitle(name);
}

QdrumcnwWin::~QdrumcnwWin() {
  QDR_TRACE("QdrumcnwWin::~QdrumcnwWin()");
  destroyFrame();
}

// ---- commands ----

bool QdrumcnwWin::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumcnwWin::command(GvCommandEvent&)");
  switch (event.commandId()) {
    case ZEMGNoteBookButton5Pad::okButton:
      if (save() == 1) {
        bCancel = 1;
        close();
      }
      return true;
    case ZEMGNoteBookButton5Pad::applyButton:
    case saveItem:
      save();
      return true;
    case ZEMGNoteBookButton5Pad::resetButton:
      reset();
      return true;
    case ZEMGNoteBookButton5Pad::cancelButton:
    case cancelCommand:
      bCancel = 1;
      close();
      return true;
    case informItem:
      designForColumn(ZEMRuleInform);
      return true;
    case validateItem:
      designForColumn(ZEMRuleValidate);
      return true;
    // The column designer has nothing to delete or create either.
    case deleteItem:
    case createItem:
      traceInertCommand(event.commandId());
      return true;
    default:
      return helpCommand(event.commandId()) || inertCommand(event.commandId());
  }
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
    showError(HVException("QDR2292E"), DesignerTexts::namingTitle);
  else if (name->startsWith("_"))
    showError(HVException("QDR2343E"), ColumnDesignerTexts::underscoreTitle);
  else
    setNameInTitle(name);
  return true;
}

void QdrumcnwWin::designForColumn(int rule) {
  QDR_TRACE("QdrumcnwWin::designForColumn(ZEMRuleTypeEnum)");
  // Without a model column the row would have to create one in no table; the menu items are disabled
  // then, and a command that still arrives does nothing.
  if (!row || !row->get_Column()) return;
  notebook->sendEvent(KStandardEventId::queryControls, 0, 0);
  notebook->sendEvent(ZEMGEventId::zemgSave, 0, 0);
  row->save(table);
  adviseOn(row->get_Column(), rule);
}

// ---- table and delete log ----

bool QdrumcnwWin::isBoundTable() const {
  return table && !table->isNull() && table->getCacheObject();
}

bool QdrumcnwWin::zemgSetTable(GvEvent& event) {
  QDR_TRACE("QdrumcnwWin::zemgSetTable(GvEvent&)");
  table = event.pointer1<ZEMTable>();
  qdr::Relay::relay(notebook, event);
  if (isBoundTable()) attachDeleteLog(*table);
  return true;
}

ZEMTable* QdrumcnwWin::deleteLogTable() const {
  return isBoundTable() ? table : nullptr;
}

// ---- close control ----

void QdrumcnwWin::prohibitClose() {
  QDR_TRACE("QdrumcnwWin::prohibitClose()");
  setClosable(false);
}

void QdrumcnwWin::allowClose() {
  QDR_TRACE("QdrumcnwWin::allowClose()");
  setClosable(true);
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
