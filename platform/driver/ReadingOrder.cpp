#include "qdrum/driver/ReadingOrder.h"

#include <algorithm>
#include <map>
#include <set>

#include "qdrum/gavel/GvCanvas.h"
#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvEditControl.h"
#include "qdrum/gavel/GvListBox.h"
#include "qdrum/kit/YvGroupBox.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/kit/YvTextSpinButton.h"
#include "qdrum/kit/YvViewPort.h"

namespace {
using Cell = YvMultiCellCanvas::Cell;

bool isStaticText(const GvWindow* window) {
  return dynamic_cast<const YvStaticText*>(window) != nullptr;
}

bool isGroupBox(const GvWindow* window) {
  return dynamic_cast<const YvGroupBox*>(window) != nullptr;
}

bool isRadioButton(const GvWindow* window) {
  return dynamic_cast<const YvRadioButton*>(window) != nullptr;
}

bool holdsWindows(const GvWindow& window) {
  return dynamic_cast<const GvCanvas*>(&window) || dynamic_cast<const YvViewPort*>(&window);
}

// Buttons, check boxes and radio buttons carry their own text; these do not, and are named by a label.
bool takesLabel(const GvWindow& window) {
  return dynamic_cast<const GvEditControl*>(&window) || dynamic_cast<const GvListBox*>(&window) ||
         dynamic_cast<const YvTextSpinButton*>(&window) || dynamic_cast<const GvCnrCtl*>(&window) ||
         holdsWindows(window);
}

unsigned long lastRow(const Cell& cell) {
  return cell.row + cell.rowSpan - 1;
}
unsigned long lastColumn(const Cell& cell) {
  return cell.column + cell.columnSpan - 1;
}
bool coversRow(const Cell& cell, unsigned long row) {
  return cell.row <= row && row <= lastRow(cell);
}
bool coversColumn(const Cell& cell, unsigned long column) {
  return cell.column <= column && column <= lastColumn(cell);
}
bool overlapColumns(const Cell& a, const Cell& b) {
  return a.column <= lastColumn(b) && b.column <= lastColumn(a);
}
bool holds(const Cell& outer, const Cell& inner) {
  return coversColumn(outer, inner.column) && coversColumn(outer, lastColumn(inner)) &&
         coversRow(outer, inner.row) && coversRow(outer, lastRow(inner));
}

struct Placed {
  GvWindow* window;
  Cell cell;
  unsigned long readRow;  // the row it is read on
};

// The windows a multi-cell canvas placed, with the row each is read on, in reading order.
std::vector<Placed> placedOn(const YvMultiCellCanvas& canvas) {
  std::vector<Placed> placed;
  for (GvWindow* child : canvas.children()) {
    if (!child->isValid()) continue;
    if (std::optional<Cell> cell = canvas.cellOf(child)) placed.push_back({child, *cell, cell->row});
  }
  for (Placed& spanning : placed) {
    if (spanning.cell.rowSpan == 1) continue;
    unsigned long first = lastRow(spanning.cell) + 1;
    for (const Placed& other : placed) {
      if (other.cell.rowSpan == 1 && coversRow(spanning.cell, other.cell.row))
        first = std::min(first, other.cell.row);
    }
    if (first <= lastRow(spanning.cell)) spanning.readRow = first;
  }
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    if (a.readRow != b.readRow) return a.readRow < b.readRow;
    return a.cell.column < b.cell.column;
  });
  return placed;
}

// What one container tells of its own children: their order, their labels and the group boxes that
// hold them.
struct ChildReading {
  std::vector<GvWindow*> order;
  std::map<const GvWindow*, const GvWindow*> labels;
  std::map<const GvWindow*, const GvWindow*> headings;
  std::map<const GvWindow*, std::vector<const GvWindow*>> groupBoxes;
  // The column headings a canvas of static texts gives the window under it, left to right.
  std::map<const GvWindow*, std::vector<const GvWindow*>> columnHeadings;
};

