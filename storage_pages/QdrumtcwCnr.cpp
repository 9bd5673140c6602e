#include "qdrum/storage_pages/QdrumtcwCnr.h"

#include "qdrum/gavel/GvTrace.h"

namespace {
const QdrumtcwObject* workloadRow(const qdr::PartitionRow& row) {
  return dynamic_cast<const QdrumtcwObject*>(&row);
}

auto showsFrequency(QdrumtcwObject::Frequency which) {
  return [which](const qdr::PartitionRow& row) {
    const QdrumtcwObject* workload = workloadRow(row);
    return workload ? workload->frequencyText(which) : GvString();
  };
}
}  // namespace

QdrumtcwCnr::QdrumtcwCnr(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* invoker,
                         void* data)
    : qdr::PartitionCnr(containerId, parent, owner, rect, invoker, data) {
  QDR_TRACE("QdrumtcwCnr::QdrumtcwCnr(GvWindow*,GvWindow*,const GvRectangle&,GvWindow*,void*)");
  populate();
  setColumns();
  showView(GvCnrCtl::Attribute::detailsView);
}

QdrumtcwCnr::~QdrumtcwCnr() = default;

QdrumtcwCnr* QdrumtcwCnr::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumtcwCnr::invoke(GvWindow*,void*)");
  return openInFrame<QdrumtcwCnr>(frameResource, owner, data);
}

void QdrumtcwCnr::setColumns() {
  addDetailColumns({{42188, [](const qdr::PartitionRow& row) { return row.partitionNumberText(); }},
                    {42206,
                     [](const qdr::PartitionRow& row) {
                       const QdrumtcwObject* workload = workloadRow(row);
                       return workload ? workload->concurrencyText() : GvString();
                     }},
                    {42207, showsFrequency(QdrumtcwObject::select)},
                    {42208, showsFrequency(QdrumtcwObject::update)},
                    {42209, showsFrequency(QdrumtcwObject::remove)},
                    {42210, showsFrequency(QdrumtcwObject::insert)},
                    {42211, showsFrequency(QdrumtcwObject::unloadReload)},
                    {42212, showsFrequency(QdrumtcwObject::reorg)},
                    {42213, showsFrequency(QdrumtcwObject::alterTable)}});
}
