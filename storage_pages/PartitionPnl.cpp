/*
 * Keeps a container row for each partition and answers the notebook events that build, resize or
 * save those rows. zemgInit fills the container from the table's partition list, zemgSetPartition
 * and zemgChangedRange adjust it in between, and zemgSave writes the rows back. Subclasses supply
 * the row type, the detail window and the values kept on the table itself. keepRows carries a
 * signal from zemgSetPartition to the next zemgInit.
 */
#include "qdrum/storage_pages/PartitionPnl.h"

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/storage_pages/QdrumtprPnl.h"
#include "qdrum/storage_pages/resources/StoragePagesTexts.h"
#include "qdrum/table_designer/shared/PageCheck.h"

namespace qdr {
namespace {
constexpr GvSize containerMinimum{200, 100};
}  // namespace

// makeContainer runs before buttonSet and detailsButton are constructed, so it may use the page as
// a window but must not touch those two members.
PartitionPnl::PartitionPnl(unsigned long id, GvWindow* parent, GvWindow* owner, GvWindow* invoker,
                           ZEMTable* table, ContainerMaker makeContainer)
    : YvMultiCellCanvas(id, parent, owner),
      invokerHandle(invoker ? invoker->handle() : 0),
      table_(table),
      container_(makeContainer(this, table)),
      buttonSet(QDRUM_SET_BUTTONS, this, this),
      detailsButton(QDRUM_PUSH_DETAILS, &buttonSet, this) {
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
  GvSelectHandler::handleEventsFor(container_.get());
  GvSelectHandler::handleEventsFor(this);
}

// Without the explicit reset, the reverse order of declaration would destroy both button members
// before the container.
PartitionPnl::~PartitionPnl() {
  // The container goes first, with its rows.
  container_.reset();
}

// With containerRow 3, the container stands in row 3 and the buttons in row 5, while rows 2, 3 and
// 6 get explicit heights. A row above the container is therefore required.
void PartitionPnl::placeControls(unsigned long containerRow) {
  detailsButton.setText(GvResourceLibrary::text(StoragePagesTexts::details));
  container_->setMinimumSize(containerMinimum);
  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(container_.get(), 2, containerRow, 3);
  addToCell(&buttonSet, 3, containerRow + 2);
  GvSize cell = defaultCell();
  setColumnWidth(1, 2 * cell.width, false);
  setColumnWidth(2, cell.width, true);
  setColumnWidth(4, cell.width, true);
  setColumnWidth(5, 2 * cell.width, false);
  setRowHeight(containerRow - 1, 2 * cell.height, false);
  setRowHeight(containerRow, cell.height, true);
  setRowHeight(containerRow + 3, 2 * cell.height, false);
}

int PartitionPnl::accept() {
  return PageCheck::acceptPage(*this);
}

bool PartitionPnl::hasModelTable() const {
  return table_ && !table_->isNull();
}

std::unique_ptr<ZEMTablePartition> PartitionPnl::tryToGetTablePartition(int number) const {
  // Numbers below 1 are turned away before the cast, which would make a negative number a huge
  // index.
  if (!hasModelTable() || number < 1) return nullptr;
  auto partition = std::make_unique<ZEMTablePartition>();
  ZEMPDOList<ZEMTablePartition> partitions = table_->get_Partitions();
  if (!partitions.atIndex(static_cast<std::size_t>(number), *partition)) return nullptr;
  return partition;
}

// The partition may be null, as when zemgSetPartition asks for more rows than the table has
// partitions; the row still gets its number. getData comes last so that it finds both in place.
void PartitionPnl::addRowFor(int number, std::unique_ptr<ZEMTablePartition> partition) {
  std::unique_ptr<PartitionRow> row = makeRow();
  row->setPartition(std::move(partition));
  row->setPartitionNumber(number);
  row->getData();
  container_->addPartitionRow(std::move(row));
}

// ---- designer events ----

bool PartitionPnl::zemgInit(GvEvent&) {
  QDR_TRACE("qdr::PartitionPnl::zemgInit(GvEvent&)");
  if (hasModelTable()) {
    if (!keepRows) container_->removePartitionRowsFrom(0);
    // Read even when the rows are kept, since keepRows concerns the container alone.
    loadTableValues();
    ZEMPDOList<ZEMTablePartition> partitions = table_->get_Partitions();
    if (!keepRows && !partitions.isEmpty()) {
      auto count = static_cast<int>(partitions.noOfElements());
      for (int number = 1; number <= count; ++number) {
        auto partition = std::make_unique<ZEMTablePartition>();
        if (partitions.atIndex(static_cast<std::size_t>(number), *partition))
          addRowFor(number, std::move(partition));
      }
      container_->refresh();
    }
  }
  // Cleared even when the table has no model object, so the signal lasts for one init at most.
  keepRows = 0;
  return true;
}

bool PartitionPnl::zemgSetPDO(GvEvent& event) {
  // Only the pointer changes; the rows still show the former table's partitions until the next
  // zemgInit.
  table_ = event.pointer1<ZEMTable>();
  return true;
}

bool PartitionPnl::zemgSave(GvEvent&) {
  QDR_TRACE("qdr::PartitionPnl::zemgSave(GvEvent&)");
  saveTableValues();
  for (PartitionRow* row : container_->partitionRows()) {
    // Rows without a record have nothing to write into and are passed over.
    if (row->hasRecord()) row->writeRecord();
  }
  return true;
}

bool PartitionPnl::zemgSetPartition(GvEvent& event) {
  QDR_TRACE("qdr::PartitionPnl::zemgSetPartition(GvEvent&)");
  // Set here but not cleared by a later event with another parameter 2; only zemgInit clears it.
  if (event.parameter2() == QdrumtprPnl::rowsFromPartitionedIndex) keepRows = 1;
  // Parameter 1 is the wanted number of rows, not a position. Going from 2 rows to 5 adds
  // partitions 3, 4 and 5; going from 5 to 3 removes positions 3 and 4, the last two rows. An
  // equal count changes nothing.
  auto wanted = static_cast<long>(event.parameter1());
  long rows = container_->rowCount();
  if (rows < wanted) {
    for (long number = rows + 1; number <= wanted; ++number)
      addRowFor(static_cast<int>(number), tryToGetTablePartition(static_cast<int>(number)));
    container_->refresh();
  } else if (rows > wanted) {
    container_->removePartitionRowsFrom(wanted);
  }
  return true;
}

bool PartitionPnl::zemgAddPartition(GvEvent& event) {
  // Here parameter 1 is a 0-based row position, unlike the count in zemgSetPartition.
  PartitionRow* row = container_->partitionRow(static_cast<long>(event.parameter1()));
  auto* partition = event.pointer2<ZEMTablePartition>();
  // An event that names no row, or brings no partition, has nothing to give.
  if (!row || !partition) return true;
  // The row owns its handle, so it gets a copy and the sender's object stays the sender's.
  row->setPartition(std::make_unique<ZEMTablePartition>(*partition));
  row->takeRecordOfPartition();
  return true;
}

bool PartitionPnl::zemgChangedRange(GvEvent& event) {
  // Parameter 1 gives the direction and decides how parameter 2 is read: for -1 it is the 0-based
  // position to remove, for 1 the partition number of the new row. That row gets no partition yet;
  // zemgAddPartition can supply one later. Other directions are ignored.
  if (event.parameter1() == -1) {
    container_->removePartitionRowAt(static_cast<long>(event.parameter2()));
  } else if (event.parameter1() == 1) {
    std::unique_ptr<PartitionRow> row = makeRow();
    row->setPartitionNumber(static_cast<int>(event.parameter2()));
    container_->addPartitionRow(std::move(row));
  }
  return true;
}

bool PartitionPnl::zemgChangedObject(GvEvent& event) {
  auto* row = event.pointer1<PartitionRow>();
  // A row that this container does not hold is left alone.
  if (!row || !container_->contains(row)) return true;
  row->setData();
  container_->refresh();
  return true;
}

bool PartitionPnl::zemgSetAdviserData(GvEvent&) {
  return true;
}

// ---- standard events ----

bool PartitionPnl::setControls(GvEvent&) {
  return false;
}

bool PartitionPnl::queryControls(GvEvent&) {
  return true;
}

bool PartitionPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

bool PartitionPnl::validateControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

// ---- the person's commands ----

bool PartitionPnl::command(GvCommandEvent& event) {
  if (event.commandId() != QDRUM_PUSH_DETAILS) return false;
  // Without a cursored row the command still counts as handled, but no window opens.
  if (PartitionRow* row = container_->cursoredPartitionRow()) openDetails(*row);
  return true;
}

bool PartitionPnl::enter(GvControlEvent&) {
  // Enter posts the button's own command, so both ways of opening the details run through
  // command().
  postEvent(GvEventId::command, static_cast<GvParam>(QDRUM_PUSH_DETAILS),
            static_cast<GvParam>(GvCommandEvent::Source::other));
  return true;
}
}  // namespace qdr
