/*
 * Shows a table's columns as rows and turns what the person does to them into queued actions that
 * reach the model at save. Loading builds a row and a data record per column, tied together by
 * recordOfRow. The column designer works on a row and answers with events, which update the
 * container, the record and the queue and inform the notebook's other pages. Saving points the
 * queued actions at the current table, performs them in order of the list and sends the column set
 * out again. Rows, records and actions refer to each other by plain pointers, so a reload clears
 * them together.
 */
#include "qdrum/table_designer/QdrumtpcPnl.h"

#include "qdrum/column_designer/QdrumcnwWin.h"
#include "qdrum/framework/QdrumxUtil.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvClock.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMRCollUOName.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMRDBSystemUOName.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTableUOName.h"
#include "qdrum/model/ZEMYvUserObjectName.h"
#include "qdrum/repository/YvModelCollection.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/resources/ServicesTexts.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/HVOpenProgressIndicator.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/services/popOrSearchData.h"
#include "qdrum/table_designer/ZEMGColumnAction.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
constexpr std::size_t definitionLimit = 255;

// Seconds since midnight by the local clock, each call its own reading.
GvString secondsSinceMidnight() {
  // At 10:00:00 local time this gives 36000; the count starts again at midnight, so the same
  // number comes back the next day.
  return GvString::number(GvClock::now().secondsSinceMidnight());
}

// The answer travels as 1 or 0 in the zemgColumnNullsChanged event.
bool allowsNoNulls(ZEMColumnEnum::Nullable nullable) {
  return nullable == ZEMColumnEnum::NotNull || nullable == ZEMColumnEnum::NotNullWithDefault ||
         nullable == ZEMColumnEnum::NotNullUnique;
}

// The record of a column takes over what the row shows of type, nulls and default.
void copyRowInto(const QdrumtccObject& row, Qdrumtdc& record) {
  record.set_DataType(row.get_DataType());
  record.set_Nullable(row.get_Nulls());
  record.set_Default(row.get_Default());
  // The constant is read only for a Constant default. For other defaults the record keeps whatever
  // constant it had, so readers must look at the default first.
  if (row.get_Default() == ZEMColumnEnum::Constant) {
    GvString constant;
    row.get_DefaultConstant(constant);
    record.set_DefaultConstant(constant);
  }
  record.set_Length(row.get_Length());
  record.set_Scale(row.get_Scale());
  record.set_Precision(row.get_Precision());
}
}  // namespace

QdrumtpcPnl* QdrumtpcPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtpcPnl>(notebook, handle, data);
}

