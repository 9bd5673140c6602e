/*
 * Computes a grid from placements and track settings and moves each placed window into its cells.
 * Changes to cells, settings or canvas size go through changed(), which lays out at once or leaves
 * the layout to the last open Batch. layout() builds minimum tracks from the windows' minimum
 * sizes, shares spare space among the expandable ones, then turns running sums into rectangles.
 * columnWidths() and rowHeights() repeat that calculation rather than read stored results.
 * Placements hold window handles, and one that no longer resolves to a window is skipped.
 */
#include "qdrum/kit/YvMultiCellCanvas.h"

#include <algorithm>
#include <numeric>

namespace {
long sum(const std::vector<long>& sizes, std::size_t from, std::size_t count) {
  return std::accumulate(sizes.begin() + static_cast<long>(from),
                         sizes.begin() + static_cast<long>(from + count), 0L);
}

// Adds `amount` to the expandable tracks of [from, to), evenly, the remainder to the last of them;
// answers false, adding nothing, when none of them is expandable.
bool shareOut(std::vector<long>& sizes, const std::vector<char>& expandable, std::size_t from, std::size_t to,
              long amount) {
  long growing = 0;
  std::size_t last = 0;
  for (std::size_t i = from; i < to; ++i) {
    if (!expandable[i]) continue;
    ++growing;
    last = i;
  }
  if (growing == 0) return false;
  if (amount <= 0) return true;
  // With 10 to share among 3 expandable tracks, each gets 3 and the last also gets the remaining
  // 1, so the full amount is used up.
  long each = amount / growing;
  for (std::size_t i = from; i < to; ++i)
    if (expandable[i]) sizes[i] += each;
  sizes[last] += amount - each * growing;
  return true;
}
}  // namespace

YvMultiCellCanvas::YvMultiCellCanvas(unsigned long id, GvWindow* parent, GvWindow* owner,
                                     const GvRectangle& rect, Style style)
    : GvCanvas(id, parent, owner, rect, style) {}

YvMultiCellCanvas::Batch::Batch(YvMultiCellCanvas& canvas) : canvas_(&canvas) {
  ++canvas.batches_;
}

void YvMultiCellCanvas::Batch::end() {
  if (!canvas_) return;
  YvMultiCellCanvas& canvas = *canvas_;
  // Cleared before the layout, so that a second end(), such as the destructor's, returns at once
  // and the count drops only once per batch.
  canvas_ = nullptr;
  // With nested batches, only the one that brings the count to 0 lays out, and only if something
  // changed meanwhile.
  if (--canvas.batches_ > 0 || !canvas.layoutPending_) return;
  canvas.layoutPending_ = false;
  canvas.layout();
}

void YvMultiCellCanvas::changed() {
  if (batches_ > 0)
    layoutPending_ = true;
  else
    layout();
}

GvSize YvMultiCellCanvas::defaultCell() {
  // The default font's metrics never change.
  static const GvSize cell = [] {
    GvFont font;
    return GvSize{2 * font.averageCharacterWidth(), font.characterHeight() / 2};
  }();
  return cell;
}

YvMultiCellCanvas& YvMultiCellCanvas::addToCell(GvWindow* window, unsigned long column, unsigned long row,
                                                unsigned long columnSpan, unsigned long rowSpan) {
  if (!window || column == 0 || row == 0) return *this;
  // Dropping any earlier placement first keeps one entry per window; a window placed again also
  // moves to the end of the placement order.
  std::erase_if(placements_, [window](const Placement& p) { return p.window == window->handle(); });
  placements_.push_back({window->handle(), {column, row, std::max(columnSpan, 1UL), std::max(rowSpan, 1UL)}});
  changed();
  return *this;
}

YvMultiCellCanvas& YvMultiCellCanvas::removeFromCell(GvWindow* window) {
  if (!window) return *this;
  // The window leaves where the layout due would have put it.
  if (layoutPending_) {
    // The flag is cleared because this layout settles the work due; changed() below sets it again
    // while a batch is still open.
    layoutPending_ = false;
    layout();
  }
  std::erase_if(placements_, [window](const Placement& p) { return p.window == window->handle(); });
  changed();
  return *this;
}

std::optional<YvMultiCellCanvas::Cell> YvMultiCellCanvas::cellOf(const GvWindow* window) const {
  for (const Placement& p : placements_)
    if (window && p.window == window->handle()) return p.cell;
  return std::nullopt;
}

YvMultiCellCanvas& YvMultiCellCanvas::setColumnWidth(unsigned long column, long width, bool expandable) {
  if (column == 0) return *this;
  columns_[column] = {std::max(width, 0L), expandable};
  changed();
  return *this;
}

YvMultiCellCanvas& YvMultiCellCanvas::setRowHeight(unsigned long row, long height, bool expandable) {
  if (row == 0) return *this;
  rows_[row] = {std::max(height, 0L), expandable};
  changed();
  return *this;
}

bool YvMultiCellCanvas::isColumnExpandable(unsigned long column) const {
  return isExpandable(true, column);
}
bool YvMultiCellCanvas::isRowExpandable(unsigned long row) const {
  return isExpandable(false, row);
}

bool YvMultiCellCanvas::isExpandable(bool columns, unsigned long index) const {
  const auto& tracks = columns ? columns_ : rows_;
  auto found = tracks.find(index);
  return found != tracks.end() && found->second.expandable;
}

