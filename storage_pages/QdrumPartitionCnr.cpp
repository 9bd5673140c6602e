/*
 * Keeps the rows of a details view that shows one partition per row. Each row is held twice: the
 * view has a plain pointer to it for display, and rows_ owns the object, so adding and removing
 * must change both. Positions are 0-based and refer to the view, not to rows_.
 */
#include "qdrum/storage_pages/QdrumPartitionCnr.h"

#include <algorithm>

#include "qdrum/gavel/GvResourceLibrary.h"

namespace {
constexpr GvSize detailsViewSize{32, 32};
}  // namespace

QdrumPartitionCnr::QdrumPartitionCnr(unsigned long id, GvWindow* parent, GvWindow* owner,
                                     const GvRectangle& rect, GvWindow* invoker, void* data)
    : GvCnrCtl(id, parent, owner, rect, GvCnrCtl::defaultStyle, GvCnrCtl::Attribute::detailsView),
      invokerHandle(invoker ? invoker->handle() : 0),
      creationData(data) {
  YvCnrHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  setOption(GvCnrCtl::Option::rowSeparators, true);
}

QdrumPartitionCnr::~QdrumPartitionCnr() {
  // The view must drop its pointers while rows_ still owns the objects; members are destroyed
  // after this body.
  removeAllRows();
}

QdrumPartitionCnr& QdrumPartitionCnr::showView(GvCnrCtl::Attribute view) {
  suspendUpdates();
  if (view == GvCnrCtl::Attribute::detailsView) {
    setViewSize(detailsViewSize);
    GvCnrCtl::showView(view);
  }
  resumeUpdates();
  return *this;
}

void QdrumPartitionCnr::addDetailColumns(std::initializer_list<ColumnSpec> columns) {
  const GvContainerColumn* previous = nullptr;
  for (const ColumnSpec& spec : columns) {
    // A copy for the lambda, which outlives this call; the list's elements do not.
    auto shows = spec.shows;
    auto column = std::make_unique<GvContainerColumn>(
        [shows](const GvRowItem& row) {
          const auto* partitionRow = dynamic_cast<const QdrumPartitionRow*>(&row);
          return partitionRow ? shows(*partitionRow) : GvString();
        },
        GvResourceLibrary::text(spec.heading));
    previous = addColumnAfter(std::move(column), previous);
  }
  setViewSize(detailsViewSize);
  setOption(GvCnrCtl::Option::headings, true);
}

void QdrumPartitionCnr::addPartitionRow(std::unique_ptr<QdrumPartitionRow> row) {
  // The pointer is passed on before the move, as row is null afterwards.
  addRow(row.get());
  rows_.push_back(std::move(row));
}

QdrumPartitionRow* QdrumPartitionCnr::partitionRow(long position) const {
  // The cast is unchecked, so the view may hold QdrumPartitionRow objects only.
  return static_cast<QdrumPartitionRow*>(rowAt(position));
}

QdrumPartitionRow* QdrumPartitionCnr::cursoredPartitionRow() const {
  return static_cast<QdrumPartitionRow*>(cursoredRow());
}

std::vector<QdrumPartitionRow*> QdrumPartitionCnr::partitionRows() const {
  std::vector<QdrumPartitionRow*> shown;
  for (GvRowItem* row : rows()) shown.push_back(static_cast<QdrumPartitionRow*>(row));
  return shown;
}

void QdrumPartitionCnr::removePartitionRowAt(long position) {
  QdrumPartitionRow* row = partitionRow(position);
  if (!row) return;
  // Out of the view first, because erasing from rows_ deletes the object.
  removeRow(row);
  std::erase_if(rows_, [row](const auto& held) { return held.get() == row; });
}

void QdrumPartitionCnr::removePartitionRowsFrom(long position) {
  // With five rows and position 2, rows 4, 3 and 2 go in that order; a position at or past the
  // count removes nothing, a negative one everything.
  position = std::max(position, 0L);
  while (rowCount() > position) removePartitionRowAt(rowCount() - 1);
}

bool QdrumPartitionCnr::actionComplete(GvEvent& event) {
  auto* row = event.pointer2<QdrumPartitionRow>();
  if (!row) return true;
  row->refresh(nullptr, false);
  row->getData();
  refreshRow(row, false);
  return true;
}