// A field takes a label; a canvas is named by one, but heads nothing of its own.
bool takesHeading(const GvWindow& window) {
  return takesLabel(window) && !holdsWindows(window);
}

// What may name a window just before it: a static text, or for a field a radio button whose choice
// the field completes (a constant typed after "Constant"). A canvas after a radio button is a choice
// of its own.
bool namesWhatFollows(const GvWindow* window, const GvWindow& follower) {
  return isStaticText(window) || (isRadioButton(window) && takesHeading(follower));
}

// The window just before a control on its row, group boxes aside.
const Placed* placedBefore(const std::vector<Placed>& placed, const Placed& control) {
  const Placed* nearest = nullptr;
  for (const Placed& other : placed) {
    if (&other == &control || isGroupBox(other.window)) continue;
    if (!coversRow(other.cell, control.cell.row) || lastColumn(other.cell) >= control.cell.column) continue;
    if (!nearest || lastColumn(other.cell) > lastColumn(nearest->cell) ||
        (lastColumn(other.cell) == lastColumn(nearest->cell) && isStaticText(other.window)))
      nearest = &other;
  }
  return nearest;
}

std::set<const GvWindow*> labelOnGrid(const std::vector<Placed>& placed, ChildReading& reading) {
  std::set<const GvWindow*> taken;
  // The text just before it on its row.
  for (const Placed& control : placed) {
    if (!takesLabel(*control.window)) continue;
    const Placed* nearest = placedBefore(placed, control);
    if (!nearest || !namesWhatFollows(nearest->window, *control.window)) continue;
    reading.labels[control.window] = nearest->window;
    taken.insert(nearest->window);
  }
  // A field after a labelled one on its row, with nothing between, belongs to the same label (a
  // level and the category beside it).
  for (const Placed& control : placed) {
    if (!takesHeading(*control.window) || reading.labels.count(control.window)) continue;
    const Placed* nearest = placedBefore(placed, control);
    if (!nearest || !takesHeading(*nearest->window)) continue;
    if (auto label = reading.labels.find(nearest->window); label != reading.labels.end())
      reading.labels[control.window] = label->second;
  }
  // Else the text over it in the nearest row above.
  for (const Placed& control : placed) {
    if (!takesLabel(*control.window) || reading.labels.count(control.window)) continue;
    unsigned long nearestRow = 0;
    for (const Placed& other : placed) {
      if (&other == &control || isGroupBox(other.window)) continue;
      if (lastRow(other.cell) < control.cell.row && overlapColumns(other.cell, control.cell))
        nearestRow = std::max(nearestRow, lastRow(other.cell));
    }
    for (const Placed& other : placed) {
      if (nearestRow == 0 || lastRow(other.cell) != nearestRow || !isStaticText(other.window)) continue;
      if (!coversColumn(other.cell, control.cell.column) || taken.count(other.window)) continue;
      reading.labels[control.window] = other.window;
      taken.insert(other.window);
      break;
    }
  }
  return taken;
}

// Push buttons alone, or a canvas of them: the buttons that act on the fields around them.
bool holdsOnlyButtons(const GvWindow& window) {
  if (dynamic_cast<const YvPushButton*>(&window)) return true;
  if (!holdsWindows(window)) return false;
  bool any = false;
  for (const GvWindow* child : window.children()) {
    if (!child->isValid()) continue;
    if (!holdsOnlyButtons(*child)) return false;
    any = true;
  }
  return any;
}