YvMultiCellCanvas::Grid YvMultiCellCanvas::minimumGrid() const {
  // Each window is measured once, for both directions.
  std::vector<Measured> measured;
  measured.reserve(placements_.size());
  for (const Placement& p : placements_) {
    const GvWindow* window = windowWithHandle(p.window);
    if (window) measured.push_back({&p.cell, window->minimumSize()});
  }
  return {minimumTracks(true, measured), minimumTracks(false, measured)};
}

YvMultiCellCanvas::Axis YvMultiCellCanvas::minimumTracks(bool columns,
                                                         const std::vector<Measured>& measured) const {
  const auto& settings = columns ? columns_ : rows_;
  auto first = [columns](const Cell& cell) { return (columns ? cell.column : cell.row) - 1; };
  auto span = [columns](const Cell& cell) { return columns ? cell.columnSpan : cell.rowSpan; };
  auto extent = [columns](const GvSize& size) { return columns ? size.width : size.height; };

  // The map is ordered by track number, so its last key is the highest track with a setting. A
  // window may reach further: column 3 with a span of 2 has first 2, and 2 + 2 makes 4 tracks.
  std::size_t count = settings.empty() ? 0 : settings.rbegin()->first;
  for (const Measured& m : measured) count = std::max(count, first(*m.cell) + span(*m.cell));

  // A track takes its setting, else nothing when a window lies in it alone, else the default unit.
  const GvSize cell = defaultCell();
  Axis axis{std::vector<long>(count, columns ? cell.width : cell.height), std::vector<char>(count, 0)};
  std::vector<char> isSet(count, 0);
  for (const auto& [index, track] : settings) {
    axis.sizes[index - 1] = track.size;
    axis.expandable[index - 1] = track.expandable;
    isSet[index - 1] = 1;
  }
  std::vector<const Measured*> spanning;
  for (const Measured& m : measured) {
    if (span(*m.cell) == 1) {
      // Zeroing is finished for all windows before any growing starts; in a single pass, a second
      // window in the same track would erase the size taken from the first.
      if (!isSet[first(*m.cell)]) axis.sizes[first(*m.cell)] = 0;
    } else {
      spanning.push_back(&m);
    }
  }
  // A track grows to every window lying in it alone.
  for (const Measured& m : measured) {
    if (span(*m.cell) != 1) continue;
    long& size = axis.sizes[first(*m.cell)];
    size = std::max(size, extent(m.size));
  }
  // Then the windows spanning several, fewest tracks first (in placement order among equals), add what
  // their tracks lack to the expandable ones, else to the last.
  for (std::size_t i = 1; i < spanning.size(); ++i)
    for (std::size_t j = i; j > 0 && span(*spanning[j - 1]->cell) > span(*spanning[j]->cell); --j)
      std::swap(spanning[j - 1], spanning[j]);
  for (const Measured* m : spanning) {
    std::size_t from = first(*m->cell);
    std::size_t to = from + span(*m->cell);
    // The lack is measured against sizes already raised by earlier windows. A window 100 wide over
    // tracks of 30 and 40 lacks 30; if neither is expandable, the last one becomes 70.
    long lacking = extent(m->size) - sum(axis.sizes, from, to - from);
    if (lacking <= 0) continue;
    if (!shareOut(axis.sizes, axis.expandable, from, to, lacking)) axis.sizes[to - 1] += lacking;
  }
  return axis;
}

std::vector<long> YvMultiCellCanvas::laidOut(bool columns) const {
  Grid grid = minimumGrid();
  GvSize area = size().maximum(grid.minimumSize());
  return laidOut(columns ? std::move(grid.columns) : std::move(grid.rows),
                 columns ? area.width : area.height);
}

std::vector<long> YvMultiCellCanvas::laidOut(Axis axis, long available) {
  long extra = available - sum(axis.sizes, 0, axis.sizes.size());
  shareOut(axis.sizes, axis.expandable, 0, axis.sizes.size(), extra);
  // A member of a parameter is not moved implicitly on return, so without std::move the vector
  // would be copied.
  return std::move(axis.sizes);
}

GvSize YvMultiCellCanvas::Grid::minimumSize() const {
  return {sum(columns.sizes, 0, columns.sizes.size()), sum(rows.sizes, 0, rows.sizes.size())};
}

GvSize YvMultiCellCanvas::contentMinimumSize() const {
  return minimumGrid().minimumSize();
}

GvWindow& YvMultiCellCanvas::moveSizeTo(const GvRectangle& rect) {
  GvCanvas::moveSizeTo(rect);
  // Must follow the base call, because the layout reads the canvas's new size().
  changed();
  return *this;
}

void YvMultiCellCanvas::layout() {
  if (!isValid()) return;
  Grid grid = minimumGrid();
  // Taking the larger of the actual and the minimum size keeps the extra space from going
  // negative, so a canvas that is too small keeps its minimum tracks instead of squeezing them.
  GvSize area = size().maximum(grid.minimumSize());
  std::vector<long> widths = laidOut(std::move(grid.columns), area.width);
  std::vector<long> heights = laidOut(std::move(grid.rows), area.height);
  for (const Placement& p : placements_) {
    GvWindow* window = windowWithHandle(p.window);
    if (!window) continue;
    long left = sum(widths, 0, p.cell.column - 1);
    long width = sum(widths, p.cell.column - 1, p.cell.columnSpan);
    // Vertical coordinates grow upwards, so rows are subtracted from the full height. With a
    // height of 100 and rows of 20 and 30, row 2 has its top at 80 and its bottom at 50.
    long top = area.height - sum(heights, 0, p.cell.row - 1);
    long height = sum(heights, p.cell.row - 1, p.cell.rowSpan);
    window->moveSizeTo(GvRectangle(left, top - height, left + width, top));
  }
}
