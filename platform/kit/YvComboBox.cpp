/*
 * Keeps the item list, the selected index and the entry's text in step. The program's calls
 * validate indexes through checked(), which throws, and send no notification themselves;
 * userSelect() answers false for a bad index and notifies after a choice.
 */
#include "qdrum/kit/YvComboBox.h"

#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvException.h"

YvComboBox::YvComboBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                       Style style)
    : GvEditControl(id, parent, owner, rect, 0, defaultLimit), style_(style) {
  enableTabStop();
}

std::size_t YvComboBox::checked(long index) const {
  if (index < 0 || index >= count())
    throw GvInvalidRequest("combo box " + std::to_string(id()) + " has no item " + std::to_string(index));
  return static_cast<std::size_t>(index);
}

long YvComboBox::addAsLast(const GvString& text) {
  return add(count(), text);
}

long YvComboBox::add(long index, const GvString& text) {
  // An index equal to count() is allowed here, since it means appending.
  if (index != count()) checked(index);
  items_.insert(items_.begin() + index, text);
  // The selection follows its item: with item 2 selected, inserting at 1 makes it 3. noSelection
  // is below every valid index and stays.
  if (selected_ >= index) ++selected_;
  return index;
}

YvComboBox& YvComboBox::remove(long index) {
  // checked() throws before anything is erased. With item 3 selected, removing item 1 makes the
  // selection 2.
  items_.erase(items_.begin() + static_cast<long>(checked(index)));
  if (selected_ == index)
    selected_ = noSelection;
  else if (selected_ > index)
    --selected_;
  return *this;
}

YvComboBox& YvComboBox::removeAll() {
  items_.clear();
  selected_ = noSelection;
  return *this;
}

GvString YvComboBox::itemText(long index) const {
  return items_[checked(index)];
}

YvComboBox& YvComboBox::setItemText(long index, const GvString& text) {
  items_[checked(index)] = text;
  if (selected_ == index) storeText(text);
  return *this;
}

long YvComboBox::locateText(const GvString& text, long from) const {
  // A negative start counts as 0; one past the end finds nothing.
  for (long i = std::max(from, 0L); i < count(); ++i)
    if (items_[static_cast<std::size_t>(i)] == text) return i;
  return noSelection;
}

YvComboBox& YvComboBox::select(long index) {
  // Uses storeText() because setText() on a drop-down list calls select() and would recurse
  // without end.
  storeText(items_[checked(index)]);
  selected_ = index;
  return *this;
}

YvComboBox& YvComboBox::deselectAll() {
  selected_ = noSelection;
  // The other style keeps its text, which need not be an item's.
  if (style_ == Style::dropDownList) storeText(GvString());
  return *this;
}

GvWindow& YvComboBox::setText(const GvString& text) {
  if (style_ == Style::dropDownList) {
    // When several items share the text, the first is selected.
    long found = locateText(text);
    if (found == noSelection) return deselectAll();
    return select(found);
  }
  if (selected_ != noSelection && items_[static_cast<std::size_t>(selected_)] != text)
    selected_ = noSelection;
  storeText(text);
  return *this;
}

bool YvComboBox::userSelect(long index) {
  GvDispatchScope keepAlive;
  // The index is tested first, so a bad one never asks for the focus.
  if (index < 0 || index >= count() || !userFocus()) return false;
  select(index);
  notify(GvEventId::selected);
  return true;
}

bool YvComboBox::acceptsTyping() const {
  return style_ == Style::dropDown && GvEditControl::acceptsTyping();
}

GvSize YvComboBox::contentMinimumSize() const {
  GvFont metrics = font();
  return {12 * metrics.averageCharacterWidth() + 8, metrics.characterHeight() + 8};
}

std::string YvComboBox::stateText() const {
  std::string state = GvEditControl::stateText() + " items=[";
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i) state += " ";
    if (static_cast<long>(i) == selected_) state += "*";
    state += quoted(items_[i]);
  }
  return state + "]";
}
