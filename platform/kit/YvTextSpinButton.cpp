/*
 * Shows one text out of a list, held as an index into that list. The program moves the index
 * directly with setCurrent or setText, while the person's spin walks it one item at a time and
 * notifies after each step. An unknown index throws for the program but only answers false for a
 * spin.
 */
#include "qdrum/kit/YvTextSpinButton.h"

#include <algorithm>
#include <cstdlib>

#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvSpinHandler.h"

YvTextSpinButton::YvTextSpinButton(unsigned long id, GvWindow* parent, GvWindow* owner,
                                   const GvRectangle& rect, unsigned long style)
    : GvControl(id, parent, owner, rect, style) {
  enableTabStop();
}

// With three items, 0 to 2 pass; 3 and noItem throw.
std::size_t YvTextSpinButton::checked(long index) const {
  if (index < 0 || index >= count())
    throw GvInvalidRequest("text spin button " + std::to_string(id()) + " has no item " +
                           std::to_string(index));
  return static_cast<std::size_t>(index);
}

long YvTextSpinButton::addAsLast(const GvString& text) {
  items_.push_back(text);
  // Only an add to a list without a current item moves the selection; later ones leave it alone.
  if (current_ == noItem) current_ = 0;
  return count() - 1;
}

YvTextSpinButton& YvTextSpinButton::removeAll() {
  items_.clear();
  // text() uses current_ as an index without a check, so it has to be reset along with the list.
  current_ = noItem;
  return *this;
}

GvString YvTextSpinButton::itemText(long index) const {
  return items_[checked(index)];
}

// Among equal texts the first one is found.
long YvTextSpinButton::locateText(const GvString& text) const {
  auto found = std::find(items_.begin(), items_.end(), text);
  return found == items_.end() ? noItem : static_cast<long>(found - items_.begin());
}

YvTextSpinButton& YvTextSpinButton::setCurrent(long index) {
  current_ = static_cast<long>(checked(index));
  return *this;
}

// Picks an item rather than changing one, so the list stays as it is; among equal texts the first
// becomes current.
GvWindow& YvTextSpinButton::setText(const GvString& text) {
  if (long found = locateText(text); found != noItem) current_ = found;
  return *this;
}

GvString YvTextSpinButton::text() const {
  return current_ == noItem ? GvString() : items_[static_cast<std::size_t>(current_)];
}

bool YvTextSpinButton::userSpinTo(long index) {
  GvDispatchScope keepAlive;
  // The index is checked before the focus is asked for, so a bad target does not move the focus.
  if (index < 0 || index >= count() || !userFocus()) return false;
  // The number of steps is fixed at the start: from item 1 to item 4 there are at most three, even
  // if a handler moves the selection back. A spin to the current item takes none but still reports
  // spinEnded.
  for (long steps = std::abs(index - current_); steps > 0 && current_ != index && takesInput(); --steps) {
    current_ += current_ < index ? 1 : -1;
    notify(GvEventId::editChange);
  }
  if (!takesInput()) return false;
  notify(GvEventId::spinEnded);
  return true;
}

bool YvTextSpinButton::userSpinTo(const GvString& itemText) {
  // A text that is no item's arrives as noItem, which the other overload answers with false.
  return userSpinTo(locateText(itemText));
}

GvSize YvTextSpinButton::contentMinimumSize() const {
  GvFont metrics = font();
  std::size_t widest = 0;
  // Measured over all items, not just the current one, so spinning never changes the width. A
  // longest item of 8 characters gives 11 average widths.
  for (const GvString& item : items_) widest = std::max(widest, item.characterCount());
  return {(static_cast<long>(widest) + 3) * metrics.averageCharacterWidth(), metrics.characterHeight() + 8};
}

std::string YvTextSpinButton::stateText() const {
  std::string state = " items=[";
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i) state += " ";
    // The star marks the current item.
    if (static_cast<long>(i) == current_) state += "*";
    state += quoted(items_[i]);
  }
  return state + "]";
}
