#pragma once
// A check box. The person's click toggles it and reports `selected` (p1 its id, p2 the box); the
// handler reads isSelected() for the new state.

#include "qdrum/gavel/GvControl.h"

class YvCheckBox : public GvControl {
 public:
  static constexpr unsigned long defaultStyle = 0;

  YvCheckBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
             unsigned long style = defaultStyle);
  const char* kind() const override { return "check box"; }

  YvCheckBox& select(bool selected = true);
  YvCheckBox& deselect() { return select(false); }
  bool isSelected() const { return selected_; }

  bool userClick();

  std::string stateText() const override;

 protected:
  GvSize contentMinimumSize() const override;

 private:
  bool selected_ = false;
};
