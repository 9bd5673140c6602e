/*
 * Presents row objects in a details view and reports two gestures to the owner window as posted
 * commands. The constructor hooks up the event handler, then runs populate(), setColumns() and
 * showView() in that order. The columns come from one static table, and each column carries a
 * callable that asks a row for one of its display texts, so this class does no formatting of its
 * own.
 */
#include "qdrum/table_designer/shared/QdrumtccCnr.h"

#include <memory>

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
struct ColumnSpec {
  unsigned long heading;
  QdrumtccObject::Display shows;
};
// The eleven shown texts of a row; the owning table definition's name stays hidden.
constexpr ColumnSpec detailColumns[] = {
    {DesignerTexts::name, QdrumtccObject::NameText},
    {DesignerTexts::dataType, QdrumtccObject::DataTypeText},
    {DesignerTexts::length, QdrumtccObject::LengthText},
    {DesignerTexts::precision, QdrumtccObject::PrecisionText},
    {DesignerTexts::scale, QdrumtccObject::ScaleText},
    {DesignerTexts::nulls, QdrumtccObject::NullsText},
    {DesignerTexts::withDefault, QdrumtccObject::DefaultText},
    {DesignerTexts::kindOfData, QdrumtccObject::KindOfDataText},
    {DesignerTexts::byteCount, QdrumtccObject::ByteCountText},
    {DesignerTexts::sharedElement, QdrumtccObject::SharedElementText},
    {DesignerTexts::comment, QdrumtccObject::CommentText},
};
constexpr GvSize detailsViewSize{32, 32};
constexpr long nameSplitPosition = 200;
}  // namespace

QdrumtccCnr::QdrumtccCnr(GvWindow* parent, GvWindow* owner, const GvRectangle& rectangle, GvWindow* notified,
                         void* data)
    : GvCnrCtl(containerId, parent, owner, rectangle, GvCnrCtl::defaultStyle,
               GvCnrCtl::Attribute::detailsView),
      notifiedHandle(notified ? notified->handle() : 0),
      creationData(data),
      ownerWindow(owner),
      parentWindow(parent) {
  QDR_TRACE("QdrumtccCnr::QdrumtccCnr(GvWindow*,GvWindow*,const GvRectangle&,GvWindow*,void*)");
  YvCnrHandler::handleEventsFor(this);
  setOption(GvCnrCtl::Option::rowSeparators, true);
  // During construction these virtual calls reach this class's own versions, even when the object
  // being built is of a derived class.
  populate();
  setColumns();
  showView(GvCnrCtl::Attribute::detailsView);
}

QdrumtccCnr::~QdrumtccCnr() {
  QDR_TRACE("QdrumtccCnr::~QdrumtccCnr()");
}

void QdrumtccCnr::setColumns() {
  QDR_TRACE("QdrumtccCnr::setColumns()");
  const GvContainerColumn* previous = nullptr;
  const GvContainerColumn* nameColumn = nullptr;
  // The order of the table is the order on screen: the first column is added after null, each
  // later one after the column just added. The first entry is also remembered as the left side of
  // the split, so another entry placed on top would take over that role from the name.
  for (const ColumnSpec& spec : detailColumns) {
    QdrumtccObject::Display shows = spec.shows;
    auto column = std::make_unique<GvContainerColumn>(
        [shows](const GvRowItem& row) {
          const auto* columnRow = dynamic_cast<const QdrumtccObject*>(&row);
          return columnRow ? columnRow->displayText(shows) : GvString();
        },
        GvResourceLibrary::text(spec.heading));
    // Ownership moves into the call and the local pointer is null afterwards, so only the returned
    // pointer may be used.
    previous = addColumnAfter(std::move(column), previous);
    if (!nameColumn) nameColumn = previous;
  }
  setViewSize(detailsViewSize);
  setSplit(nameColumn, nameSplitPosition);
  setOption(GvCnrCtl::Option::headings, true);
  setOption(GvCnrCtl::Option::splitHeadings, true);
}

void QdrumtccCnr::populate() {
  QDR_TRACE("QdrumtccCnr::populate()");
}

QdrumtccCnr& QdrumtccCnr::showView(GvCnrCtl::Attribute view) {
  suspendUpdates();
  // A request for another view changes neither size nor view; it still ends in a refresh.
  if (view == GvCnrCtl::Attribute::detailsView) {
    setViewSize(detailsViewSize);
    GvCnrCtl::showView(view);
  }
  resumeUpdates();
  refresh();
  return *this;
}

bool QdrumtccCnr::enter(GvCnrEnterEvent&) {
  postToOwner(QDRUMTPC_PUSH_MODIFY);
  return true;
}

bool QdrumtccCnr::cursoredChanged(GvCnrEmphasisEvent& event) {
  // The emphasis event alone does not say that the row gained the cursor, so the present state is
  // asked; a row that just lost it posts nothing.
  if (isCursored(event.row())) postToOwner(QDRUMTPC_CNR_NEW_ITEM_SELECTED);
  return true;
}

void QdrumtccCnr::postToOwner(unsigned long command) {
  // Without an owner the command is dropped, yet the handlers above still answer true.
  if (!ownerWindow) return;
  ownerWindow->postEvent(GvEventId::command, static_cast<GvParam>(command),
                         static_cast<GvParam>(GvCommandEvent::Source::other));
}