// The data pointer is cast without a check, so it must point to a QdrumtPresentor. The table and
// version are taken from it, and the container receives the same pointer. The owner for events is
// kept as a handle, 0 when there is none, and looked up again at each send.
QdrumtpcPnl::QdrumtpcPnl(GvWindow* parent, GvWindow* owner, GvWindow* ownerForEvents, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      ownerHandle(ownerForEvents ? ownerForEvents->handle() : 0),
      presentor(static_cast<QdrumtPresentor*>(data)),
      versionCode(QdrumtPresentor::versionOf(presentor)),
      table(QdrumtPresentor::tableOf(presentor)),
      buttonSet(QDRUMTPC_SET_BUTTONS, this, this),
      definitionLabel(QDRUMTPC_TEXT_TABLEDEF, this, this),
      definitionEntry(QDRUMTPC_ENTRY_TABLEDEF, this, this),
      openDefinitionButton(QDRUMTPC_PUSH_OPENDEF, this, this),
      searchButton(QDRUMTPC_PUSH_SEARCH, this, this),
      container(std::make_unique<QdrumtccCnr>(this, this, GvRectangle(), this, data)),
      createButton(QDRUMTPC_PUSH_CREATE, &buttonSet, this),
      openButton(QDRUMTPC_PUSH_MODIFY, &buttonSet, this),
      deleteButton(QDRUMTPC_PUSH_DELETE, &buttonSet, this),
      upButton(QDRUMTPC_PUSH_UP, &buttonSet, this),
      downButton(QDRUMTPC_PUSH_DOWN, &buttonSet, this),
      columnsLabel(QDRUMTPC_TEXT_COLUMNS, this, this) {
  QDR_TRACE("QdrumtpcPnl::QdrumtpcPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
  // The handlers are attached after setupControls, so they take no part in events raised while the
  // controls are being filled. The last one goes on the definition entry rather than on the page;
  // the entry's text is set by code.
  YvSearchResultsHandler::handleEventsFor(this);
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
  YvNoCharactersAllowed::handleEventsFor(&definitionEntry);
}

QdrumtpcPnl::~QdrumtpcPnl() {
  QDR_TRACE("QdrumtpcPnl::~QdrumtpcPnl()");
  // The container goes first, so that the rows leave it without looking for themselves in it.
  container.reset();
}

void QdrumtpcPnl::setupControls() {
  definitionLabel.setText(GvResourceLibrary::text(TableDesignerTexts::tableDefinition));
  openDefinitionButton.setText(GvResourceLibrary::text(DesignerTexts::open));
  searchButton.setText(GvResourceLibrary::text(ServicesTexts::search));
  searchButton.hide();
  createButton.setText(GvResourceLibrary::text(DesignerTexts::create));
  openButton.setText(GvResourceLibrary::text(DesignerTexts::open));
  deleteButton.setText(GvResourceLibrary::text(DesignerTexts::deleteButton));
  upButton.setText(GvResourceLibrary::text(TableDesignerTexts::up));
  downButton.setText(GvResourceLibrary::text(TableDesignerTexts::down));
  columnsLabel.setText(GvResourceLibrary::text(TableDesignerTexts::columns));
  definitionEntry.setLimit(definitionLimit);
  columnsLabel.setRequired();
  // A definition can be searched for only while the page has no table; getRepSearchResults applies
  // the same rule to the answer.
  if (table) searchButton.disable();

  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&definitionLabel, 2, 2, 6, 1);
  addToCell(&definitionEntry, 3, 4, 1, 1);
  addToCell(&openDefinitionButton, 5, 3, 1, 2);
  addToCell(&searchButton, 7, 3, 1, 2);
  addToCell(&columnsLabel, 2, 6, 6, 1);
  addToCell(container.get(), 2, 7, 6, 1);
  addToCell(&buttonSet, 2, 9, 6, 1);
  buttonSet.setSpacing({0, 0});
  GvSize cell = defaultCell();
  for (unsigned long column : {1ul, 3ul, 8ul}) setColumnWidth(column, cell.width, true);
  setRowHeight(1, cell.height, false);
  // Row 7 holds the columns container and is the one row sized here with true as its last
  // argument.
  setRowHeight(7, cell.height, true);
  setRowHeight(10, cell.height, false);
}

int QdrumtpcPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

// ---- helpers ----

void QdrumtpcPnl::sendToOwner(unsigned long eventId, GvParam p1, GvParam p2) {
  // Callers pass addresses of local strings, such as a column name, so the event is sent and not
  // posted, and a receiver must copy what it wants to keep. When no window has the handle, the
  // event is dropped.
  if (GvWindow* owner = GvWindow::windowWithHandle(ownerHandle)) owner->sendEvent(eventId, p1, p2);
}

void QdrumtpcPnl::postCommand(unsigned long command) {
  // Posting lets the current change to the container finish before the command updates the buttons
  // from the new rows and selection.
  postEvent(GvEventId::command, static_cast<GvParam>(command),
            static_cast<GvParam>(GvCommandEvent::Source::other));
}

void QdrumtpcPnl::sendColumnData() {
  // Receivers get the address of the page's own set, not a copy. It stays the same object across
  // reloads while its records are replaced.
  sendToOwner(ZEMGEventId::zemgSetColumnData, gvParam(&columnData), 0);
}

GvString QdrumtpcPnl::nameOf(const QdrumtccObject& row) {
  GvString name;
  row.get_ColumnName(name);
  return name;
}

QdrumtccObject* QdrumtpcPnl::currentRow() const {
  return dynamic_cast<QdrumtccObject*>(container->cursoredRow());
}

long QdrumtpcPnl::positionOf(const QdrumtccObject* row) const {
  // Rows count from 0 and positions from 1, so the row at index 2 answers 3. A null row matches
  // none and answers 0, which moveColumn relies on when there is no current row.
  for (long at = 0; at < container->rowCount(); ++at)
    if (container->rowAt(at) == row) return at + 1;
  return 0;
}

void QdrumtpcPnl::queue(ZEMGAction::ZEMGActionType type, const GvString& column, const GvString& second,
                        QdrumtccObject* row, std::pair<Qdrumtdc*, Qdrumtdc*> records) {
  // The action notes the table of this moment, which may be null or be replaced before the save;
  // retargetActions corrects it. For a move, the second name and record are the neighbour's.
  auto* action = new ZEMGColumnAction(type, table, column, second);
  action->set_Row(row);
  action->set_Records(records.first, records.second);
  actions.add(action);
}

Qdrumtdc* QdrumtpcPnl::recordOf(const QdrumtccObject* row) const {
  // A row made by createColumn has no record until newColumnReturned gives it one, so callers must
  // allow for null.
  auto found = recordOfRow.find(row);
  return found == recordOfRow.end() ? nullptr : found->second;
}

void QdrumtpcPnl::retargetActions() {
  for (const auto& action : actions) action->set_Target(table);
}

// ---- loading, saving, a new table ----

bool QdrumtpcPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtpcPnl::zemgInit(GvEvent&)");
  // The queued actions hold pointers to rows and records, so they go before the records do. The
  // map goes as well, since its values point into the set just emptied. The rows themselves stay
  // in the pool.
  actions.cleanUp();
  columnData.removeAll();
  recordOfRow.clear();
  container->removeAllRows();
  // The set goes out with every init, so that the pages that read it never hold a null set.
  if (!table || table->isNull()) {
    tableDefinition = nullptr;
    postCommand(QDRUMTPC_CNR_NEW_ITEM_SELECTED);
    sendColumnData();
    return true;
  }
  tableDefinition = table->get_TableDefinition();
  if (tableDefinition) definitionName = tableDefinition->getFullName();
  ZEMPDOList<ZEMColumn> columns = table->get_Columns();
  int position = 0;
  for (ZEMColumn* column = columns.first(); column; column = columns.next()) {
    QdrumtccObject* row = addRowFor(*column);
    auto record = std::make_unique<Qdrumtdc>();
    record->set_Column(row->get_Column());
    record->set_Name(nameOf(*row));
    copyRowInto(*row, *record);
    // Positions count from 1 in the order of the table's list: three columns get 1, 2 and 3.
    record->set_PositionInList(++position);
    // The map borrows the record and the set takes it over on the next step, so the pointer has to
    // be noted before the release.
    recordOfRow[row] = record.get();
    columnData.add(record.release());
  }
  if (container->rowCount() > 0) container->select(container->rowAt(0));
  postCommand(QDRUMTPC_CNR_NEW_ITEM_SELECTED);
  container->refresh();
  sendColumnData();
  return true;
}

