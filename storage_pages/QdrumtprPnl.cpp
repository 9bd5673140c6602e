/*
 * Edits how a table is partitioned: which columns form the limit keys and how many partitions
 * there are, shown as one container row per partition. The names in the two-list and the range
 * columns of the container describe the same choice, so the methods that change one change the
 * other too. zemgInit builds the rows from the table's partitions or from a partitioned index, the
 * commands change rows and columns on the page, and zemgSave carries them into the model. The
 * column names come from columnData, so zemgSetColumnData has to arrive before zemgInit. The
 * notebook is told of new counts and new partitions by event.
 */
#include "qdrum/storage_pages/QdrumtprPnl.h"

#include "qdrum/detail_windows/QdrumtxeWin.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMIndex.h"
#include "qdrum/model/ZEMKeyRange.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/storage_pages/QdrumicrObject.h"
#include "qdrum/storage_pages/QdrumtcrCnr.h"
#include "qdrum/storage_pages/resources/StoragePagesTexts.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/ZEMGColumnData.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
// A fixed text of the page, not a resource.
constexpr const char* acceptText = "Accept";
}  // namespace

QdrumtprPnl* QdrumtprPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtprPnl>(notebook, handle, data);
}

// `data` must be the ZEMTable itself, as the cast checks nothing; the container receives the same
// pointer. The invoker is kept as a handle and not as a pointer, so that sendToNotebook can find
// out at each send whether the window still exists.
QdrumtprPnl::QdrumtprPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      invokerHandle(invoker ? invoker->handle() : 0),
      table(static_cast<ZEMTable*>(data)),
      numberSet(QDRUMTPR_SET_NUMBER, this, this),
      columnsLabel(QDRUMTPR_TEXT_COLUMNS, this, this),
      twoList(twoListId, this, this, "Available", "Selected"),
      partitionsLabel(QDRUMTPR_TEXT_PARTITIONS, this, this),
      container(std::make_unique<QdrumtcrCnr>(this, this, GvRectangle(), this, data)),
      numberLabel(QDRUMTPR_TEXT_NUMBER, &numberSet, this),
      numberSpin(QDRUMTPR_SPIN_NUMBER, &numberSet, this),
      acceptButton(QDRUMTPR_PUSH_ACCEPT, &numberSet, this),
      openButton(QDRUMTPR_PUSH_MODIFY, this, this) {
  QDR_TRACE("QdrumtprPnl::QdrumtprPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  // The controls are set up before the handlers are attached, so nothing raised by the setup
  // reaches this page's event methods.
  setupControls();
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
  // The add and remove buttons belong to the two-list and the Accept button is a child of
  // numberSet, so command handling is attached to these two as well as to the page.
  GvCommandHandler::handleEventsFor(&twoList);
  GvCommandHandler::handleEventsFor(&numberSet);
  GvSelectHandler::handleEventsFor(&twoList);
  GvSelectHandler::handleEventsFor(container.get());
  GvSelectHandler::handleEventsFor(this);
}

QdrumtprPnl::~QdrumtprPnl() {
  QDR_TRACE("QdrumtprPnl::~QdrumtprPnl()");
  // Done in the destructor body, which runs before any member is destroyed, so the container goes
  // while the lists, labels and buttons still exist.
  container.reset();
}

void QdrumtprPnl::setupControls() {
  numberLabel.setText(GvResourceLibrary::text(StoragePagesTexts::partitionCount));
  columnsLabel.setText(GvResourceLibrary::text(StoragePagesTexts::partitioningColumns));
  partitionsLabel.setText(GvResourceLibrary::text(StoragePagesTexts::limitKeys));
  openButton.setText(GvResourceLibrary::text(DesignerTexts::open));
  acceptButton.setText(acceptText);
  numberSpin.setLimit(2);
  // The lower bound of 1 means that acceptRanges is not asked for an empty container.
  numberSpin.setRange(1, highestPartitionCount);
  numberSet.setSpacing({0, 0});
  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&columnsLabel, 2, 2, 3, 1);
  addToCell(&twoList, 2, 4, 3, 1);
  addToCell(&numberSet, 2, 8, 3, 1);
  addToCell(&partitionsLabel, 2, 10, 3, 1);
  addToCell(container.get(), 2, 11, 1, 3);
  addToCell(&openButton, 4, 12, 1, 1);
  GvSize cell = defaultCell();
  setColumnWidth(2, cell.width, true);
  setColumnWidth(5, cell.width, false);
  // The container spans rows 11 to 13 and the Open button stands beside it in row 12. Rows 11 and
  // 13 get equal settings, so the button stays level with the container's middle.
  setRowHeight(11, cell.height, true);
  setRowHeight(13, cell.height, true);
}

int QdrumtprPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

// Looks the window up anew for each event. When the handle no longer leads to a window, the event
// is dropped and the caller is not told.
void QdrumtprPnl::sendToNotebook(unsigned long eventId, GvParam p1, GvParam p2) {
  if (GvWindow* notebook = GvWindow::windowWithHandle(invokerHandle)) notebook->sendEvent(eventId, p1, p2);
}

bool QdrumtprPnl::hasModelTable() const {
  return table && !table->isNull();
}

// The result is null when no column data has arrived, when the name is unknown or when its record
// has no column. Callers pass that null on to the container unchecked.
ZEMColumn* QdrumtprPnl::modelColumnOf(const GvString& name) const {
  Qdrumtdc* record = columnData ? columnData->elementWithKey(name) : nullptr;
  return record ? record->get_Column() : nullptr;
}

// Gives the caller its own copy of the partition at a position counted from 1. Null means no
// table, a number below 1 or a position past the end; callers take it to mean that the table does
// not have this partition yet.
std::unique_ptr<ZEMTablePartition> QdrumtprPnl::tryToGetTablePartition(int number) const {
  if (!hasModelTable() || number < 1) return nullptr;
  auto partition = std::make_unique<ZEMTablePartition>();
  ZEMPDOList<ZEMTablePartition> partitions = table->get_Partitions();
  // The check for numbers below 1 has to come first, because a negative number cast to size_t
  // would turn into a huge position.
  if (!partitions.atIndex(static_cast<std::size_t>(number), *partition)) return nullptr;
  return partition;
}

// ---- commands ----

bool QdrumtprPnl::command(GvCommandEvent& event) {
  // After adding or removing a column, setControls is sent because the number of selected columns
  // may have moved between none and one, which decides what is enabled. Unknown commands return
  // false and are left to others.
  switch (event.commandId()) {
    case QDRUMTPR_PUSH_MODIFY:
      openPartition();
      return true;
    case QDRUMTPR_PUSH_ACCEPT:
      acceptRanges();
      return true;
    case ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON:
      addRangeColumn();
      sendEvent(KStandardEventId::setControls, 0, 0);
      return true;
    case ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON:
      removeRangeColumn();
      sendEvent(KStandardEventId::setControls, 0, 0);
      return true;
    default:
      return false;
  }
}

// Translates Enter in a control into the matching button: the available list adds, the selected
// list removes, and anything else, such as the container, opens the partition. The command is
// posted, so it runs after this event has been dealt with, not inside it.
bool QdrumtprPnl::enter(GvControlEvent& event) {
  unsigned long command = QDRUMTPR_PUSH_MODIFY;
  if (event.controlId() == ZEMGAddRemoveControl::availableListId)
    command = ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON;
  else if (event.controlId() == ZEMGAddRemoveControl::selectedListId)
    command = ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON;
  postEvent(GvEventId::command, static_cast<GvParam>(command),
            static_cast<GvParam>(GvCommandEvent::Source::other));
  return true;
}

bool QdrumtprPnl::selected(GvControlEvent&) {
  return false;
}

