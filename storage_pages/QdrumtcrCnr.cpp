/*
 * Shows the partitions' limit values in a details view whose range columns come and go while it is
 * open. Three lists must stay in step: positions_ gives the slot numbers in range-column order,
 * infos_ ties each column name to its slot and view column, and rows_ owns the rows the view
 * points to. Range columns should be added before the rows, since addRangeObject() fills a new row
 * from infos_ as it stands at that moment.
 */
#include "qdrum/storage_pages/QdrumtcrCnr.h"

#include <algorithm>

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/storage_pages/resources/StoragePagesTexts.h"

namespace {

GvContainerColumn::Display slotOf(int position) {
  return [position](const GvRowItem& row) {
    const auto* rangeRow = dynamic_cast<const QdrumtcrObject*>(&row);
    return rangeRow ? rangeRow->get_Value(position) : GvString();
  };
}
}  // namespace

QdrumtcrCnr::QdrumtcrCnr(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* invoker,
                         void* data)
    : GvCnrCtl(containerId, parent, owner, rect, GvCnrCtl::defaultStyle, GvCnrCtl::Attribute::detailsView),
      invokerHandle(invoker ? invoker->handle() : 0),
      creationData(data) {
  QDR_TRACE("QdrumtcrCnr::QdrumtcrCnr(GvWindow*,GvWindow*,const GvRectangle&,GvWindow*,void*)");
  YvCnrHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  populate();
  setColumns();
  showView(GvCnrCtl::Attribute::detailsView);
}

QdrumtcrCnr::~QdrumtcrCnr() {
  QDR_TRACE("QdrumtcrCnr::~QdrumtcrCnr()");
  // The view lets go of the rows before the destruction of rows_ deletes them.
  removeAllRows();
}

void QdrumtcrCnr::populate() {}

void QdrumtcrCnr::setColumns() {
  auto number = std::make_unique<GvContainerColumn>(
      [](const GvRowItem& row) {
        const auto* rangeRow = dynamic_cast<const QdrumtcrObject*>(&row);
        return rangeRow ? rangeRow->numberText() : GvString();
      },
      GvResourceLibrary::text(StoragePagesTexts::partition));
  addColumn(std::move(number));
  setOption(GvCnrCtl::Option::headings, true);
}

QdrumtcrCnr& QdrumtcrCnr::showView(GvCnrCtl::Attribute view) {
  if (view == GvCnrCtl::Attribute::detailsView) GvCnrCtl::showView(view);
  return *this;
}

// Takes the lowest unused slot. With positions 1, 2, 3 and the second column removed, positions_
// holds 1, 3; the next column gets slot 2 and positions_ becomes 1, 3, 2. Slot order and column
// order can therefore differ.
int QdrumtcrCnr::freePosition() const {
  for (int position = 1; position <= maximumRangeColumns; ++position) {
    if (!positions_.contains(position)) return position;
  }
  return 0;
}

int QdrumtcrCnr::addRangeColumn(const GvString& name, ZEMColumn*) {
  QDR_TRACE("QdrumtcrCnr::addRangeColumn(GvString&,ZEMColumn*)");
  int position = freePosition();
  if (position == 0) return 0;
  positions_.addAsLast(position);
  GvContainerColumn* column = addColumn(std::make_unique<GvContainerColumn>(slotOf(position), name));
  infos_.add(std::make_unique<ZEMGPartitionContainerInfo>(name, position, column));
  return position;
}

void QdrumtcrCnr::removeRangeColumn(const GvString& name) {
  QDR_TRACE("QdrumtcrCnr::removeRangeColumn(GvString)");
  ZEMGPartitionContainerInfo* info = infos_.elementWithKey(name);
  // A name beyond the ninth range column has no info: nothing of it is in the container.
  if (!info) return;
  // Copied out, since the info is gone after removeElementWithKey() below.
  int position = info->get_PositionOfContainerColumn();
  positions_.removeAtPosition(positions_.positionOf(position));
  // The slot is emptied in each row, or a later column that reuses it would show the old values.
  for (const auto& row : rows_) row->get_Value(position) = GvString();
  removeColumn(info->get_ContainerColumn());
  infos_.removeElementWithKey(name);
  refresh();
}

