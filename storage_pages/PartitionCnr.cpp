/*
 * Shows partition rows in a details view and owns them in rows_. The base control is handed plain
 * pointers, so a row is entered in both places and must leave the control before rows_ deletes it.
 * A derived container declares its columns through addDetailColumns, and the page then adds and
 * removes rows.
 */
#include "qdrum/storage_pages/PartitionCnr.h"

#include <algorithm>

#include "qdrum/gavel/GvResourceLibrary.h"

namespace qdr {
namespace {
constexpr GvSize detailsViewSize{32, 32};
}  // namespace

PartitionCnr::PartitionCnr(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                           GvWindow* invoker, void* data)
    : GvCnrCtl(id, parent, owner, rect, GvCnrCtl::defaultStyle, GvCnrCtl::Attribute::detailsView),
      invokerHandle(invoker ? invoker->handle() : 0),
      creationData(data) {
  YvCnrHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  setOption(GvCnrCtl::Option::rowSeparators, true);
}

PartitionCnr::~PartitionCnr() {
  // rows_ is destroyed before the base control, so the control has to let go of its row pointers
  // here.
  removeAllRows();
}

// Only the details view is honoured; a request for another view changes nothing.
PartitionCnr& PartitionCnr::showView(GvCnrCtl::Attribute view) {
  suspendUpdates();
  if (view == GvCnrCtl::Attribute::detailsView) {
    setViewSize(detailsViewSize);
    GvCnrCtl::showView(view);
  }
  resumeUpdates();
  return *this;
}

void PartitionCnr::addDetailColumns(std::initializer_list<ColumnSpec> columns) {
  const GvContainerColumn* previous = nullptr;
  for (const ColumnSpec& spec : columns) {
    // The column's lambda outlives the initializer list, so it captures its own copy of the
    // function.
    auto shows = spec.shows;
    auto column = std::make_unique<GvContainerColumn>(
        [shows](const GvRowItem& row) {
          const auto* partitionRow = dynamic_cast<const PartitionRow*>(&row);
          return partitionRow ? shows(*partitionRow) : GvString();
        },
        GvResourceLibrary::text(spec.heading));
    previous = addColumnAfter(std::move(column), previous);
  }
  setViewSize(detailsViewSize);
  setOption(GvCnrCtl::Option::headings, true);
}

void PartitionCnr::addPartitionRow(std::unique_ptr<PartitionRow> row) {
  addRow(row.get());
  rows_.push_back(std::move(row));
}

PartitionRow* PartitionCnr::partitionRow(long position) const {
  // The unchecked cast relies on rows entering through addPartitionRow; a null row stays null.
  return static_cast<PartitionRow*>(rowAt(position));
}

PartitionRow* PartitionCnr::cursoredPartitionRow() const {
  return static_cast<PartitionRow*>(cursoredRow());
}

std::vector<PartitionRow*> PartitionCnr::partitionRows() const {
  std::vector<PartitionRow*> shown;
  for (GvRowItem* row : rows()) shown.push_back(static_cast<PartitionRow*>(row));
  return shown;
}

void PartitionCnr::removePartitionRowAt(long position) {
  PartitionRow* row = partitionRow(position);
  if (!row) return;
  removeRow(row);
  std::erase_if(rows_, [row](const auto& held) { return held.get() == row; });
}

void PartitionCnr::removePartitionRowsFrom(long position) {
  // A negative position is raised to 0 and so empties the container. Rows go from the end: with 5
  // rows and position 3, positions 4 and then 3 are removed.
  position = std::max(position, 0L);
  while (rowCount() > position) removePartitionRowAt(rowCount() - 1);
}

bool PartitionCnr::actionComplete(GvEvent& event) {
  auto* row = event.pointer2<PartitionRow>();
  if (!row) return true;
  row->refresh(nullptr, false);
  row->getData();
  refreshRow(row, false);
  return true;
}
}  // namespace qdr