void QdrumtprPnl::addRangeColumn() {
  QDR_TRACE("QdrumtprPnl::addRangeColumn()");
  GvString name = twoList.get_AvailableItem();
  if (name.isEmpty()) return;
  // The container goes first and the name moves only if it reports at least 1. A column that the
  // container did not take thus stays available and the two do not drift apart.
  if (container->addRangeColumn(name, modelColumnOf(name)) >= 1) twoList.moveToSelected(name);
}

void QdrumtprPnl::removeRangeColumn() {
  QDR_TRACE("QdrumtprPnl::removeRangeColumn()");
  GvString name = twoList.get_SelectedItem();
  if (name.isEmpty()) return;
  container->removeRangeColumn(name);
  twoList.moveToAvailable(name);
}

void QdrumtprPnl::openPartition() {
  QDR_TRACE("QdrumtprPnl::openPartition()");
  // The cast holds because the rows this page adds are QdrumtcrObject or QdrumicrObject ones.
  // Another kind of row in the container would break it.
  auto* row = static_cast<QdrumtcrObject*>(container->cursoredRow());
  if (!row) return;
  // The record lives while the modal window does; the edited values come back with zemgChangedObject.
  std::unique_ptr<ZEMGOpenPartitionData> record = container->handleOpenPartition(row);
  record->setPartitionNumber(row->numberText().asInt());
  QdrumtxeWin::invoke(this, record.get())->showModally();
}

// Brings the number of rows to the number in the spin button. With 3 rows and 5 wanted, rows 4 and
// 5 are added; with 5 rows and 2 wanted, the loop does not run and removeRangeObjectsFrom gets 2.
// The model stays as it is until zemgSave.
void QdrumtprPnl::acceptRanges() {
  QDR_TRACE("QdrumtprPnl::acceptRanges()");
  long wanted = numberSpin.value();
  sendToNotebook(ZEMGEventId::zemgSetPartition, static_cast<GvParam>(wanted), 0);
  long rows = container->rowCount();
  for (long number = rows + 1; number <= wanted; ++number) {
    // A number the table already has a partition for gets a copy of it, so rows removed and then
    // added again before saving show the stored values. Otherwise the row starts without a
    // partition and zemgSave supplies one.
    container->addRangeObject(std::make_unique<QdrumtcrObject>(
        tryToGetTablePartition(static_cast<int>(number)), static_cast<int>(number)));
  }
  if (rows > wanted) container->removeRangeObjectsFrom(wanted);
}

// ---- standard events ----

bool QdrumtprPnl::setControls(GvEvent&) {
  // Partitions need at least one limit key column, so without a selected column the count, the
  // container and both buttons are disabled. The control id in the event is ignored.
  bool ranges = twoList.totalSelectedItems() >= 1;
  for (GvWindow* control : std::initializer_list<GvWindow*>{&numberLabel, &numberSpin, &acceptButton,
                                                            &openButton, container.get()})
    control->enable(ranges);
  return false;
}

bool QdrumtprPnl::queryControls(GvEvent&) {
  return true;
}

bool QdrumtprPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

bool QdrumtprPnl::validateControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

// ---- loading ----

