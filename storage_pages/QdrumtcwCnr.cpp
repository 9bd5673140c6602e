/*
 * Sets up the workload details view, in which each column pairs a heading with a function that
 * takes its text from the row. The constructor readies the whole view, while invoke() opens the
 * container in a frame through the base class.
 */
#include "qdrum/storage_pages/QdrumtcwCnr.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/storage_pages/resources/StoragePagesTexts.h"
#include "qdrum/storage_pages/rows/resources/PartitionRowsTexts.h"

namespace {
// Null for a row of another type; the callers turn that into an empty cell.
const QdrumtcwObject* workloadRow(const qdr::PartitionRow& row) {
  return dynamic_cast<const QdrumtcwObject*>(&row);
}

auto showsFrequency(QdrumtcwObject::Frequency which) {
  // The frequency is captured by value, as the column keeps the function after this call ends.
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
  // Runs this class's version even if a derived class overrides it, as the derived part is not
  // built yet.
  setColumns();
  showView(GvCnrCtl::Attribute::detailsView);
}

QdrumtcwCnr::~QdrumtcwCnr() = default;

QdrumtcwCnr* QdrumtcwCnr::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumtcwCnr::invoke(GvWindow*,void*)");
  return openInFrame<QdrumtcwCnr>(frameResource, owner, data);
}

void QdrumtcwCnr::setColumns() {
  // The number needs no cast because the base row supplies it; concurrency and frequencies are
  // asked of a QdrumtcwObject.
  addDetailColumns(
      {{StoragePagesTexts::partition, [](const qdr::PartitionRow& row) { return row.partitionNumberText(); }},
       {PartitionRowsTexts::concurrency,
        [](const qdr::PartitionRow& row) {
          const QdrumtcwObject* workload = workloadRow(row);
          return workload ? workload->concurrencyText() : GvString();
        }},
       {StoragePagesTexts::select, showsFrequency(QdrumtcwObject::select)},
       {StoragePagesTexts::update, showsFrequency(QdrumtcwObject::update)},
       {StoragePagesTexts::deleteFrequency, showsFrequency(QdrumtcwObject::remove)},
       {StoragePagesTexts::insert, showsFrequency(QdrumtcwObject::insert)},
       {StoragePagesTexts::unloadReload, showsFrequency(QdrumtcwObject::unloadReload)},
       {StoragePagesTexts::reorg, showsFrequency(QdrumtcwObject::reorg)},
       {StoragePagesTexts::alterTable, showsFrequency(QdrumtcwObject::alterTable)}});
}
