#pragma once
// The product's grid canvas: windows are placed in cells (column, row, spans; counted from 1).
//
// Layout, in integer arithmetic:
// - The grid reaches to the last column and row that a cell or a size setting names.
// - A column (row) takes the width (height) the program set; one without a setting takes the width of
//   the windows placed in it alone, or the default cell width (height) when it has none of its own, so
//   empty columns and rows make margins (a setting of 0 takes a column away).
// - A column grows to the minimum width of every window placed in it alone; a window spanning several
//   columns adds what they lack to their expandable ones (evenly, the remainder to the last), else to
//   the last of them. Rows likewise.
// - The minimum size of the canvas is the sum of its columns and of its rows.
// - When the canvas is larger, the expandable columns (rows) share the extra evenly, the remainder going
//   to the last of them. Row 1 is at the top. Each window fills its cells.
// The canvas lays its windows out when it is sized and whenever its cells or sizes change (within a
// batch, once, when the batch ends); hidden windows keep their cells.

#include <map>
#include <optional>
#include <vector>

#include "qdrum/gavel/GvCanvas.h"

class YvMultiCellCanvas : public GvCanvas {
 public:
  struct Cell {
    unsigned long column = 0;
    unsigned long row = 0;
    unsigned long columnSpan = 1;
    unsigned long rowSpan = 1;
    friend bool operator==(const Cell&, const Cell&) = default;
  };

  YvMultiCellCanvas(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
                    Style style = defaultStyle);

  // While a batch is open, placing windows, setting sizes and sizing the canvas lay it out once, when
  // the batch ends: a page that places its windows one after another pays for one layout. Open one
  // over such a run only: the result is then the same as laying out at every change.
  class Batch {
   public:
    explicit Batch(YvMultiCellCanvas& canvas);
    ~Batch() { end(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Ends the batch now (the destructor then does nothing).
    void end();

   private:
    YvMultiCellCanvas* canvas_;
  };
  const char* kind() const override { return "multi-cell canvas"; }

  // The size unit of the grid: twice the default font's average character width by half its height.
  static GvSize defaultCell();

  // Places `window` (a child of this canvas) in a cell; a window placed again moves.
  YvMultiCellCanvas& addToCell(GvWindow* window, unsigned long column, unsigned long row,
                               unsigned long columnSpan = 1, unsigned long rowSpan = 1);
  // Takes a window out of the grid (it stays a child of the canvas).
  YvMultiCellCanvas& removeFromCell(GvWindow* window);
  std::optional<Cell> cellOf(const GvWindow* window) const;

  YvMultiCellCanvas& setColumnWidth(unsigned long column, long width, bool expandable = false);
  YvMultiCellCanvas& setRowHeight(unsigned long row, long height, bool expandable = false);
  bool isColumnExpandable(unsigned long column) const;
  bool isRowExpandable(unsigned long row) const;
  // The laid-out sizes of the grid's columns and rows (index 0 is column or row 1).
  std::vector<long> columnWidths() const { return laidOut(true); }
  std::vector<long> rowHeights() const { return laidOut(false); }

  GvWindow& moveSizeTo(const GvRectangle& rect) override;
  void layout();

 protected:
  GvSize contentMinimumSize() const override;

 private:
  struct Track {
    long size = 0;
    bool expandable = false;
  };
  struct Placement {
    GvWindowHandle window;
    Cell cell;
  };
  // A window placed and its minimum size.
  struct Measured {
    const Cell* cell;
    GvSize size;
  };
  // The sizes of the columns (or rows), index 0 being the first, and which of them expand.
  struct Axis {
    std::vector<long> sizes;
    std::vector<char> expandable;
  };
  struct Grid {
    Axis columns;
    Axis rows;
    GvSize minimumSize() const;
  };
  // The minimum sizes of the columns and of the rows.
  Grid minimumGrid() const;
  Axis minimumTracks(bool columns, const std::vector<Measured>& measured) const;
  // The sizes with the extra space of `available` shared out.
  std::vector<long> laidOut(bool columns) const;
  static std::vector<long> laidOut(Axis axis, long available);
  bool isExpandable(bool columns, unsigned long index) const;
  // Lays out now, or when the open batch ends.
  void changed();

  std::vector<Placement> placements_;
  std::map<unsigned long, Track> columns_;
  std::map<unsigned long, Track> rows_;
  int batches_ = 0;
  bool layoutPending_ = false;
};
