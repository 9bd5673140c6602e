#pragma once
// A text spin button: a list of texts of which one, the current item, shows. The person spins
// (userSpinTo): one item at a time towards the target, each step reporting editChange, then spinEnded.
// The field takes no typing. The program's setCurrent reports nothing.
// Indexes count from 0; an index that names no item makes the program's operations throw
// GvInvalidRequest.

#include <vector>

#include "qdrum/gavel/GvControl.h"

class YvTextSpinButton : public GvControl {
 public:
  static constexpr unsigned long defaultStyle = 0;
  static constexpr long noItem = -1;

  YvTextSpinButton(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
                   unsigned long style = defaultStyle);
  const char* kind() const override { return "text spin button"; }

  long addAsLast(const GvString& text);
  YvTextSpinButton& removeAll();
  long count() const { return static_cast<long>(items_.size()); }
  GvString itemText(long index) const;
  long locateText(const GvString& text) const;

  // The first item added becomes current; noItem while the list is empty.
  YvTextSpinButton& setCurrent(long index);
  long current() const { return current_; }
  // The current item's text (empty when there is none). Setting a text makes the item with that text
  // current; a text that is no item's changes nothing.
  GvString text() const override;
  GvWindow& setText(const GvString& text) override;

  bool userSpinTo(long index);
  bool userSpinTo(const GvString& itemText);

  std::string stateText() const override;

 protected:
  GvSize contentMinimumSize() const override;

 private:
  std::size_t checked(long index) const;

  std::vector<GvString> items_;
  long current_ = noItem;
};
