/*
 * Keeps one selection among sibling radio buttons without any group object: each button holds its
 * own flag, and the group is collected from the parent's children whenever a selection is made. A
 * click takes the focus, selects and then notifies.
 */
#include "qdrum/kit/YvRadioButton.h"

#include "qdrum/gavel/GvApplication.h"

YvRadioButton::YvRadioButton(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                             unsigned long style)
    : GvControl(id, parent, owner, rect, style) {}

std::vector<YvRadioButton*> YvRadioButton::group() const {
  // Without a parent the button is a group of its own; the cast is needed because this method is
  // const but hands out changeable buttons.
  if (!parent()) return {const_cast<YvRadioButton*>(this)};
  std::vector<YvRadioButton*> buttons;
  for (GvWindow* sibling : parent()->children())
    if (auto* button = dynamic_cast<YvRadioButton*>(sibling); button && button->isValid())
      buttons.push_back(button);
  return buttons;
}

YvRadioButton& YvRadioButton::select() {
  // The group normally includes this button, so its own flag must be set after the loop, not
  // before.
  for (YvRadioButton* button : group()) button->selected_ = false;
  selected_ = true;
  return *this;
}

// Touches no other button, so the group may be left with none selected.
YvRadioButton& YvRadioButton::deselect() {
  selected_ = false;
  return *this;
}

bool YvRadioButton::userClick() {
  GvDispatchScope keepAlive;
  if (!userFocus()) return false;
  // Selecting before notifying lets handlers see the new state of the whole group.
  select();
  notify(GvEventId::selected);
  return true;
}

GvSize YvRadioButton::contentMinimumSize() const {
  GvFont metrics = font();
  return {metrics.textWidth(text()) + metrics.characterHeight() + metrics.averageCharacterWidth(),
          metrics.characterHeight() + 4};
}

std::string YvRadioButton::stateText() const {
  return selected_ ? " selected" : "";
}
