#include "qdrum/storage_pages/QdrumtpdPnl.h"

#include "qdrum/detail_windows/QdrumtxdWin.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/QdrumNotebookSupport.h"

namespace {
std::unique_ptr<QdrumPartitionCnr> makeContainer(QdrumPartitionPnl* page, ZEMTable* table) {
  return std::make_unique<QdrumtcdCnr>(page, page, GvRectangle(), page, table);
}
}  // namespace

QdrumtpdPnl* QdrumtpdPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return QdrumNotebookSupport::asPage<QdrumtpdPnl>(notebook, handle, data);
}

QdrumtpdPnl::QdrumtpdPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : QdrumPartitionPnl(pageId, parent, owner, invoker, static_cast<ZEMTable*>(data), &makeContainer) {
  QDR_TRACE("QdrumtpdPnl::QdrumtpdPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
}

QdrumtpdPnl::~QdrumtpdPnl() {
  QDR_TRACE("QdrumtpdPnl::~QdrumtpdPnl()");
}

void QdrumtpdPnl::setupControls() {
  placeControls(2);
}

std::unique_ptr<QdrumPartitionRow> QdrumtpdPnl::makeRow() const {
  return std::make_unique<QdrumtcdObject>();
}

void QdrumtpdPnl::openDetails(QdrumPartitionRow& row) {
  QdrumtxdWin::invoke(this, &row)->showModally();
}