// A text that labels nothing heads the run of rows under it: each row below it, within its columns,
// holding only fields, their labels and the buttons beside them. The run ends at the first row
// holding anything else (another heading, a check box, a canvas of fields).
void headOnGrid(const std::vector<Placed>& placed, const std::set<const GvWindow*>& taken,
                ChildReading& reading) {
  // Of two headings over a field, the nearer; of two on one row, the narrower.
  std::map<const GvWindow*, const Placed*> heads;
  auto closer = [](const Placed& a, const Placed* b) {
    if (lastRow(a.cell) != lastRow(b->cell)) return lastRow(a.cell) > lastRow(b->cell);
    return a.cell.columnSpan < b->cell.columnSpan;
  };
  for (const Placed& heading : placed) {
    if (!isStaticText(heading.window) || taken.count(heading.window)) continue;
    std::set<unsigned long> rows;
    for (const Placed& other : placed)
      if (other.cell.row > lastRow(heading.cell) && overlapColumns(other.cell, heading.cell))
        rows.insert(other.cell.row);
    std::vector<const GvWindow*> run;
    for (unsigned long row : rows) {
      std::vector<const GvWindow*> fields;
      bool onlyFields = true;
      for (const Placed& other : placed) {
        if (other.cell.row != row || !overlapColumns(other.cell, heading.cell)) continue;
        if (takesHeading(*other.window))
          fields.push_back(other.window);
        else if (!taken.count(other.window) && !holdsOnlyButtons(*other.window))
          onlyFields = false;
      }
      if (!onlyFields) break;
      run.insert(run.end(), fields.begin(), fields.end());
    }
    for (const GvWindow* field : run) {
      const Placed*& head = heads[field];
      if (!head || closer(heading, head)) head = &heading;
    }
  }
  for (const auto& [field, heading] : heads) reading.headings[field] = heading->window;
}

// A canvas of static texts alone in the row over a window that holds others: its texts head the
// columns of the grid in that window, left to right (the parent key column over the parent columns'
// names, the child column over their combo boxes).
void headColumnsOnGrid(const std::vector<Placed>& placed, ChildReading& reading) {
  for (const Placed& below : placed) {
    if (!holdsWindows(*below.window)) continue;
    unsigned long nearestRow = 0;
    for (const Placed& other : placed)
      if (lastRow(other.cell) < below.cell.row && overlapColumns(other.cell, below.cell))
        nearestRow = std::max(nearestRow, lastRow(other.cell));
    std::vector<const Placed*> over;
    for (const Placed& other : placed)
      if (nearestRow != 0 && lastRow(other.cell) == nearestRow && overlapColumns(other.cell, below.cell))
        over.push_back(&other);
    if (over.size() != 1) continue;
    const auto* headings = dynamic_cast<const YvMultiCellCanvas*>(over.front()->window);
    if (!headings) continue;
    std::vector<Placed> texts = placedOn(*headings);
    bool onlyTexts = !texts.empty() && std::all_of(texts.begin(), texts.end(), [](const Placed& text) {
      return isStaticText(text.window);
    });
    if (!onlyTexts) continue;
    // The topmost text of each column, by column.
    std::map<unsigned long, const Placed*> byColumn;
    for (const Placed& text : texts) {
      const Placed*& first = byColumn[text.cell.column];
      if (!first || text.cell.row < first->cell.row) first = &text;
    }
    std::vector<const GvWindow*>& columns = reading.columnHeadings[below.window];
    for (const auto& [column, text] : byColumn) columns.push_back(text->window);
  }
}

// The fields of a grid under column headings: those of its k-th column take the k-th heading, where
// the grid has as many columns as there are headings.
void headColumns(const std::vector<Placed>& placed, const std::vector<const GvWindow*>& headings,
                 ChildReading& reading) {
  std::set<unsigned long> columns;
  for (const Placed& p : placed) columns.insert(p.cell.column);
  if (headings.empty() || columns.size() != headings.size()) return;
  std::vector<unsigned long> ordered(columns.begin(), columns.end());
  for (const Placed& p : placed) {
    if (!takesHeading(*p.window)) continue;
    std::size_t index = std::find(ordered.begin(), ordered.end(), p.cell.column) - ordered.begin();
    reading.headings.emplace(p.window, headings[index]);
  }
}