bool QdrumtprPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtprPnl::zemgInit(GvEvent&)");
  // The page can be initialised more than once, so both sides are emptied first; otherwise names
  // and rows would pile up.
  twoList.cleanUpListBoxes();
  container->cleanUpLists();
  if (!hasModelTable()) {
    container->addRangeObject(std::make_unique<QdrumtcrObject>(nullptr, 1));
    container->refresh();
    // The count shown is the one row's, also after Delete took a partitioned table away.
    numberSpin.setValue(1);
    sendToNotebook(ZEMGEventId::zemgSetPartition, 1, 0);
    sendEvent(KStandardEventId::setControls, 0, 0);
    return true;
  }
  // Every column starts in the available list, and those that turn out to be range columns are
  // moved from there afterwards. Without column data the list stays empty.
  auto records = static_cast<int>(columnData ? columnData->numberOfElements() : 0);
  for (int position = 1; position <= records; ++position) {
    if (Qdrumtdc* record = columnData->elementAtPosition(position))
      twoList.addItemToChoose(record->get_Name());
  }
  ZEMPDOList<ZEMTablePartition> partitions = table->get_Partitions();
  // The range columns are read from the first partition alone, which stands for the others.
  if (ZEMTablePartition* first = partitions.first()) {
    ZEMPDOList<ZEMKeyRange> ranges = first->get_Ranges();
    if (ranges.isEmpty()) {
      // The index copy is a temporary that lives until the end of this statement, hence throughout
      // the call. The pointer is null when no index is partitioned, and the callee accepts that.
      populateFromPartitionedIndex(lookForPartitionedIndex().get());
    } else {
      for (ZEMKeyRange* range = ranges.first(); range; range = ranges.next()) {
        GvString name = range->get_Column().get_SQLIdentifier();
        twoList.moveToSelected(name);
        container->addRangeColumn(name, modelColumnOf(name));
      }
    }
  }
  // Rows are present at this point only if a partitioned index supplied them. Filling them in
  // again from the partitions would double them.
  if (container->rowCount() == 0) {
    for (ZEMTablePartition* partition = partitions.first(); partition; partition = partitions.next()) {
      // Each row owns a copy of its partition. The row number is worked out before the row is
      // added, so the first gets 0 + 1 = 1.
      container->addRangeObject(std::make_unique<QdrumtcrObject>(
          std::make_unique<ZEMTablePartition>(*partition), static_cast<int>(container->rowCount() + 1)));
    }
  }
  container->refresh();
  numberSpin.setValue(container->rowCount());
  sendEvent(KStandardEventId::setControls, 0, 0);
  return true;
}

// Takes the first index with more than one part. It returns a copy because the list, and the
// elements its pointers lead to, end with this method.
std::unique_ptr<ZEMIndex> QdrumtprPnl::lookForPartitionedIndex() const {
  if (!hasModelTable()) return nullptr;
  ZEMPDOList<ZEMIndex> indexes = table->get_ListOfIndexes();
  for (ZEMIndex* index = indexes.first(); index; index = indexes.next()) {
    if (index->get_NUMPARTS() > 1) return std::make_unique<ZEMIndex>(*index);
  }
  return nullptr;
}

// Makes the index's columns the range columns and adds one row per index part, holding that part's
// values. Table partitions are paired with the rows by position: with 4 parts and 2 partitions,
// rows 1 and 2 get copies and rows 3 and 4 have none until zemgSave.
void QdrumtprPnl::populateFromPartitionedIndex(ZEMIndex* index) {
  QDR_TRACE("QdrumtprPnl::populateFromPartitionedIndex(ZEMIndex*)");
  if (!index || index->isNull()) return;
  ZEMPDOList<ZEMColumn> columns = index->get_ListOfColumns();
  for (ZEMColumn* column = columns.first(); column; column = columns.next()) {
    GvString name = column->get_SQLIdentifier();
    container->addRangeColumn(name, modelColumnOf(name));
    twoList.moveToSelected(name);
  }
  ZEMPDOList<ZEMTablePartition> partitions = table->get_Partitions();
  ZEMTablePartition* partition = partitions.first();
  for (int number = 1; number <= index->get_NUMPARTS(); ++number) {
    auto row = std::make_unique<QdrumicrObject>(index->get_Values(number), number);
    if (partition) {
      row->setPartition(std::make_unique<ZEMTablePartition>(*partition));
      partition = partitions.next();
    }
    container->addRangeObject(std::move(row));
  }
  container->refresh();
  // The second parameter tells the notebook that the rows came from an index; the other places
  // that send this event pass 0.
  sendToNotebook(ZEMGEventId::zemgSetPartition, static_cast<GvParam>(container->rowCount()),
                 rowsFromPartitionedIndex);
}

// ---- saving ----

