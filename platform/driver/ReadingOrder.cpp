/*
 * Turns a tree of windows into a flat list in reading order. `of` starts `read`, which asks
 * `readChildren` for the order, labels and group boxes of one container, adds an entry for each
 * child and goes down into it, handing on the groups gathered so far. `entryOf` picks one window
 * out of such a list for its frame. `placeOf` and `buttonsBeside` work from the cells of a single
 * multi-cell canvas instead. Nothing is kept between calls, and the results hold plain pointers,
 * so they must not outlive the windows.
 */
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

bool holdsWindows(const GvWindow& window) {
  return dynamic_cast<const GvCanvas*>(&window) || dynamic_cast<const YvViewPort*>(&window);
}

// Buttons, check boxes and radio buttons carry their own text; these do not, and are named by a label.
bool takesLabel(const GvWindow& window) {
  return dynamic_cast<const GvEditControl*>(&window) || dynamic_cast<const GvListBox*>(&window) ||
         dynamic_cast<const YvTextSpinButton*>(&window) || dynamic_cast<const GvCnrCtl*>(&window) ||
         holdsWindows(window);
}

// A span counts the first row too: row 3 with a span of 2 ends on row 4. Spans must be at least 1.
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
// Both ends count: columns 2 to 4 overlap columns 4 to 5, but columns 2 to 3 do not.
bool overlapColumns(const Cell& a, const Cell& b) {
  return a.column <= lastColumn(b) && b.column <= lastColumn(a);
}
// Equal cells hold each other, so a control that fills the whole cell of a group box still lies in
// it.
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
  // A button on rows 2 to 4 beside a one-row field on row 3 starts with `first` at 5, drops to 3
  // and is read on row 3. With no one-row window on its rows, `first` stays past its end and it
  // keeps its own first row.
  for (Placed& spanning : placed) {
    if (spanning.cell.rowSpan == 1) continue;
    unsigned long first = lastRow(spanning.cell) + 1;
    for (const Placed& other : placed) {
      if (other.cell.rowSpan == 1 && coversRow(spanning.cell, other.cell.row))
        first = std::min(first, other.cell.row);
    }
    if (first <= lastRow(spanning.cell)) spanning.readRow = first;
  }
  // A stable sort leaves windows read at the same row and column in the order the canvas lists
  // them.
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
  // A control without a label has no entry here, so look it up with `find`.
  std::map<const GvWindow*, const GvWindow*> labels;
  std::map<const GvWindow*, std::vector<const GvWindow*>> groupBoxes;
};

// Labels in two passes. The first must be over for the whole canvas before the second starts,
// because `taken` has to know each text that labels a control on its own row before a text is
// given to a control below it.
void labelOnGrid(const std::vector<Placed>& placed, ChildReading& reading) {
  std::set<const GvWindow*> taken;
  // The text just before it on its row.
  for (const Placed& control : placed) {
    if (!takesLabel(*control.window)) continue;
    // The nearest window is the one that ends furthest right while still before the control. It
    // may be of any kind but a group box: with a text in column 2, a check box in column 3 and an
    // entry in column 4, the check box is nearest and the entry gets no label in this pass.
    const Placed* nearest = nullptr;
    for (const Placed& other : placed) {
      if (&other == &control || isGroupBox(other.window)) continue;
      if (!coversRow(other.cell, control.cell.row) || lastColumn(other.cell) >= control.cell.column) continue;
      // When two windows end in the same column, the static text wins over the other.
      if (!nearest || lastColumn(other.cell) > lastColumn(nearest->cell) ||
          (lastColumn(other.cell) == lastColumn(nearest->cell) && isStaticText(other.window)))
        nearest = &other;
    }
    if (!nearest || !isStaticText(nearest->window)) continue;
    reading.labels[control.window] = nearest->window;
    taken.insert(nearest->window);
  }
  // Else the text over it in the nearest row above.
  for (const Placed& control : placed) {
    if (!takesLabel(*control.window) || reading.labels.count(control.window)) continue;
    // Zero stands for nothing found above the control.
    unsigned long nearestRow = 0;
    for (const Placed& other : placed) {
      if (&other == &control || isGroupBox(other.window)) continue;
      // Controls count here as well as texts. With a text on row 2 and entries on rows 3 and 4
      // below it, the lower entry finds row 3 as its nearest, which has no text, and stays without
      // a label.
      if (lastRow(other.cell) < control.cell.row && overlapColumns(other.cell, control.cell))
        nearestRow = std::max(nearestRow, lastRow(other.cell));
    }
    for (const Placed& other : placed) {
      if (nearestRow == 0 || lastRow(other.cell) != nearestRow || !isStaticText(other.window)) continue;
      // Overlapping is enough to set the nearest row, but not to be the label: over a list in
      // columns 2 to 4, a text in column 3 alone is passed over.
      if (!coversColumn(other.cell, control.cell.column) || taken.count(other.window)) continue;
      reading.labels[control.window] = other.window;
      taken.insert(other.window);
      break;
    }
  }
}

