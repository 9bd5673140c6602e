#pragma once
// A radio button. The radio buttons with the same parent form one group: selecting one, by the program
// or the person, deselects the others. The person's click selects the button and reports `selected`
// (p1 its id, p2 the button), also when it was already selected.

#include <vector>

#include "qdrum/gavel/GvControl.h"

class YvRadioButton : public GvControl {
 public:
  static constexpr unsigned long defaultStyle = 0;

  YvRadioButton(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
                unsigned long style = defaultStyle);
  const char* kind() const override { return "radio button"; }

  YvRadioButton& select();
  YvRadioButton& deselect();
  bool isSelected() const { return selected_; }
  // The buttons of this button's group, in creation order, this one included.
  std::vector<YvRadioButton*> group() const;

  bool userClick();

  std::string stateText() const override;

 protected:
  GvSize contentMinimumSize() const override;

 private:
  bool selected_ = false;
};
