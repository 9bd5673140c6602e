/*
 * Adapts the shared partition page to data-load rows. The base constructor receives the factory
 * for the container, and the two overrides hand back a new row object and open the modal detail
 * window for a given row.
 */
#include "qdrum/storage_pages/QdrumtpdPnl.h"

#include "qdrum/detail_windows/QdrumtxdWin.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"

namespace {
std::unique_ptr<qdr::PartitionCnr> makeContainer(qdr::PartitionPnl* page, ZEMTable* table) {
  return std::make_unique<QdrumtcdCnr>(page, page, GvRectangle(), page, table);
}
}  // namespace

QdrumtpdPnl* QdrumtpdPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtpdPnl>(notebook, handle, data);
}

// The pointer is cast unchecked, so callers must pass the table itself or null, not a presentor.
QdrumtpdPnl::QdrumtpdPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : qdr::PartitionPnl(pageId, parent, owner, invoker, static_cast<ZEMTable*>(data), &makeContainer) {
  QDR_TRACE("QdrumtpdPnl::QdrumtpdPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
}

QdrumtpdPnl::~QdrumtpdPnl() {
  QDR_TRACE("QdrumtpdPnl::~QdrumtpdPnl()");
}

void QdrumtpdPnl::setupControls() {
  placeControls(2);
}

std::unique_ptr<qdr::PartitionRow> QdrumtpdPnl::makeRow() const {
  return std::make_unique<QdrumtcdObject>();
}

void QdrumtpdPnl::openDetails(qdr::PartitionRow& row) {
  QdrumtxdWin::invoke(this, &row)->showModally();
}