// Collects for each window the group boxes whose cells hold it, innermost first. Group boxes are
// looked up too, so a box nested in another gets the outer one as its group.
void groupOnGrid(const std::vector<Placed>& placed, ChildReading& reading) {
  for (const Placed& control : placed) {
    std::vector<const Placed*> boxes;
    for (const Placed& box : placed) {
      if (&box == &control || !isGroupBox(box.window)) continue;
      if (holds(box.cell, control.cell)) boxes.push_back(&box);
    }
    // Of nested boxes the inner one covers fewer cells: one of 3 by 4 (12) sorts before the one of
    // 5 by 6 (30) around it.
    auto area = [](const Placed* p) { return p->cell.columnSpan * p->cell.rowSpan; };
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&](const Placed* a, const Placed* b) { return area(a) < area(b); });
    for (const Placed* box : boxes) reading.groupBoxes[control.window].push_back(box->window);
  }
}

ChildReading readGrid(const YvMultiCellCanvas& canvas) {
  ChildReading reading;
  std::vector<Placed> placed = placedOn(canvas);
  for (const Placed& p : placed) reading.order.push_back(p.window);
  // Windows without a cell still have to be listed, or `entryOf` could not find them; they get no
  // label or group box from this canvas.
  for (GvWindow* child : canvas.children()) {
    if (child->isValid() && !canvas.cellOf(child)) reading.order.push_back(child);
  }
  labelOnGrid(placed, reading);
  groupOnGrid(placed, reading);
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
      // The two heights must truly overlap. For a control from 100 to 120, a text from 105 to 118
      // is on its line, while one from 120 to 135 only touches it and is not.
      bool sameLine = r.bottom() < at.top() && at.bottom() < r.top();
      if (other == control || !sameLine || r.right() > at.left()) continue;
      // As on a grid, any kind of window can be the nearest, so a button between text and control
      // leaves the control without a label.
      if (!nearest || r.right() > nearest->rect().right()) nearest = other;
    }
    if (nearest && isStaticText(nearest)) reading.labels[control] = nearest;
  }
  return reading;
}

// Chooses how a container is read. The multi-cell test comes first, so that a grid is read by its
// cells even if it also passes as a `GvCanvas`.
ChildReading readChildren(const GvWindow& container) {
  if (const auto* grid = dynamic_cast<const YvMultiCellCanvas*>(&container)) return readGrid(*grid);
  bool byPosition =
      dynamic_cast<const GvCanvas*>(&container) && !dynamic_cast<const YvSetCanvas*>(&container);
  if (byPosition) return readByPosition(container);
  ChildReading reading;
  for (GvWindow* child : container.children())
    if (child->isValid()) reading.order.push_back(child);
  return reading;
}

// Adds the children of `container` and, after each child, what lies within it. `groups` are those
// around the container, innermost first; a child's own group boxes go in front of them.
void read(const GvWindow& container, const std::vector<const GvWindow*>& groups, const GvWindow* skip,
          std::vector<ReadingOrder::Entry>& out) {
  ChildReading reading = readChildren(container);
  for (GvWindow* child : reading.order) {
    if (child == skip) continue;
    ReadingOrder::Entry entry{child, nullptr, {}};
    if (auto label = reading.labels.find(child); label != reading.labels.end()) entry.label = label->second;
    if (auto boxes = reading.groupBoxes.find(child); boxes != reading.groupBoxes.end())
      entry.groups = boxes->second;
    entry.groups.insert(entry.groups.end(), groups.begin(), groups.end());
    // `inner` is what the child's own children will see. A labelled canvas without text passes on
    // its label, otherwise a set canvas passes on itself: a field in a canvas labelled "Size"
    // inside a group box gets the groups label, then box. The child's own entry does not include
    // these additions.
    std::vector<const GvWindow*> inner = entry.groups;
    if (entry.label && holdsWindows(*child) && child->text().isEmpty())
      inner.insert(inner.begin(), entry.label);
    else if (dynamic_cast<const YvSetCanvas*>(child))
      inner.insert(inner.begin(), child);
    out.push_back(entry);
    if (!child->children().empty()) read(*child, inner, skip, out);
  }
}

// Goes down through canvases and view ports only, and adds buttons whether or not they are enabled
// or visible.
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

// Starts with no groups, so whatever surrounds `root` is not reported. Start from `frameOf` when
// the outer groups matter.
std::vector<ReadingOrder::Entry> ReadingOrder::of(const GvWindow& root, const GvWindow* skip) {
  std::vector<Entry> entries;
  read(root, {}, skip, entries);
  return entries;
}

const GvWindow& ReadingOrder::frameOf(const GvWindow& window) {
  const GvWindow* root = &window;
  // Stopping below the desktop keeps the windows of other frames out of the reading.
  while (root->parent() && !root->isFrameWindow() && root->parent() != GvWindow::desktopWindow())
    root = root->parent();
  return *root;
}

// Reads the whole frame to find one window, so call `of` once when many entries are needed. A
// window that is its own frame is not in that list and comes back without label or groups.
ReadingOrder::Entry ReadingOrder::entryOf(const GvWindow& window) {
  for (Entry& entry : of(frameOf(window)))
    if (entry.window == &window) return entry;
  return Entry{const_cast<GvWindow*>(&window), nullptr, {}};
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
    // The row ranges need only meet: a button on row 5 is beside a list on rows 2 to 5.
    bool sameRows = other.cell.row <= lastRow(place->cell) && place->cell.row <= lastRow(other.cell);
    if (sameRows && other.cell.column > lastColumn(place->cell)) pushButtonsIn(other.window, buttons);
  }
  if (!buttons.empty()) return buttons;
  // Reached only when no push button was found to the right. Any window sets the nearest row, so
  // for a list ending on row 5 with a text on row 6 and a button on row 7, row 6 is taken and the
  // result is empty.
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
