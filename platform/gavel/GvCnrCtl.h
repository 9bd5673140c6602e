#pragma once
// A container control in the details view: rows (GvRowItem) listed in order under columns
// (GvContainerColumn).
//
// - Rows belong to their makers: the container lists them and never deletes one. Columns belong to the
//   container while they are in it.
// - Cursor and selection are one: at most one row is selected, the cursored one. The program's
//   operations move it without reporting anything; taking the cursored row out moves the cursor to the
//   next row, else the previous one.
// - An in-use mark per row (a designer is open on it). Marking a row that is not in the container does
//   nothing; a row taken out loses its mark.
// - The person's operations: userSetCursor(row) moves the cursor and reports a cursor emphasis change
//   (GvCnrEmphasisEvent) for the row that lost it, then for the row that gained it; userEnter(row)
//   (Enter, or a double click, which first moves the cursor to the row) reports GvCnrEnterEvent. An
//   Enter nobody answered becomes the `enter` notification of the container (p1 its id, p2 the
//   container), for the select handlers of the container and its owner.

#include <memory>
#include <vector>

#include "qdrum/gavel/GvContainerColumn.h"
#include "qdrum/gavel/GvControl.h"
#include "qdrum/gavel/GvRowItem.h"

// Enter on a row (p1 the container's id, p2 the row, null when the container has no cursored row).
class GvCnrEnterEvent : public GvEvent {
 public:
  explicit GvCnrEnterEvent(const GvEvent& event) : GvEvent(event) {}
  unsigned long controlId() const { return parameter1Low(); }
  GvRowItem* row() const { return pointer2<GvRowItem>(); }
};

// The cursor emphasis of a row changed (p1 the container's id, p2 the row); the handler asks the
// container whether the row has it now.
class GvCnrEmphasisEvent : public GvEvent {
 public:
  explicit GvCnrEmphasisEvent(const GvEvent& event) : GvEvent(event) {}
  unsigned long controlId() const { return parameter1Low(); }
  GvRowItem* row() const { return pointer2<GvRowItem>(); }
};

class GvCnrCtl : public GvControl {
 public:
  enum class Attribute { detailsView, textView, nameView, iconView, treeView };
  // Display settings the program may switch; recorded for whoever reads them.
  enum class Option { headings, splitHeadings, rowSeparators };
  using Style = unsigned long;
  static constexpr Style defaultStyle = 0;

  // A walk over the rows: a row taken out at the cursor moves the cursor on to the next row.
  class RowCursor {
   public:
    explicit RowCursor(const GvCnrCtl& container) : container_(&container) {}
    bool setToFirst();
    bool setToNext();
    bool isValid() const;
    GvRowItem* row() const;

   private:
    friend class GvCnrCtl;
    const GvCnrCtl* container_;
    std::size_t position_ = 0;
    bool valid_ = false;
  };

  GvCnrCtl(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
           Style style = defaultStyle, Attribute view = Attribute::detailsView);
  ~GvCnrCtl() override;
  const char* kind() const override { return "container"; }

  // Fill and column building of derived containers; nothing here.
  virtual void populate() {}
  virtual void setColumns() {}

  // The view.
  virtual GvCnrCtl& showView(Attribute view);
  Attribute view() const { return view_; }
  GvCnrCtl& setViewSize(GvSize size);
  GvSize viewSize() const { return viewSize_; }
  GvCnrCtl& setOption(Option option, bool on = true);
  bool option(Option option) const;

  // Columns.
  GvContainerColumn* addColumn(std::unique_ptr<GvContainerColumn> column);
  GvContainerColumn* addColumnAfter(std::unique_ptr<GvContainerColumn> column,
                                    const GvContainerColumn* after);
  // Takes a column out and gives it back; null when it is not in the container.
  std::unique_ptr<GvContainerColumn> removeColumn(const GvContainerColumn* column);
  std::vector<GvContainerColumn*> columns() const;
  // The split bar of the details view: after `column`, at `position` from the left edge.
  GvCnrCtl& setSplit(const GvContainerColumn* column, long position);
  const GvContainerColumn* splitColumn() const { return splitColumn_; }
  long splitPosition() const { return splitPosition_; }
  // The text a row shows under a column.
  GvString cellText(const GvRowItem& row, const GvContainerColumn& column) const { return column.text(row); }

  // Drawing.
  GvCnrCtl& suspendUpdates();
  GvCnrCtl& resumeUpdates();
  bool isUpdating() const { return updating_; }
  GvCnrCtl& refresh();
  GvCnrCtl& refreshRow(const GvRowItem* row, bool immediate = false);
  unsigned long refreshCount() const { return refreshes_; }
  unsigned long rowRefreshCount() const { return rowRefreshes_; }

  // Rows.
  long rowCount() const { return static_cast<long>(rows_.size()); }
  std::vector<GvRowItem*> rows() const;
  // The row at a position counted from 0; null when there is none.
  GvRowItem* rowAt(long position) const;
  bool contains(const GvRowItem* row) const;
  // Answer false (and change nothing) for a null row or one already in a container.
  bool addRow(GvRowItem* row);
  // After `after`, or first when `after` is null; false as addRow, or when `after` is not here.
  bool insertRowAfter(GvRowItem* row, const GvRowItem* after);
  // Takes a row out (it is not deleted); false when it is not here.
  bool removeRow(GvRowItem* row);
  bool removeRowAt(RowCursor& cursor);
  GvCnrCtl& removeAllRows();

  GvRowItem* cursoredRow() const { return cursored_; }
  bool isCursored(const GvRowItem* row) const { return row && row == cursored_; }
  GvRowItem* firstSelectedRow() const { return cursored_; }
  bool isSelected(const GvRowItem* row) const { return isCursored(row); }
  // Selecting a row gives it the cursor (and a row not here changes nothing).
  GvCnrCtl& select(GvRowItem* row);
  GvCnrCtl& setCursor(GvRowItem* row) { return select(row); }
  GvCnrCtl& bringIntoView(const GvRowItem* row);
  const GvRowItem* rowInView() const { return inView_; }

  GvCnrCtl& setInUse(const GvRowItem* row, bool inUse = true);
  GvCnrCtl& clearInUse(const GvRowItem* row) { return setInUse(row, false); }
  bool isInUse(const GvRowItem* row) const;

  // The person's operations.
  bool userSetCursor(GvRowItem* row);
  // Enter on `row`, or on the cursored row when `row` is null.
  bool userEnter(GvRowItem* row = nullptr);

  std::string stateText() const override;

 protected:
  bool defaultProcedure(GvEvent& event) override;
  GvSize contentMinimumSize() const override;

 private:
  struct Entry {
    GvRowItem* row;
    bool inUse;
  };
  long find(const GvRowItem* row) const;
  void take(std::size_t position);

  std::vector<Entry> rows_;
  std::vector<std::unique_ptr<GvContainerColumn>> columns_;
  GvRowItem* cursored_ = nullptr;
  const GvRowItem* inView_ = nullptr;
  Attribute view_;
  GvSize viewSize_;
  std::vector<Option> options_;
  const GvContainerColumn* splitColumn_ = nullptr;
  long splitPosition_ = 0;
  bool updating_ = true;
  unsigned long refreshes_ = 0;
  unsigned long rowRefreshes_ = 0;
};
