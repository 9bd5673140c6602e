/*
 * Shows a table's indexes and the columns of the selected one, and handles opening, creating and
 * deleting them. Each list item carries a raw handle to an index copy held in the page's pool, and
 * queued deletions point to the same copies, so list and queue must be emptied before the pool.
 * Init reloads everything from the table, and save runs the queue. Column renames are collected as
 * events arrive and applied only when names are shown. Selection, commands and set-controls events
 * all end in the same refresh of the Open and Delete buttons.
 */
#include "qdrum/storage_pages/QdrumtpiPnl.h"

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMIndex.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/HVOpenProgressIndicator.h"
#include "qdrum/storage_pages/ZEMGIndexToTableAction.h"
#include "qdrum/storage_pages/resources/TablePropertiesTexts.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumiPresentor.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

QdrumtpiPnl* QdrumtpiPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtpiPnl>(notebook, handle, data);
}

QdrumtpiPnl::QdrumtpiPnl(GvWindow* parent, GvWindow* owner, GvWindow*, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      table(QdrumtPresentor::tableOf(static_cast<QdrumtPresentor*>(data))),
      versionCode(QdrumtPresentor::versionOf(static_cast<QdrumtPresentor*>(data))),
      buttonSet(QDRUMTPI_SET_BUTTONS, this, this),
      indexesText(QDRUMTPI_TEXT_INDEXES, this, this),
      indexList(QDRUMTPI_LIST_INDEXES, this, this),
      createButton(QDRUMTPI_PUSH_CREATE, &buttonSet, this),
      openButton(QDRUMTPI_PUSH_OPEN, &buttonSet, this),
      deleteButton(QDRUMTPI_PUSH_DELETE, &buttonSet, this),
      columnsText(QDRUMTPI_TEXT_COLUMNS, this, this),
      columnList(QDRUMTPI_LIST_COLUMNS, this, this) {
  QDR_TRACE("QdrumtpiPnl::QdrumtpiPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvSelectHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
  // The three buttons have the set as their parent, so the page listens for commands there as well
  // as on itself.
  GvCommandHandler::handleEventsFor(&buttonSet);
}

QdrumtpiPnl::~QdrumtpiPnl() {
  QDR_TRACE("QdrumtpiPnl::~QdrumtpiPnl()");
}

void QdrumtpiPnl::setupControls() {
  indexesText.setText(GvResourceLibrary::text(TablePropertiesTexts::tableIndexes));
  createButton.setText(GvResourceLibrary::text(DesignerTexts::create));
  openButton.setText(GvResourceLibrary::text(DesignerTexts::open));
  deleteButton.setText(GvResourceLibrary::text(DesignerTexts::deleteButton));
  columnsText.setText(GvResourceLibrary::text(TablePropertiesTexts::indexColumns));
  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&indexesText, 2, 2, 2, 1);
  addToCell(&indexList, 3, 3);
  addToCell(&buttonSet, 3, 5);
  addToCell(&columnsText, 2, 7, 2, 1);
  addToCell(&columnList, 3, 8);
  buttonSet.setSpacing({0, 0});
  GvSize cell = defaultCell();
  for (unsigned long column : {1ul, 3ul, 4ul}) setColumnWidth(column, cell.width, true);
  for (unsigned long row : {1ul, 3ul, 8ul, 9ul}) setRowHeight(row, cell.height, true);
}

int QdrumtpiPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

bool QdrumtpiPnl::hasTable() const {
  return table && !table->isNull();
}

// Takes ownership and returns the raw pointer for list items and actions. The pool stores
// pointers, so the returned address stays valid when the vector grows; it ends when the pool is
// cleared.
ZEMIndex* QdrumtpiPnl::keep(std::unique_ptr<ZEMIndex> index) {
  indexPool.push_back(std::move(index));
  return indexPool.back().get();
}

// Callers must expect null, both when nothing is selected and when the item has no handle.
ZEMIndex* QdrumtpiPnl::selectedIndex() const {
  long selection = indexList.selection();
  return selection == GvListBox::noSelection ? nullptr
                                             : static_cast<ZEMIndex*>(indexList.itemHandle(selection));
}

void QdrumtpiPnl::setButtons() {
  bool selection = indexList.selection() != GvListBox::noSelection;
  openButton.enable(selection);
  deleteButton.enable(selection);
}

// ---- designer events ----

bool QdrumtpiPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtpiPnl::zemgInit(GvEvent&)");
  renames.removeAll();
  columnList.removeAll();
  if (!hasTable()) {
    openButton.disable();
    deleteButton.disable();
    return true;
  }
  // A reload also discards deletions queued but not yet saved; an index the table still lists then
  // appears again.
  indexList.removeAll();
  actions.cleanUp();
  // Neither the list nor an action refers to the handles of the last load any more.
  indexPool.clear();
  ZEMPDOList<ZEMIndex> indexes = table->get_ListOfIndexes();
  for (ZEMIndex* index = indexes.first(); index && !index->isNull(); index = indexes.next()) {
    // The item needs a copy in the pool, because the list read from the table is local and ends
    // with this method.
    ZEMIndex* kept = keep(std::make_unique<ZEMIndex>(*index));
    indexList.addAsLast(kept->get_FullName(), kept);
  }
  return true;
}