void groupOnGrid(const std::vector<Placed>& placed, ChildReading& reading) {
  for (const Placed& control : placed) {
    std::vector<const Placed*> boxes;
    for (const Placed& box : placed) {
      if (&box == &control || !isGroupBox(box.window)) continue;
      if (holds(box.cell, control.cell)) boxes.push_back(&box);
    }
    auto area = [](const Placed* p) { return p->cell.columnSpan * p->cell.rowSpan; };
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&](const Placed* a, const Placed* b) { return area(a) < area(b); });
    for (const Placed* box : boxes) reading.groupBoxes[control.window].push_back(box->window);
  }
}

ChildReading readGrid(const YvMultiCellCanvas& canvas, const std::vector<const GvWindow*>& columnHeadings) {
  ChildReading reading;
  std::vector<Placed> placed = placedOn(canvas);
  for (const Placed& p : placed) reading.order.push_back(p.window);
  for (GvWindow* child : canvas.children()) {
    if (child->isValid() && !canvas.cellOf(child)) reading.order.push_back(child);
  }
  std::set<const GvWindow*> taken = labelOnGrid(placed, reading);
  headOnGrid(placed, taken, reading);
  headColumns(placed, columnHeadings, reading);
  headColumnsOnGrid(placed, reading);
  groupOnGrid(placed, reading);
  return reading;
}

// A set canvas lines its windows up as created; a field takes the text, or the radio button, just
// before it (the number of partitions before its spin button).
ChildReading readSet(const YvSetCanvas& set) {
  ChildReading reading;
  const GvWindow* before = nullptr;
  for (GvWindow* child : set.children()) {
    if (!child->isValid()) continue;
    reading.order.push_back(child);
    if (before && takesLabel(*child) && namesWhatFollows(before, *child)) reading.labels[child] = before;
    before = child;
  }
  return reading;
}

// A canvas that puts its windows where the program says: top to bottom (y grows upwards), then left
// to right; the label is the text just before a control on its line.
ChildReading readByPosition(const GvWindow& canvas) {
  ChildReading reading;
  for (GvWindow* child : canvas.children())
    if (child->isValid()) reading.order.push_back(child);
  std::stable_sort(reading.order.begin(), reading.order.end(), [](const GvWindow* a, const GvWindow* b) {
    if (a->rect().top() != b->rect().top()) return a->rect().top() > b->rect().top();
    return a->rect().left() < b->rect().left();
  });
  for (const GvWindow* control : reading.order) {
    if (!takesLabel(*control)) continue;
    GvRectangle at = control->rect();
    const GvWindow* nearest = nullptr;
    for (const GvWindow* other : reading.order) {
      GvRectangle r = other->rect();
      bool sameLine = r.bottom() < at.top() && at.bottom() < r.top();
      if (other == control || !sameLine || r.right() > at.left()) continue;
      if (!nearest || r.right() > nearest->rect().right()) nearest = other;
    }
    if (nearest && isStaticText(nearest)) reading.labels[control] = nearest;
  }
  return reading;
}

ChildReading readChildren(const GvWindow& container,
                          const std::vector<const GvWindow*>& columnHeadings = {}) {
  if (const auto* grid = dynamic_cast<const YvMultiCellCanvas*>(&container))
    return readGrid(*grid, columnHeadings);
  if (const auto* set = dynamic_cast<const YvSetCanvas*>(&container)) return readSet(*set);
  if (dynamic_cast<const GvCanvas*>(&container)) return readByPosition(container);
  ChildReading reading;
  for (GvWindow* child : container.children())
    if (child->isValid()) reading.order.push_back(child);
  return reading;
}

