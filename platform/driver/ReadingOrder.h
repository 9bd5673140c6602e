#pragma once
// How a person reads a window: its windows in the order they stand, each with the label beside it and
// the groups around it, read from the places the canvases give them.
//
// - Order: a multi-cell canvas by cell, row then column (the windows it has not placed after those, as
//   created). A window spanning rows is read on the first of them where a one-row window starts, so a
//   button spanning the margin above a field is read beside the field. A set canvas as it lines its
//   windows up; another canvas by position, top to bottom, then left to right; anything else as
//   created. A window that holds others comes before them.
// - Label: a control that shows no text of its own (an entry, list, combo box, spin button, container,
//   or a canvas of such) takes the static text that stands just before it on its row, with nothing
//   between them. Where none does, it takes the static text over its first column in the nearest row
//   above it in which anything stands over its columns, unless that text labels a control of its own
//   row. On a canvas without cells, only the text just before it on its line.
// - Groups: the group boxes whose cells hold the window's, the set canvases, and the canvases with a
//   label, that it lies in; innermost first. Its group is the innermost of them with a caption.

#include <optional>
#include <vector>

#include "qdrum/gavel/GvString.h"
#include "qdrum/kit/YvMultiCellCanvas.h"

class GvWindow;

class ReadingOrder {
 public:
  struct Entry {
    GvWindow* window = nullptr;
    const GvWindow* label = nullptr;      // the static text beside it
    std::vector<const GvWindow*> groups;  // the group boxes, set canvases and labels of canvases around it
    // The innermost group with a caption (its text), or null.
    const GvWindow* group() const;
  };
  // Where a multi-cell canvas placed a window.
  struct Place {
    const YvMultiCellCanvas* canvas = nullptr;
    YvMultiCellCanvas::Cell cell;
  };

  // The windows under `root` (not `root` itself), in reading order; `skip` and what it holds are left
  // out.
  static std::vector<Entry> of(const GvWindow& root, const GvWindow* skip = nullptr);
  // The window a window is read in: its frame, else the outermost window around it.
  static const GvWindow& frameOf(const GvWindow& window);
  // One window as it is read in its frame.
  static Entry entryOf(const GvWindow& window);
  // The canvas that placed the window in a cell, and the cell; none when no canvas did.
  static std::optional<Place> placeOf(const GvWindow& window);
  // The push buttons that stand beside a window on its canvas, in reading order: on its rows to its
  // right (also inside the canvases there), else in the nearest row below it over its columns.
  static std::vector<GvWindow*> buttonsBeside(const GvWindow& window);
};
