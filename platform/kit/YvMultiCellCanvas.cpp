#include "kit/YvMultiCellCanvas.h"

#include <algorithm>
#include <numeric>

namespace {
long sum(const std::vector<long>& sizes, std::size_t from, std::size_t count) {
  return std::accumulate(sizes.begin() + static_cast<long>(from),
                         sizes.begin() + static_cast<long>(from + count), 0L);
}

// Adds `amount` to the tracks listed, evenly, the remainder to the last.
void share(std::vector<long>& sizes, const std::vector<std::size_t>& tracks, long amount) {
  if (tracks.empty() || amount <= 0) return;
  long each = amount / static_cast<long>(tracks.size());
  for (std::size_t track : tracks) sizes[track] += each;
  sizes[tracks.back()] += amount - each * static_cast<long>(tracks.size());
}
}  // namespace

YvMultiCellCanvas::YvMultiCellCanvas(unsigned long id, GvWindow* parent, GvWindow* owner,
                                     const GvRectangle& rect, Style style)
    : GvCanvas(id, parent, owner, rect, style) {}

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
  std::erase_if(placements_, [window](const Placement& p) { return p.window == window->handle(); });
  placements_.push_back({window->handle(), {column, row, std::max(columnSpan, 1UL), std::max(rowSpan, 1UL)}});
  layout();
  return *this;
}

YvMultiCellCanvas& YvMultiCellCanvas::removeFromCell(GvWindow* window) {
  if (!window) return *this;
  std::erase_if(placements_, [window](const Placement& p) { return p.window == window->handle(); });
  layout();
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
  layout();
  return *this;
}

YvMultiCellCanvas& YvMultiCellCanvas::setRowHeight(unsigned long row, long height, bool expandable) {
  if (row == 0) return *this;
  rows_[row] = {std::max(height, 0L), expandable};
  layout();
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
  std::vector<std::pair<const Placement*, GvSize>> measured;
  measured.reserve(placements_.size());
  for (const Placement& p : placements_) {
    const GvWindow* window = windowWithHandle(p.window);
    if (window) measured.emplace_back(&p, window->minimumSize());
  }
  return {minimumTracks(true, measured), minimumTracks(false, measured)};
}

std::vector<long> YvMultiCellCanvas::minimumTracks(
    bool columns, const std::vector<std::pair<const Placement*, GvSize>>& measured) const {
  const auto& settings = columns ? columns_ : rows_;
  struct Item {
    std::size_t first;
    std::size_t span;
    long size;
  };
  std::vector<Item> items;
  items.reserve(measured.size());
  std::size_t count = settings.empty() ? 0 : settings.rbegin()->first;
  for (const auto& [p, minimum] : measured) {
    std::size_t first = (columns ? p->cell.column : p->cell.row) - 1;
    std::size_t span = columns ? p->cell.columnSpan : p->cell.rowSpan;
    items.push_back({first, span, columns ? minimum.width : minimum.height});
    count = std::max(count, first + span);
  }

  std::vector<long> sizes(count, 0);
  std::vector<bool> holdsOne(count, false);
  for (const Item& item : items)
    if (item.span == 1) holdsOne[item.first] = true;
  const GvSize cell = defaultCell();
  long unit = columns ? cell.width : cell.height;
  auto setting = settings.begin();
  for (std::size_t i = 0; i < count; ++i) {
    while (setting != settings.end() && setting->first < i + 1) ++setting;
    bool set = setting != settings.end() && setting->first == i + 1;
    sizes[i] = set ? setting->second.size : (holdsOne[i] ? 0 : unit);
  }

  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.span < b.span; });
  std::vector<std::size_t> growing;
  for (const Item& item : items) {
    long lacking = item.size - sum(sizes, item.first, item.span);
    if (lacking <= 0) continue;
    growing.clear();
    for (std::size_t i = item.first; i < item.first + item.span; ++i)
      if (isExpandable(columns, i + 1)) growing.push_back(i);
    if (growing.empty()) growing.push_back(item.first + item.span - 1);
    share(sizes, growing, lacking);
  }
  return sizes;
}

std::vector<long> YvMultiCellCanvas::laidOut(bool columns) const {
  Grid grid = minimumGrid();
  GvSize area = size().maximum(grid.minimumSize());
  return laidOut(columns, columns ? std::move(grid.columns) : std::move(grid.rows),
                 columns ? area.width : area.height);
}

std::vector<long> YvMultiCellCanvas::laidOut(bool columns, std::vector<long> sizes, long available) const {
  std::vector<std::size_t> growing;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    if (isExpandable(columns, i + 1)) growing.push_back(i);
  share(sizes, growing, available - sum(sizes, 0, sizes.size()));
  return sizes;
}

GvSize YvMultiCellCanvas::Grid::minimumSize() const {
  return {sum(columns, 0, columns.size()), sum(rows, 0, rows.size())};
}

GvSize YvMultiCellCanvas::contentMinimumSize() const {
  return minimumGrid().minimumSize();
}

GvWindow& YvMultiCellCanvas::moveSizeTo(const GvRectangle& rect) {
  GvCanvas::moveSizeTo(rect);
  layout();
  return *this;
}

void YvMultiCellCanvas::layout() {
  if (!isValid()) return;
  Grid grid = minimumGrid();
  GvSize area = size().maximum(grid.minimumSize());
  std::vector<long> widths = laidOut(true, std::move(grid.columns), area.width);
  std::vector<long> heights = laidOut(false, std::move(grid.rows), area.height);
  for (const Placement& p : placements_) {
    GvWindow* window = windowWithHandle(p.window);
    if (!window) continue;
    long left = sum(widths, 0, p.cell.column - 1);
    long width = sum(widths, p.cell.column - 1, p.cell.columnSpan);
    long top = area.height - sum(heights, 0, p.cell.row - 1);
    long height = sum(heights, p.cell.row - 1, p.cell.rowSpan);
    window->moveSizeTo(GvRectangle(left, top - height, left + width, top));
  }
}
