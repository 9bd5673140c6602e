/*
 * Lists rows it does not own under columns it does own, and turns the person's operations into
 * notifications. A row's container_ pointer is set and cleared together with its entry in rows_,
 * and adding refuses a row whose pointer is set, so a row is in one container at most. Single
 * removals go through take, which also repairs the cursor and the row in view. Rows are found by
 * address in a linear search, and a row that is not found is ignored or refused.
 */
#include "qdrum/gavel/GvCnrCtl.h"

#include <algorithm>

#include "qdrum/gavel/GvApplication.h"

bool GvCnrCtl::RowCursor::setToFirst() {
  position_ = 0;
  valid_ = container_->rowCount() > 0;
  return valid_;
}

bool GvCnrCtl::RowCursor::setToNext() {
  // A cursor that has run off the end stays invalid until setToFirst, even if rows are added
  // meanwhile.
  if (!valid_) return false;
  ++position_;
  valid_ = position_ < container_->rows_.size();
  return valid_;
}

bool GvCnrCtl::RowCursor::isValid() const {
  // The position is compared with the current count again, because rows may have been taken out by
  // other calls since the cursor last moved.
  return valid_ && position_ < container_->rows_.size();
}

GvRowItem* GvCnrCtl::RowCursor::row() const {
  return isValid() ? container_->rows_[position_].row : nullptr;
}

GvCnrCtl::GvCnrCtl(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect, Style style,
                   Attribute view)
    : GvControl(id, parent, owner, rect, style), view_(view) {
  enableTabStop();
}

GvCnrCtl::~GvCnrCtl() {
  // Rows may outlive the container; with the pointer cleared, another container can accept them.
  for (Entry& entry : rows_) entry.row->container_ = nullptr;
}

GvCnrCtl& GvCnrCtl::showView(Attribute view) {
  view_ = view;
  return *this;
}

GvCnrCtl& GvCnrCtl::setViewSize(GvSize size) {
  viewSize_ = size;
  return *this;
}

GvCnrCtl& GvCnrCtl::setOption(Option option, bool on) {
  // Erasing first keeps an option in the list at most once, however often it is switched on.
  std::erase(options_, option);
  if (on) options_.push_back(option);
  return *this;
}

bool GvCnrCtl::option(Option option) const {
  return std::find(options_.begin(), options_.end(), option) != options_.end();
}

GvContainerColumn* GvCnrCtl::addColumn(std::unique_ptr<GvContainerColumn> column) {
  if (!column) return nullptr;
  columns_.push_back(std::move(column));
  return columns_.back().get();
}

GvContainerColumn* GvCnrCtl::addColumnAfter(std::unique_ptr<GvContainerColumn> column,
                                            const GvContainerColumn* after) {
  if (!column) return nullptr;
  auto at =
      std::find_if(columns_.begin(), columns_.end(), [after](const auto& c) { return c.get() == after; });
  // An `after` that is null or not here puts the column at the end. insertRowAfter differs: null
  // means first there, and an unknown row is refused.
  if (at == columns_.end()) return addColumn(std::move(column));
  return columns_.insert(at + 1, std::move(column))->get();
}

std::unique_ptr<GvContainerColumn> GvCnrCtl::removeColumn(const GvContainerColumn* column) {
  auto at =
      std::find_if(columns_.begin(), columns_.end(), [column](const auto& c) { return c.get() == column; });
  if (at == columns_.end()) return nullptr;
  std::unique_ptr<GvContainerColumn> taken = std::move(*at);
  columns_.erase(at);
  // The caller now owns the column and may delete it, so the split must not go on naming it.
  if (splitColumn_ == column) splitColumn_ = nullptr;
  return taken;
}

std::vector<GvContainerColumn*> GvCnrCtl::columns() const {
  std::vector<GvContainerColumn*> all;
  for (const auto& column : columns_) all.push_back(column.get());
  return all;
}

GvCnrCtl& GvCnrCtl::setSplit(const GvContainerColumn* column, long position) {
  splitColumn_ = column;
  splitPosition_ = position;
  return *this;
}

GvCnrCtl& GvCnrCtl::suspendUpdates() {
  updating_ = false;
  return *this;
}

GvCnrCtl& GvCnrCtl::resumeUpdates() {
  updating_ = true;
  return refresh();
}

GvCnrCtl& GvCnrCtl::refresh() {
  // Counts even while updates are suspended; resumeUpdates adds one more.
  ++refreshes_;
  return *this;
}

GvCnrCtl& GvCnrCtl::refreshRow(const GvRowItem* row, bool) {
  if (contains(row)) ++rowRefreshes_;
  return *this;
}

std::vector<GvRowItem*> GvCnrCtl::rows() const {
  std::vector<GvRowItem*> all;
  for (const Entry& entry : rows_) all.push_back(entry.row);
  return all;
}

GvRowItem* GvCnrCtl::rowAt(long position) const {
  if (position < 0 || position >= rowCount()) return nullptr;
  return rows_[static_cast<std::size_t>(position)].row;
}

long GvCnrCtl::find(const GvRowItem* row) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].row == row) return static_cast<long>(i);
  return -1;
}