void QdrumtcrCnr::replaceColumnName(const GvString& oldName, const GvString& newName) {
  for (GvContainerColumn* column : columns()) {
    if (column->headingText() == oldName) column->setHeadingText(newName);
  }
  ZEMGPartitionContainerInfo* info = infos_.elementWithKey(oldName);
  if (!info) return;
  // The name is the key of infos_, so a rename needs a new info; slot and view column are saved
  // first because the old info goes with the removal.
  int position = info->get_PositionOfContainerColumn();
  GvContainerColumn* column = info->get_ContainerColumn();
  infos_.removeElementWithKey(oldName);
  infos_.add(std::make_unique<ZEMGPartitionContainerInfo>(newName, position, column));
  refresh();
}

ZEMGPartitionContainerInfo* QdrumtcrCnr::get_Info(int position) const {
  ZEMGPartitionContainerInfo* found = nullptr;
  infos_.forEach([&](ZEMGPartitionContainerInfo* info) {
    if (!found && info->get_PositionOfContainerColumn() == position) found = info;
  });
  return found;
}

void QdrumtcrCnr::cleanUpLists() {
  QDR_TRACE("QdrumtcrCnr::cleanUpLists()");
  // The view columns go first, as their pointers are found through infos_.
  infos_.forEach([this](ZEMGPartitionContainerInfo* info) { removeColumn(info->get_ContainerColumn()); });
  positions_.removeAll();
  infos_.removeAll();
  removeRangeObjectsFrom(0);
}

void QdrumtcrCnr::addRangeObject(std::unique_ptr<QdrumtcrObject> row) {
  QDR_TRACE("QdrumtcrCnr::addRangeObject(QdrumtcrObject*)");
  // The values are filled in before the view gets the row, so it appears complete.
  row->init(&infos_);
  addRow(row.get());
  rows_.push_back(std::move(row));
}

void QdrumtcrCnr::removeRangeObjectsFrom(long position) {
  // A snapshot of the view's rows, so that removing rows does not shift the positions still to be
  // visited.
  std::vector<QdrumtcrObject*> shown = rangeObjects();
  for (std::size_t i = static_cast<std::size_t>(std::max(position, 0L)); i < shown.size(); ++i) {
    QdrumtcrObject* row = shown[i];
    removeRow(row);
    std::erase_if(rows_, [row](const auto& held) { return held.get() == row; });
  }
}

std::vector<QdrumtcrObject*> QdrumtcrCnr::rangeObjects() const {
  std::vector<QdrumtcrObject*> objects;
  for (GvRowItem* row : rows()) objects.push_back(static_cast<QdrumtcrObject*>(row));
  return objects;
}

std::unique_ptr<ZEMGOpenPartitionData> QdrumtcrCnr::handleOpenPartition(QdrumtcrObject* row) const {
  QDR_TRACE("QdrumtcrCnr::handleOpenPartition(QdrumtcrObject*)");
  auto record = std::make_unique<ZEMGOpenPartitionData>(row);
  // GvSequence counts from 1. The entries follow range-column order, not slot order, and
  // changeRangeObject() relies on that order to pair them again.
  for (std::size_t i = 1; i <= positions_.numberOfElements(); ++i) {
    int position = positions_.elementAtPosition(i);
    ZEMGPartitionContainerInfo* info = get_Info(position);
    record->addAsLast(info ? info->get_ColumnName() : GvString(), row->get_Value(position));
  }
  return record;
}

void QdrumtcrCnr::changeRangeObject(QdrumtcrObject* row, const ZEMGPartitionInfoList* values) {
  QDR_TRACE("QdrumtcrCnr::changeRangeObject(QdrumtcrObject*,ZEMGPartitionInfoList*)");
  if (!row || !values) return;
  // The shorter list sets the count: surplus values are dropped, and columns without a value keep
  // theirs. With positions 1, 3, 2 the second value goes to slot 3.
  std::size_t count = std::min(positions_.numberOfElements(), values->numberOfElements());
  for (std::size_t i = 1; i <= count; ++i)
    row->get_Value(positions_.elementAtPosition(i)) = values->elementAtPosition(i).limitValue;
  refreshRow(row);
}

bool QdrumtcrCnr::actionComplete(GvEvent& event) {
  if (auto* row = event.pointer2<QdrumtcrObject>()) {
    row->refresh();
    refreshRow(row);
  }
  return true;
}