QdrumtccObject* QdrumtpcPnl::addRowFor(const ZEMColumn& column) {
  // The row gets its own copies of the column and the table, so edits in the column designer leave
  // the model's objects alone. The pool owns the row, and the container merely shows it.
  auto ownColumn = std::make_unique<ZEMColumn>(column);
  auto tableCopy = std::make_unique<ZEMTable>(*table);
  auto row = std::make_unique<QdrumtccObject>(ownColumn.release(), tableCopy.release());
  row->versionCode = versionCode;
  container->addRow(row.get());
  row->container = container.get();
  rowPool.push_back(std::move(row));
  return rowPool.back().get();
}

bool QdrumtpcPnl::zemgSave(GvEvent& event) {
  QDR_TRACE("QdrumtpcPnl::zemgSave(GvEvent&)");
  if (!table || table->isNull()) return true;
  // A table without columns is refused before any action runs, so the queue stays whole for the
  // next attempt. Result 1 reports the refusal to the sender.
  if (container->rowCount() == 0) {
    YvMessageBox box(HVException("QDR2019I"), this, 0);
    box.setTitle(DesignerTexts::pageCheckTitle);
    box.show();
    event.setResult(1);
    return true;
  }
  // The table may have been set or replaced since the actions were queued, so both it and the
  // column set are handed over before they run.
  retargetActions();
  actions.set_ColumnData(&columnData);
  // A model failure passes on; the list has dropped what it already performed.
  actions.doAllActions();
  actions.cleanUp();
  sendColumnData();
  // A table may have gained its definition since the page was filled; an empty entry then shows
  // it, and the open button follows the new text.
  if (definitionEntry.text().isEmpty() && tableDefinition) {
    definitionName = tableDefinition->getFullName();
    definitionEntry.setText(definitionName);
    setButtons();
  }
  return true;
}