bool QdrumtpiPnl::zemgSetPDO(GvEvent& event) {
  table = event.pointer1<ZEMTable>();
  createButton.enable();
  if (table) return true;
  // The table was deleted, its indexes with it: none of them is the next table's, and no deletion
  // queued for them is left to do.
  indexList.removeAll();
  columnList.removeAll();
  actions.cleanUp();
  indexPool.clear();
  setButtons();
  return true;
}

bool QdrumtpiPnl::zemgSave(GvEvent&) {
  QDR_TRACE("QdrumtpiPnl::zemgSave(GvEvent&)");
  // The queue is emptied after it runs, so a second save does not repeat the deletions. Renames
  // are dropped with or without a table, as they cover only the time since the last save.
  if (hasTable()) {
    actions.doAllActions();
    actions.cleanUp();
  }
  renames.removeAll();
  return true;
}

// Matches by full name: a known name gets the fresh handle on its existing item, and an unknown
// one is appended first. The replaced copy stays in the pool, since a queued action may still
// refer to it.
bool QdrumtpiPnl::zemgChangedObject(GvEvent& event) {
  QDR_TRACE("QdrumtpiPnl::zemgChangedObject(GvEvent&)");
  auto* changed = event.pointer1<ZEMIndex>();
  if (!changed) return true;
  ZEMIndex* kept = keep(std::make_unique<ZEMIndex>(*changed));
  GvString name = kept->get_FullName();
  long item = indexList.locateText(name);
  if (item == GvListBox::noSelection) item = indexList.addAsLast(name);
  indexList.setItemHandle(item, kept);
  return true;
}

bool QdrumtpiPnl::zemgColumnNameChanged(GvEvent& event) {
  QDR_TRACE("QdrumtpiPnl::zemgColumnNameChanged(GvEvent&)");
  const auto* oldName = event.pointer1<GvString>();
  const auto* newName = event.pointer2<GvString>();
  if (!oldName || !newName) return true;
  // Recorded even when no index is selected, so that a later selection shows the new name too.
  renames.add(*oldName, *newName);
  long selection = indexList.selection();
  if (selection == GvListBox::noSelection) return true;
  // Selected anew, the index shows its columns under their new names.
  indexList.deselect(selection);
  indexList.select(selection);
  showColumnsOfSelection();
  return true;
}

bool QdrumtpiPnl::zemgSetAdviserData(GvEvent&) {
  return true;
}

// ---- standard events ----

bool QdrumtpiPnl::setControls(GvEvent&) {
  setButtons();
  return false;
}

bool QdrumtpiPnl::queryControls(GvEvent&) {
  return true;
}

bool QdrumtpiPnl::requiredControls(GvEvent&) {
  return false;
}

bool QdrumtpiPnl::validateControls(GvEvent&) {
  return false;
}

// ---- selection ----

