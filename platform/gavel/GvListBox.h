#pragma once
// A list box: items with a text and an item handle (a pointer the program keeps with the item; the list
// box never owns what it points to), and a selection: one item, or any number when the style asks for
// multiple selection.
//
// Indexes count from 0; an index that names no item makes the program's operations throw
// GvInvalidRequest. The person's operations: userSelect (a click: reports `selected`, p1 the id, p2 the
// list box) and userEnter (a double click: the click, then `enter`).

#include <vector>

#include "qdrum/gavel/GvControl.h"

class GvListBox : public GvControl {
 public:
  struct Style {
    bool multipleSelection = false;
  };
  static constexpr long noSelection = -1;

  GvListBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {});
  GvListBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect, const Style& style);
  const char* kind() const override { return "list box"; }
  bool allowsMultipleSelection() const { return multiple_; }

  // Items.
  long addAsLast(const GvString& text, void* handle = nullptr);
  // Inserts before `index` (count() appends).
  long add(long index, const GvString& text, void* handle = nullptr);
  GvListBox& remove(long index);
  GvListBox& removeAll();
  long count() const { return static_cast<long>(items_.size()); }
  GvString itemText(long index) const;
  GvListBox& setItemText(long index, const GvString& text);
  void* itemHandle(long index) const;
  GvListBox& setItemHandle(long index, void* handle);
  // The first item from `from` whose text is exactly `text`; noSelection when none.
  long locateText(const GvString& text, long from = 0) const;

  // Selection. With single selection, selecting an item deselects the one before.
  GvListBox& select(long index, bool selected = true);
  GvListBox& deselect(long index) { return select(index, false); }
  GvListBox& deselectAll();
  bool isSelected(long index) const;
  // The first selected item, noSelection when none.
  long selection() const;
  std::vector<long> selectedIndexes() const;

  // The person clicks an item: selects it (with multiple selection, toggles it), reports `selected`.
  bool userSelect(long index);
  // The person double-clicks an item: the click, then `enter`.
  bool userEnter(long index);

  std::string stateText() const override;

 protected:
  GvSize contentMinimumSize() const override;

 private:
  struct Item {
    GvString text;
    void* handle;
    bool selected;
  };
  std::size_t checked(long index) const;

  std::vector<Item> items_;
  bool multiple_;
};