bool QdrumtpcPnl::zemgSetPDO(GvEvent& event) {
  QDR_TRACE("QdrumtpcPnl::zemgSetPDO(GvEvent&)");
  table = event.pointer1<ZEMTable>();
  // The table pointer is taken over in either case. The search button and the queued actions
  // follow at once only when parameter 2 is 1; otherwise the actions wait for zemgSave to retarget
  // them.
  if (event.parameter2() != 1) return true;
  if (!table) {
    searchButton.enable();
    return true;
  }
  searchButton.disable();
  retargetActions();
  return true;
}

// ---- standard events ----

bool QdrumtpcPnl::setControls(GvEvent& event) {
  // Control number 0 stands for all controls. The buttons come after the text, because setButtons
  // reads the entry.
  unsigned short control = event.parameter1Low();
  if (control == 0 || control == QDRUMTPC_ENTRY_TABLEDEF) definitionEntry.setText(definitionName);
  setButtons();
  return false;
}

bool QdrumtpcPnl::queryControls(GvEvent& event) {
  unsigned short control = event.parameter1Low();
  if (control == 0 || control == QDRUMTPC_ENTRY_TABLEDEF) definitionName = definitionEntry.text();
  return true;
}

bool QdrumtpcPnl::validateControls(GvEvent& event) {
  // The page has no input of its own to reject here; a table without columns is caught later, in
  // zemgSave.
  event.setResult(0);
  return false;
}

bool QdrumtpcPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

// ---- commands ----

bool QdrumtpcPnl::command(GvCommandEvent& event) {
  bool handled = true;
  switch (event.commandId()) {
    case QDRUMTPC_PUSH_OPENDEF:
      openTableDefinition();
      break;
    case QDRUMTPC_PUSH_CREATE:
      if (displayTableDefWarning()) createColumn();
      break;
    case QDRUMTPC_PUSH_MODIFY:
      if (displayTableDefWarning()) openColumn();
      break;
    case QDRUMTPC_PUSH_DELETE:
      // The conditions run from left to right, so a column in use is refused before the person is
      // asked to confirm its deletion.
      if (displayTableDefWarning() && displayDeleteColumnWarning() && confirmDelete()) deleteColumn();
      break;
    case QDRUMTPC_PUSH_UP:
      if (displayTableDefWarning()) moveUpColumn();
      break;
    case QDRUMTPC_PUSH_DOWN:
      if (displayTableDefWarning()) moveDownColumn();
      break;
    case QDRUMTPC_PUSH_SEARCH:
      searchTableDefinition();
      break;
    case QDRUMTPC_CNR_NEW_ITEM_SELECTED:
      // The page takes no further commands while this one runs, and the handler is put back before
      // the buttons are set.
      GvCommandHandler::stopHandlingEventsFor(this);
      handled = CmdCase_QDRUMTPC_CNR_NEW_ITEM_SELECTED(event);
      GvCommandHandler::handleEventsFor(this);
      break;
    default:
      handled = false;
      break;
  }
  setButtons();
  return handled;
}

bool QdrumtpcPnl::displayTableDefWarning() {
  return true;
}

bool QdrumtpcPnl::displayDeleteColumnWarning() {
  // False stops the deletion, either because there is no current row or because the column belongs
  // to an index or a key. Index use is asked of the model column; key use comes from the record,
  // which also reflects keys not yet saved.
  QdrumtccObject* row = currentRow();
  if (!row) return false;
  ZEMColumn* column = row->get_Column();
  if (!column || column->isNull()) return true;
  GvString name = nameOf(*row);
  Qdrumtdc* record = recordOf(row);
  bool used =
      column->isIndexColumn() || (record && (record->is_PartOfPrimaryKey() || record->is_PartOfUniqueKey() ||
                                             record->is_PartOfForeignKey()));
  if (!used) return true;
  YvMessageBox box(HVException("QDR2034I", {name}), this, 0);
  box.setTitle(DesignerTexts::deleteColumnTitle);
  box.show();
  return false;
}