bool QdrumtpiPnl::selected(GvControlEvent& event) {
  // A selection elsewhere, such as in the column list, leaves the shown columns alone and is
  // reported as not handled.
  if (event.controlId() != QDRUMTPI_LIST_INDEXES) {
    setButtons();
    return false;
  }
  showColumnsOfSelection();
  setButtons();
  return true;
}

// Without a usable index the column list stays as it is, so callers that remove an index clear the
// list themselves.
void QdrumtpiPnl::showColumnsOfSelection() {
  ZEMIndex* index = selectedIndex();
  if (!index || index->isNull()) return;
  columnList.removeAll();
  ZEMPDOList<ZEMColumn> columns = index->get_ListOfColumns();
  std::size_t count = columns.noOfElements();
  ZEMColumn* column = columns.first();
  // Stored names pass through the rename list: a column stored as A and renamed to B since the
  // last save is listed as B.
  for (std::size_t i = 0; column && i < count; ++i, column = columns.next())
    columnList.addAsLast(renames.currentName(column->get_SQLIdentifier()));
}

bool QdrumtpiPnl::enter(GvControlEvent& event) {
  if (event.controlId() != QDRUMTPI_LIST_INDEXES) return false;
  // Posts the Open command instead of opening directly, so both ways of opening run through the
  // same command handling.
  postEvent(GvEventId::command, QDRUMTPI_PUSH_OPEN, static_cast<GvParam>(GvCommandEvent::Source::other));
  return true;
}

// ---- commands ----

bool QdrumtpiPnl::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumtpiPnl::command(GvCommandEvent&)");
  bool handled = true;
  switch (event.commandId()) {
    case QDRUMTPI_PUSH_OPEN:
      openIndex();
      break;
    case QDRUMTPI_PUSH_CREATE:
      createIndex();
      break;
    case QDRUMTPI_PUSH_DELETE:
      deleteIndex();
      break;
    default:
      handled = false;
  }
  // Needed after each command because a deletion can take away the selected item, and Open and
  // Delete depend on a selection.
  setButtons();
  return handled;
}

void QdrumtpiPnl::openIndex() {
  ZEMIndex* index = selectedIndex();
  if (!index) return;
  // The indicator goes with its window once started.
  auto* indicator = new HVOpenProgressIndicator(desktopWindow());
  indicator->addObject(index->getCacheObject());
  indicator->start();
}

void QdrumtpiPnl::createIndex() {
  // The index designer works on a table the repository holds (a table not yet stored has state 1).
  if (!hasTable() || !table->getCacheObject()->isStored()) {
    YvMessageBox box(HVException("QDR2037I"), this, 0);
    box.setTitle(TablePropertiesTexts::indexesTitle);
    box.show();
    return;
  }
  auto presentor = std::make_unique<QdrumiPresentor>(true, versionCode);
  presentor->setParentModel(table->getCacheObject());
  presentor->open();
  GvWindow* designer = presentor->getWindowForNewObject();
  // The index designer reads its presentor as long as it is open: the page keeps it until it goes.
  presentors.push_back(std::move(presentor));
  if (!designer) return;
  // The designer is sent the table first, then this page as its opener, and the ready event last,
  // after both.
  designer->sendEvent(ZEMGEventId::zemgSetTable, gvParam(table), 0);
  designer->sendEvent(ZEMGEventId::indexDesignerOpenedBy, 0, gvParam(static_cast<GvWindow*>(this)));
  designer->sendEvent(ZEMGEventId::indexDesignerReady, 0, 0);
}

void QdrumtpiPnl::deleteIndex() {
  long selection = indexList.selection();
  if (selection == GvListBox::noSelection) return;
  // Only the first button deletes; closing the box keeps the index.
  if (!qdr::NotebookSupport::confirmDeletion(*this, TablePropertiesTexts::indexesTitle)) return;
  // Read before the item is removed, since the handle is reached through the item's position.
  auto* index = static_cast<ZEMIndex*>(indexList.itemHandle(selection));
  if (!index) return;
  indexList.remove(selection);
  columnList.removeAll();
  // Only queued here. The index copy must stay in the pool until the action has run or been
  // dropped.
  actions.add(new ZEMGIndexToTableAction(ZEMGAction::Remove, table, index));
}
