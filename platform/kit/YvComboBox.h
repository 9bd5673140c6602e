#pragma once
// A combo box: an entry (see GvEditControl) with a list of items under it.
// - Style dropDown: the person may type any text; style dropDownList: only the items can be chosen.
// - Whenever an item is selected, the entry shows that item's text. A typed character, or a text the
//   program sets that differs from the selected item's, leaves no item selected.
// - The person's operations: userSelect (chooses an item: reports `selected`), userType and userClear
//   (typing: one editChange a character, as in an entry field; refused in a drop-down list).
// Indexes count from 0; an index that names no item makes the program's operations throw
// GvInvalidRequest.

#include <vector>

#include "qdrum/gavel/GvEditControl.h"

class YvComboBox : public GvEditControl {
 public:
  enum class Style { dropDown, dropDownList };
  static constexpr std::size_t defaultLimit = 32;
  static constexpr long noSelection = -1;

  YvComboBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
             Style style = Style::dropDown);
  const char* kind() const override { return "combo box"; }
  Style comboStyle() const { return style_; }

  long addAsLast(const GvString& text);
  long add(long index, const GvString& text);
  YvComboBox& remove(long index);
  YvComboBox& removeAll();
  long count() const { return static_cast<long>(items_.size()); }
  GvString itemText(long index) const;
  YvComboBox& setItemText(long index, const GvString& text);
  // The first item from `from` whose text is exactly `text`; noSelection when none.
  long locateText(const GvString& text, long from = 0) const;

  YvComboBox& select(long index);
  YvComboBox& deselectAll();
  long selection() const { return selected_; }

  // In a drop-down list the text can only be an item's: a text that is no item's leaves the entry empty.
  GvWindow& setText(const GvString& text) override;

  // The person chooses an item from the list.
  bool userSelect(long index);

  std::string stateText() const override;

 protected:
  bool acceptsTyping() const override;
  void textEdited() override { selected_ = noSelection; }
  GvSize contentMinimumSize() const override;

 private:
  std::size_t checked(long index) const;

  Style style_;
  std::vector<GvString> items_;
  long selected_ = noSelection;
};