bool QdrumtpcPnl::confirmDelete() {
  YvMessageBox box(HVException("QDR2015I"), this, 1);
  box.setTitle(DesignerTexts::deleteColumnTitle);
  box.setButtons(YvMessageBox::Button(ServicesTexts::deleteButton, false), YvMessageBox::Button(2, true),
                 YvMessageBox::Button());
  box.show();
  return box.response() == 5;
}

void QdrumtpcPnl::createColumn() {
  QDR_TRACE("QdrumtpcPnl::createColumn()");
  // Without a usable table the row gets a null table and no definition name; the column itself is
  // null in both cases, as it does not exist in the model yet.
  bool modelTable = table && !table->isNull();
  auto row = std::make_unique<QdrumtccObject>(nullptr, modelTable ? new ZEMTable(*table) : nullptr);
  row->versionCode = versionCode;
  row->container = container.get();
  if (modelTable) {
    if (YvRPersistentRelDef* definition = table->get_TableDefinition())
      row->set_OwningTableDefName(ZEMYvUserObjectName(definition->getFullName()).get_FullName());
  }
  row->initializeNotebookData();
  // The row enters the container only when the designer hands it back; until then (and for ever, when
  // the designer is cancelled) it waits in the pool, where the designer's closing event still finds it.
  QdrumtccObject* created = row.get();
  rowPool.push_back(std::move(row));
  QdrumcnwWin::invoke(this, created)->showModally();
}

void QdrumtpcPnl::openColumn() {
  QDR_TRACE("QdrumtpcPnl::openColumn()");
  QdrumtccObject* row = currentRow();
  // A row already open in a designer is not opened a second time; ZemgObjectClosed makes it
  // available again.
  if (!row || container->isInUse(row)) return;
  row->initializeNotebookData();
  // Key membership is copied from the record each time, so the designer starts with the state the
  // column set holds now.
  if (Qdrumtdc* record = recordOf(row)) {
    row->set_ForeignKey(record->is_PartOfForeignKey());
    row->set_UniqueKey(record->is_PartOfUniqueKey());
    row->set_PrimaryKey(record->is_PartOfPrimaryKey());
  }
  QdrumcnwWin* designer = QdrumcnwWin::invoke(this, row);
  // The mark is set before the modal call, so it is in place while the designer is open.
  container->setInUse(row);
  designer->showModally();
}

void QdrumtpcPnl::deleteColumn() {
  QdrumtccObject* row = currentRow();
  if (!row) return;
  GvString name = nameOf(*row);
  // The row stays in the page's pool: the record still borrows its model column until the save.
  container->removeRow(row);
  // The name was copied before the row left the container. The other pages hear of the deletion
  // with 0 as second parameter, where a new column sends 1, and the record stays in the set until
  // the queued Remove runs.
  postCommand(QDRUMTPC_CNR_NEW_ITEM_SELECTED);
  sendToOwner(ZEMGEventId::zemgChangedColumn, gvParam(&name), 0);
  queue(ZEMGAction::Remove, name, "0", nullptr, {recordOf(row), nullptr});
}

void QdrumtpcPnl::moveUpColumn() {
  moveColumn(true);
}

void QdrumtpcPnl::moveDownColumn() {
  moveColumn(false);
}

void QdrumtpcPnl::moveColumn(bool up) {
  QdrumtccObject* row = currentRow();
  long position = positionOf(row);
  if (position == 0) return;
  // The limits are checked again here because the command acts on the cursored row, while the
  // buttons follow the first selected one. For a move down from position 2 of 4, the neighbour is
  // rowAt(2), the third row.
  if (up ? position == 1 : position >= container->rowCount()) return;
  // Positions from 1, rows from 0: the row above is at position - 2, the one below at position.
  auto* neighbour = dynamic_cast<QdrumtccObject*>(container->rowAt(up ? position - 2 : position));
  if (!neighbour) return;
  GvString movedName = nameOf(*row);
  GvString neighbourName = nameOf(*neighbour);
  // The mark is read before the row is taken out and set again once it is back, so a row open in a
  // designer stays marked.
  bool inUse = container->isInUse(row);
  container->removeRow(row);
  // Taking the row out leaves the indexes above it unchanged. From position 3 the row goes after
  // rowAt(0), which puts it ahead of its neighbour at index 1. From position 2 no row precedes the
  // neighbour, so null is passed.
  if (up)
    container->insertRowAfter(row, position >= 3 ? container->rowAt(position - 3) : nullptr);
  else
    container->insertRowAfter(row, neighbour);
  container->setInUse(row, inUse);
  container->select(row);
  postCommand(QDRUMTPC_CNR_NEW_ITEM_SELECTED);
  container->bringIntoView(row);
  // The records keep their positions for now; the queued action carries both names and both
  // records for the save.
  queue(up ? ZEMGAction::MoveUp : ZEMGAction::MoveDown, movedName, neighbourName, nullptr,
        {recordOf(row), recordOf(neighbour)});
}

