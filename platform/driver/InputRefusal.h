#pragma once
// Why a control takes nothing from the person, in the words the window gives a person to go on:
// - hidden: on a page that is not on top (which page turns to it), else not shown now;
// - disabled: with the group or window around it, or until the choice it depends on is made (the
//   first check box, combo box or list that may be set in a group around it; not for push buttons,
//   which wait for what they act on), else not offered now;
// - a field that takes no typing: filled by the Search button beside it, else by the page;
// - an empty list or container: filled by a Search button beside it, or of its window.
// Each reason begins with the control's name: `control 111 "Parent table"`.

#include <string>

class GvEditControl;
class GvWindow;

class InputRefusal {
 public:
  // `control ID`, with its label or else its own text in quotes.
  static std::string name(const GvWindow& control);
  // Why the control takes no input now (hidden or disabled); empty when it does.
  static std::string whyNot(const GvWindow& control);
  // Why nothing can be typed into the field.
  static std::string whyNoTyping(const GvEditControl& field);
  // Why nothing can be chosen in an empty list, combo box or container.
  static std::string whyNothingToSelect(const GvWindow& list);
};
