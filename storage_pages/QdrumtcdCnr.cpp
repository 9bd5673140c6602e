/*
 * Sets up the data-load details view, in which each column pairs a heading with a function that
 * draws one text from a QdrumtcdObject row. The constructor readies the whole view in one go, and
 * invoke() opens the same container through the base class's frame helper.
 */
#include "qdrum/storage_pages/QdrumtcdCnr.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/storage_pages/resources/StoragePagesTexts.h"
#include "qdrum/storage_pages/rows/resources/PartitionRowsTexts.h"

namespace {
// The column over one of the row's texts.
auto shows(QdrumtcdObject::Text text) {
  // The text is captured by value because the column calls the function long after shows() has
  // returned. A row of another type gives an empty cell.
  return [text](const qdr::PartitionRow& row) {
    const auto* dataLoad = dynamic_cast<const QdrumtcdObject*>(&row);
    return dataLoad ? dataLoad->displayText(text) : GvString();
  };
}
}  // namespace

QdrumtcdCnr::QdrumtcdCnr(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* invoker,
                         void* data)
    : qdr::PartitionCnr(containerId, parent, owner, rect, invoker, data) {
  QDR_TRACE("QdrumtcdCnr::QdrumtcdCnr(GvWindow*,GvWindow*,const GvRectangle&,GvWindow*,void*)");
  populate();
  // Runs this class's version even if a derived class overrides it, since the derived part does
  // not exist yet during this constructor.
  setColumns();
  showView(GvCnrCtl::Attribute::detailsView);
}

QdrumtcdCnr::~QdrumtcdCnr() = default;

QdrumtcdCnr* QdrumtcdCnr::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumtcdCnr::invoke(GvWindow*,void*)");
  return openInFrame<QdrumtcdCnr>(frameResource, owner, data);
}

void QdrumtcdCnr::setColumns() {
  using Text = QdrumtcdObject::Text;
  addDetailColumns({{StoragePagesTexts::partition, shows(Text::partitionNumber)},
                    {PartitionRowsTexts::confidence, shows(Text::confidence)},
                    {StoragePagesTexts::maintenancePeriod, shows(Text::maintenancePeriod)},
                    {StoragePagesTexts::security, shows(Text::security)},
                    {StoragePagesTexts::initialRows, shows(Text::initialRows)},
                    {StoragePagesTexts::growthRate, shows(Text::growthRate)},
                    {StoragePagesTexts::growthPeriod, shows(Text::growthPeriod)},
                    {StoragePagesTexts::deleteRate, shows(Text::deleteRate)},
                    {StoragePagesTexts::deletePeriod, shows(Text::deletePeriod)}});
}