bool QdrumtprPnl::zemgSave(GvEvent&) {
  // Works through the rows in order, gives a partition to those without one and saves each, then
  // deletes the partitions beyond the last row. Row i stands for partition i + 1.
  QDR_TRACE("QdrumtprPnl::zemgSave(GvEvent&)");
  if (!hasModelTable()) return true;
  std::vector<QdrumtcrObject*> rows = container->rangeObjects();
  // Read before the loop, because announcing new partitions to the notebook may change the table's
  // count, and the surplus is measured against the count before saving.
  short stored = table->get_NoOfPartitions();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QdrumtcrObject* row = rows[i];
    auto number = static_cast<int>(i + 1);
    if (!row->partition()) {
      // The stored partition at this position is preferred. A new one is made only when the table
      // has none there, so an existing partition is not created twice.
      std::unique_ptr<ZEMTablePartition> partition = tryToGetTablePartition(number);
      if (!partition) {
        partition = std::make_unique<ZEMTablePartition>(table);
        partition->set_PartitionNumber(number);
      }
      row->setPartition(std::move(partition));
      // The pointer is taken from the row, since the local one is empty after the move. The event
      // carries the position counted from 0, unlike the partition number.
      sendToNotebook(ZEMGEventId::zemgAddPartition, static_cast<GvParam>(i), gvParam(row->partition()));
    }
    row->save(&container->rangePositions(), container.get(), columnData);
  }
  ZEMPDOList<ZEMTablePartition> partitions = table->get_Partitions();
  // With 5 stored and 3 rows the surplus is 2 and the last two partitions go; with 3 stored and 5
  // rows it is -2 and the loop does not run.
  for (long surplus = stored - static_cast<long>(rows.size()); surplus > 0; --surplus) {
    ZEMTablePartition* last = partitions.last();
    if (!last) break;
    // The list is a copy of the table's partitions: one taken out of it stays in the table until it
    // leaves the model.
    last->deleteFromModel();
    // Shortens the copy so that last() gives the next partition to delete on the following pass.
    // It comes after deleteFromModel because `last` points at the element being removed.
    partitions.removeElement(*last);
  }
  return true;
}

// ---- events of the other pages ----

bool QdrumtprPnl::zemgSetPDO(GvEvent& event) {
  table = event.pointer1<ZEMTable>();
  return true;
}

bool QdrumtprPnl::zemgSetColumnData(GvEvent& event) {
  columnData = event.pointer1<ZEMGColumnData>();
  return true;
}

// Takes over the values edited in the partition window. The record's row is compared by address
// and not read, so the comparison also works for a row that has been removed in the meantime.
bool QdrumtprPnl::zemgChangedObject(GvEvent& event) {
  auto* record = event.pointer1<ZEMGOpenPartitionData>();
  if (!record) return true;
  // A record of a row this page no longer shows has nowhere to go.
  for (QdrumtcrObject* row : container->rangeObjects()) {
    if (row == record->row()) container->changeRangeObject(row, record);
  }
  return true;
}

bool QdrumtprPnl::zemgColumnNameChanged(GvEvent& event) {
  const auto* oldName = event.pointer1<GvString>();
  const auto* newName = event.pointer2<GvString>();
  if (!oldName || !newName) return true;
  // Both sides look columns up by name, so both have to be renamed; otherwise a later removal
  // would miss the column in one of them.
  container->replaceColumnName(*oldName, *newName);
  twoList.replaceEntry(*oldName, *newName);
  return true;
}

bool QdrumtprPnl::zemgChangedColumn(GvEvent& event) {
  const auto* name = event.pointer1<GvString>();
  if (!name) return true;
  // The low byte of the second parameter picks the case: nonzero offers the column as available,
  // zero withdraws it. Higher bits are ignored, so 0x100 counts as zero.
  if ((event.parameter2() & 0xFF) != 0) {
    twoList.addItemToChoose(*name);
    return true;
  }
  // The selection is read before the name leaves the lists, since afterwards there would be no
  // telling whether the container has a range column to drop.
  GvSequence<GvString> selected = twoList.get_SelectedItems();
  if (selected.contains(*name)) container->removeRangeColumn(*name);
  twoList.removeItem(*name);
  return true;
}

bool QdrumtprPnl::zemgSetAdviserData(GvEvent&) {
  return true;
}