bool QdrumtpcPnl::CmdCase_QDRUMTPC_CNR_NEW_ITEM_SELECTED(GvCommandEvent&) {
  setColumnButtons();
  return true;
}

void QdrumtpcPnl::setColumnButtons() {
  long rows = container->rowCount();
  if (rows >= 2) {
    // With several rows and none selected the buttons stay as they are. Otherwise the first row
    // cannot go up nor the last one down: with three rows, position 3 enables up and disables
    // down.
    long position = positionOf(dynamic_cast<QdrumtccObject*>(container->firstSelectedRow()));
    if (position == 0) return;
    createButton.enable();
    openButton.enable();
    deleteButton.enable();
    upButton.enable(position != 1);
    downButton.enable(position != rows);
    return;
  }
  createButton.enable();
  // With a single row there is nowhere to move it, and with none there is nothing to open or
  // delete.
  openButton.enable(rows == 1);
  deleteButton.enable(rows == 1);
  upButton.disable();
  downButton.disable();
}

// ---- the column designer's answers ----

bool QdrumtpcPnl::zemgChangedObject(GvEvent& event) {
  QDR_TRACE("QdrumtpcPnl::zemgChangedObject(GvEvent&)");
  auto* row = event.pointer1<QdrumtccObject>();
  if (!row) return true;
  // Being in the container tells an existing column from a new one. The first Apply for a new
  // column adds its row, so a second Apply in the same session arrives here as a change and does
  // not create the column twice.
  if (container->contains(row))
    existingColumnReturned(*row);
  else
    newColumnReturned(*row);
  return true;
}

void QdrumtpcPnl::existingColumnReturned(QdrumtccObject& row) {
  GvString name = nameOf(row);
  // Both flags are cleared once handled, so a later Apply of the same session reports nothing twice.
  Qdrumtdc* record = recordOf(&row);
  if (row.get_NameChanged()) {
    GvString oldName = row.get_OldName();
    // The record is out of the set while its name changes, and it goes back only if it was really
    // there.
    if (record && columnData.removeElement(record)) {
      record->set_Name(name);
      columnData.add(record);
    }
    sendToOwner(ZEMGEventId::zemgColumnNameChanged, gvParam(&oldName), gvParam(&name));
    row.set_NameChanged(0);
  }
  // The name event has gone out by now, so receivers can find the column under its new name when
  // they hear about the nulls.
  if (row.get_NullsChanged()) {
    sendToOwner(ZEMGEventId::zemgColumnNullsChanged, gvParam(&name), allowsNoNulls(row.get_Nulls()) ? 1 : 0);
    row.set_NullsChanged(0);
  }
  container->refreshRow(&row);
  if (record) copyRowInto(row, *record);
  // Each Apply queues its own Modify, under the name the column has now.
  queue(ZEMGAction::Modify, name, GvString(), &row, {record, nullptr});
}

