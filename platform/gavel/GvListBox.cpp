/*
 * A list of items, each holding its text, a caller's handle and its own selected flag, so a
 * selection moves with its item when others are inserted or removed. Program calls such as
 * select() change the flags silently, while the user methods go through the same calls and then
 * notify. Indexes are 0-based and pass through checked(), which throws for a bad one.
 */
#include "qdrum/gavel/GvListBox.h"

#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvException.h"

GvListBox::GvListBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect)
    : GvListBox(id, parent, owner, rect, Style()) {}

GvListBox::GvListBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                     const Style& style)
    : GvControl(id, parent, owner, rect), multiple_(style.multipleSelection) {
  enableTabStop();
}

std::size_t GvListBox::checked(long index) const {
  if (index < 0 || index >= count())
    throw GvInvalidRequest("list box " + std::to_string(id()) + " has no item " + std::to_string(index));
  return static_cast<std::size_t>(index);
}

long GvListBox::addAsLast(const GvString& text, void* handle) {
  return add(count(), text, handle);
}

long GvListBox::add(long index, const GvString& text, void* handle) {
  // An index equal to the count is allowed here and appends; checked() would refuse it. With 3
  // items, 0 to 3 are accepted.
  if (index != count()) checked(index);
  items_.insert(items_.begin() + index, {text, handle, false});
  return index;
}

GvListBox& GvListBox::remove(long index) {
  items_.erase(items_.begin() + static_cast<long>(checked(index)));
  return *this;
}

GvListBox& GvListBox::removeAll() {
  items_.clear();
  return *this;
}

GvString GvListBox::itemText(long index) const {
  return items_[checked(index)].text;
}

GvListBox& GvListBox::setItemText(long index, const GvString& text) {
  items_[checked(index)].text = text;
  return *this;
}

void* GvListBox::itemHandle(long index) const {
  return items_[checked(index)].handle;
}

GvListBox& GvListBox::setItemHandle(long index, void* handle) {
  items_[checked(index)].handle = handle;
  return *this;
}

// Finds the first equal text at or after `from`; a negative start means 0, and one past the end
// finds nothing. Pass the last hit plus 1 to search on.
long GvListBox::locateText(const GvString& text, long from) const {
  for (long i = std::max(from, 0L); i < count(); ++i)
    if (items_[static_cast<std::size_t>(i)].text == text) return i;
  return noSelection;
}

GvListBox& GvListBox::select(long index, bool selected) {
  // Checked first, so a bad index throws before the present selection is cleared.
  std::size_t at = checked(index);
  if (selected && !multiple_) deselectAll();
  items_[at].selected = selected;
  return *this;
}

GvListBox& GvListBox::deselectAll() {
  for (Item& item : items_) item.selected = false;
  return *this;
}

bool GvListBox::isSelected(long index) const {
  return items_[checked(index)].selected;
}

// With several items selected, this answers the lowest index.
long GvListBox::selection() const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].selected) return static_cast<long>(i);
  return noSelection;
}

std::vector<long> GvListBox::selectedIndexes() const {
  std::vector<long> indexes;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].selected) indexes.push_back(static_cast<long>(i));
  return indexes;
}

bool GvListBox::userSelect(long index) {
  // Holds back window deletion until this method is done, as a handler may close the window during
  // the notification.
  GvDispatchScope keepAlive;
  // A bad index from the person is turned down quietly instead of throwing.
  if (index < 0 || index >= count() || !userFocus()) return false;
  // With multiple selection a pick toggles the item; otherwise it selects it, and select() clears
  // the others.
  select(index, multiple_ ? !isSelected(index) : true);
  notify(GvEventId::selected);
  return true;
}

bool GvListBox::userEnter(long index) {
  GvDispatchScope keepAlive;
  if (!userSelect(index)) return false;
  // Asked again because the handlers of the selected event have just run and may have changed the
  // list box's state.
  if (!takesInput()) return false;
  notify(GvEventId::enter);
  return true;
}

GvSize GvListBox::contentMinimumSize() const {
  GvFont metrics = font();
  // Room for 12 average characters by 4 lines, plus 8 each way: 92 by 72 with the default font.
  return {12 * metrics.averageCharacterWidth() + 8, 4 * metrics.characterHeight() + 8};
}

std::string GvListBox::stateText() const {
  std::string state = " items=[";
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i) state += " ";
    // A star marks a selected item.
    if (items_[i].selected) state += "*";
    state += quoted(items_[i].text);
  }
  return state + "]";
}