// By address only: a row that is gone may still be named (an in-use mark taken off late).
bool GvCnrCtl::contains(const GvRowItem* row) const {
  return row && find(row) >= 0;
}

bool GvCnrCtl::addRow(GvRowItem* row) {
  if (!row || row->container_) return false;
  rows_.push_back({row, false});
  row->container_ = this;
  return true;
}

bool GvCnrCtl::insertRowAfter(GvRowItem* row, const GvRowItem* after) {
  if (!row || row->container_) return false;
  std::size_t at = 0;
  if (after) {
    long found = find(after);
    if (found < 0) return false;
    at = static_cast<std::size_t>(found) + 1;
  }
  // With rows A, B, C and `after` = A, find gives 0 and the new row goes in at 1, before B. A null
  // `after` leaves 0, the front.
  rows_.insert(rows_.begin() + static_cast<long>(at), {row, false});
  row->container_ = this;
  return true;
}

// The position must be below the row count, which both callers check first. The entry is erased
// before the cursor is repaired, so the same index then names the following row: with A, B, C and
// the cursor on B, taking B moves it to C, and taking C moves it back to A.
void GvCnrCtl::take(std::size_t position) {
  GvRowItem* row = rows_[position].row;
  rows_.erase(rows_.begin() + static_cast<long>(position));
  row->container_ = nullptr;
  if (inView_ == row) inView_ = nullptr;
  if (cursored_ != row) return;
  // The cursor goes to the row that took the place, else to the one before.
  if (position < rows_.size())
    cursored_ = rows_[position].row;
  else
    cursored_ = rows_.empty() ? nullptr : rows_.back().row;
}

bool GvCnrCtl::removeRow(GvRowItem* row) {
  long found = row ? find(row) : -1;
  if (found < 0) return false;
  take(static_cast<std::size_t>(found));
  return true;
}

bool GvCnrCtl::removeRowAt(RowCursor& cursor) {
  if (cursor.container_ != this || !cursor.isValid()) return false;
  take(cursor.position_);
  // The position stays, because the following row has moved into it. A loop that removes a row
  // must therefore not call setToNext for that step, or it skips one.
  cursor.valid_ = cursor.position_ < rows_.size();
  return true;
}

GvCnrCtl& GvCnrCtl::removeAllRows() {
  for (Entry& entry : rows_) entry.row->container_ = nullptr;
  rows_.clear();
  cursored_ = nullptr;
  inView_ = nullptr;
  return *this;
}

GvCnrCtl& GvCnrCtl::select(GvRowItem* row) {
  if (contains(row)) cursored_ = row;
  return *this;
}

GvCnrCtl& GvCnrCtl::bringIntoView(const GvRowItem* row) {
  if (contains(row)) inView_ = row;
  return *this;
}

GvCnrCtl& GvCnrCtl::setInUse(const GvRowItem* row, bool inUse) {
  long found = row ? find(row) : -1;
  if (found >= 0) rows_[static_cast<std::size_t>(found)].inUse = inUse;
  return *this;
}

bool GvCnrCtl::isInUse(const GvRowItem* row) const {
  long found = row ? find(row) : -1;
  return found >= 0 && rows_[static_cast<std::size_t>(found)].inUse;
}

bool GvCnrCtl::userSetCursor(GvRowItem* row) {
  GvDispatchScope keepAlive;
  if (!contains(row) || !userFocus()) return false;
  GvRowItem* previous = cursored_;
  if (previous == row) return true;
  // The cursor moves before either report, so a handler that asks isCursored gets false for the
  // previous row and true for the new one.
  cursored_ = row;
  if (previous) notify(GvEventId::cnrCursored, gvParam(previous));
  // A handler of the first report may have left the container invalid; the second report is then
  // not sent.
  if (!isValid()) return false;
  notify(GvEventId::cnrCursored, gvParam(row));
  return true;
}

bool GvCnrCtl::userEnter(GvRowItem* row) {
  GvDispatchScope keepAlive;
  if (row && !userSetCursor(row)) return false;
  // Asked again after the cursor move, whose handlers may have hidden or disabled the container.
  if (!userFocus()) return false;
  notify(GvEventId::cnrEnter, gvParam(row ? row : cursored_));
  return true;
}

bool GvCnrCtl::defaultProcedure(GvEvent& event) {
  // An unanswered cnrEnter is sent again as `enter`. Returning here keeps cnrEnter itself from
  // also going to the owner.
  if (event.eventId() == GvEventId::cnrEnter) return notify(GvEventId::enter);
  return GvControl::defaultProcedure(event);
}

GvSize GvCnrCtl::contentMinimumSize() const {
  GvFont metrics = font();
  return {20 * metrics.averageCharacterWidth(), 6 * metrics.characterHeight()};
}

std::string GvCnrCtl::stateText() const {
  std::string state = " rows=" + std::to_string(rows_.size()) + " headings=[";
  for (std::size_t i = 0; i < columns_.size(); ++i)
    state += (i ? " " : "") + quoted(columns_[i]->headingText());
  state += "]";
  // Positions in the state text count from 1, so the first row reads cursor=1.
  if (long at = find(cursored_); cursored_ && at >= 0) state += " cursor=" + std::to_string(at + 1);
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].inUse) state += " in-use=" + std::to_string(i + 1);
  return state;
}