void QdrumtpcPnl::newColumnReturned(QdrumtccObject& row) {
  GvString name = nameOf(row);
  container->addRow(&row);
  container->select(&row);
  container->bringIntoView(&row);
  postCommand(QDRUMTPC_CNR_NEW_ITEM_SELECTED);
  // The designer is still open on this row, so it is marked as openColumn would have marked it;
  // ZemgObjectClosed clears the mark.
  container->setInUse(&row);
  // If one of three loaded columns was deleted, the set still has three records, so the new one
  // gets position 4 although the container shows three rows.
  auto record = std::make_unique<Qdrumtdc>();
  record->set_Name(name);
  copyRowInto(row, *record);
  // One past the last record, not the row count: records of columns deleted since the last save are
  // still in the set and their removal renumbers the records after them, this one included.
  record->set_PositionInList(static_cast<int>(columnData.numberOfElements()) + 1);
  Qdrumtdc* added = record.get();
  recordOfRow[&row] = added;
  columnData.add(record.release());
  queue(ZEMGAction::Create, name, GvString(), &row, {added, nullptr});
  // The set goes out before the news of the column, so a page that reacts to the event already
  // finds the new record in it.
  sendColumnData();
  sendToOwner(ZEMGEventId::zemgChangedColumn, gvParam(&name), 1);
}

bool QdrumtpcPnl::ZemgObjectClosed(GvEvent& event) {
  container->clearInUse(event.pointer1<QdrumtccObject>());
  return true;
}

// ---- table definition ----

void QdrumtpcPnl::setButtons() {
  // Both are needed: a definition to open and its name in the entry.
  openDefinitionButton.enable(tableDefinition && !definitionEntry.text().isEmpty());
}

void QdrumtpcPnl::openTableDefinition() {
  if (!tableDefinition) return;
  // The indicator goes with its window once started.
  auto* indicator = new HVOpenProgressIndicator(GvWindow::desktopWindow());
  indicator->addObject(tableDefinition);
  indicator->start();
}

void QdrumtpcPnl::searchTableDefinition() {
  // The choice comes back through getRepSearchResults, which fills the entry and supplies the
  // table.
  popOrSearchData request;
  request.objectClass = "HalvernTRDTable";
  request.nameFormat = "%:%:%:%:%<%:%>";
  request.target = &definitionEntry;
  request.owner = this;
  request.flag = 0;
  request.versionContext = QdrumxUtil::sGetVersionContext(this);
  // The dialog keeps its own copy of the request and goes with its window.
  auto* dialog = new YvSearchRepositoryDialog(&request);
  dialog->show();
}

bool QdrumtpcPnl::getRepSearchResults(GvEvent& event) {
  QDR_TRACE("QdrumtpcPnl::getRepSearchResults(GvEvent&)");
  // The first object found is the one used. An empty answer, or an object that is not a repository
  // table, changes nothing.
  auto* chosen = event.pointer1<YvModelCollection>();
  auto* repositoryTable = chosen ? dynamic_cast<YvRTRDTable*>(chosen->first()) : nullptr;
  // A table the page already has keeps its own definition.
  if (!repositoryTable || table) return true;
  // The page needs a table to hold the chosen definition, so it makes one with placeholder names.
  // The unique_ptr keeps it until the definition is set, and release then gives up ownership.
  std::unique_ptr<ZEMTable> temporary(makeTemporaryTable());
  temporary->set_TableDefinition(ZEMTable(repositoryTable, 1).get_TableDefinition());
  // The table window takes the table over with the notebook's relay.
  table = temporary.release();
  tableDefinition = table->get_TableDefinition();
  sendToOwner(ZEMGEventId::zemgSetPDO, gvParam(table), 0);
  if (tableDefinition)
    definitionEntry.setText(ZEMYvUserObjectName(tableDefinition->getFullName()).get_FullName());
  searchButton.disable();
  return true;
}

ZEMTable* QdrumtpcPnl::makeTemporaryTable() const {
  // At 10:00:00 the table would be named Dummyt36000. Each name reads the clock for itself, so the
  // three numbers can differ when a second passes in between. The caller owns the table returned.
  ZEMTableUOName tableName("", "Dummyt" + secondsSinceMidnight(), "dummyvar", "dummyrev", "", "", "", "");
  ZEMRCollUOName collectionName("", "Dummyc" + secondsSinceMidnight(), "dummyvar", "dummyrev");
  ZEMRDBSystemUOName systemName("Dummys" + secondsSinceMidnight());
  ZEMAuthorizationID authorizationId = [&systemName, &collectionName] {
    ZEMRDBSystem system(systemName);
    return ZEMAuthorizationID(collectionName, system);
  }();
  return new ZEMTable(tableName, authorizationId);
}