void read(const GvWindow& container, const std::vector<const GvWindow*>& groups,
          const std::vector<const GvWindow*>& columnHeadings, const GvWindow* skip,
          std::vector<ReadingOrder::Entry>& out) {
  ChildReading reading = readChildren(container, columnHeadings);
  for (GvWindow* child : reading.order) {
    if (child == skip) continue;
    ReadingOrder::Entry entry{child, nullptr, nullptr, {}};
    if (auto label = reading.labels.find(child); label != reading.labels.end()) entry.label = label->second;
    if (auto heading = reading.headings.find(child); heading != reading.headings.end())
      entry.heading = heading->second;
    if (auto boxes = reading.groupBoxes.find(child); boxes != reading.groupBoxes.end())
      entry.groups = boxes->second;
    entry.groups.insert(entry.groups.end(), groups.begin(), groups.end());
    std::vector<const GvWindow*> inner = entry.groups;
    if (entry.label && holdsWindows(*child) && child->text().isEmpty())
      inner.insert(inner.begin(), entry.label);
    else if (dynamic_cast<const YvSetCanvas*>(child))
      inner.insert(inner.begin(), child);
    out.push_back(entry);
    // Column headings reach through a view port to the grid it shows.
    std::vector<const GvWindow*> headings;
    if (auto given = reading.columnHeadings.find(child); given != reading.columnHeadings.end())
      headings = given->second;
    else if (dynamic_cast<const YvViewPort*>(&container))
      headings = columnHeadings;
    if (!child->children().empty()) read(*child, inner, headings, skip, out);
  }
}

void pushButtonsIn(GvWindow* window, std::vector<GvWindow*>& buttons) {
  if (dynamic_cast<YvPushButton*>(window)) {
    buttons.push_back(window);
    return;
  }
  if (!holdsWindows(*window)) return;
  for (GvWindow* child : readChildren(*window).order) pushButtonsIn(child, buttons);
}
}  // namespace

const GvWindow* ReadingOrder::Entry::group() const {
  auto named =
      std::find_if(groups.begin(), groups.end(), [](const GvWindow* g) { return !g->text().isEmpty(); });
  return named == groups.end() ? nullptr : *named;
}

std::vector<ReadingOrder::Entry> ReadingOrder::of(const GvWindow& root, const GvWindow* skip) {
  std::vector<Entry> entries;
  read(root, {}, {}, skip, entries);
  return entries;
}

const GvWindow& ReadingOrder::frameOf(const GvWindow& window) {
  const GvWindow* root = &window;
  while (root->parent() && !root->isFrameWindow() && root->parent() != GvWindow::desktopWindow())
    root = root->parent();
  return *root;
}

ReadingOrder::Entry ReadingOrder::entryOf(const GvWindow& window) {
  for (Entry& entry : of(frameOf(window)))
    if (entry.window == &window) return entry;
  return Entry{const_cast<GvWindow*>(&window), nullptr, nullptr, {}};
}

std::optional<ReadingOrder::Place> ReadingOrder::placeOf(const GvWindow& window) {
  const auto* canvas = dynamic_cast<const YvMultiCellCanvas*>(window.parent());
  if (!canvas) return std::nullopt;
  std::optional<Cell> cell = canvas->cellOf(&window);
  if (!cell) return std::nullopt;
  return Place{canvas, *cell};
}

std::vector<GvWindow*> ReadingOrder::buttonsBeside(const GvWindow& window) {
  std::optional<Place> place = placeOf(window);
  if (!place) return {};
  std::vector<Placed> placed = placedOn(*place->canvas);
  std::vector<GvWindow*> buttons;
  for (const Placed& other : placed) {
    bool sameRows = other.cell.row <= lastRow(place->cell) && place->cell.row <= lastRow(other.cell);
    if (sameRows && other.cell.column > lastColumn(place->cell)) pushButtonsIn(other.window, buttons);
  }
  if (!buttons.empty()) return buttons;
  unsigned long nearestRow = 0;
  for (const Placed& other : placed) {
    if (other.cell.row <= lastRow(place->cell) || !overlapColumns(other.cell, place->cell)) continue;
    if (nearestRow == 0 || other.cell.row < nearestRow) nearestRow = other.cell.row;
  }
  for (const Placed& other : placed) {
    if (nearestRow != 0 && other.cell.row == nearestRow && overlapColumns(other.cell, place->cell))
      pushButtonsIn(other.window, buttons);
  }
  return buttons;
}
