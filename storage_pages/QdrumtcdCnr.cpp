#include "qdrum/storage_pages/QdrumtcdCnr.h"

#include "qdrum/gavel/GvTrace.h"

namespace {
// The column over one of the row's texts.
auto shows(QdrumtcdObject::Text text) {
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
  addDetailColumns({{42188, shows(Text::partitionNumber)},
                    {42194, shows(Text::confidence)},
                    {42195, shows(Text::maintenancePeriod)},
                    {42196, shows(Text::security)},
                    {42197, shows(Text::initialRows)},
                    {42198, shows(Text::growthRate)},
                    {42199, shows(Text::growthPeriod)},
                    {42200, shows(Text::deleteRate)},
                    {42201, shows(Text::deletePeriod)}});
}
