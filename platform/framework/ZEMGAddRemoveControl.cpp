/*
 * Lays out two lists with the buttons between them and moves names from one list to the other.
 * names_ holds the names of both lists together, so adding, removing and renaming must change it
 * along with the lists, while a move leaves it alone because the name stays in the control. The
 * moves share one helper that takes a source index; the variants differ only in how they find that
 * index.
 */
#include "qdrum/framework/ZEMGAddRemoveControl.h"

// add_ and remove_ take buttons_ as their parent, so buttons_ must stay declared before them:
// members are built in declaration order.
ZEMGAddRemoveControl::ZEMGAddRemoveControl(unsigned long id, GvWindow* parent, GvWindow* owner,
                                           const GvString& availableHeading, const GvString& selectedHeading)
    : YvMultiCellCanvas(id, parent, owner),
      availableHeading_(availableHeadingId, this, this),
      selectedHeading_(selectedHeadingId, this, this),
      available_(availableListId, this, this),
      selected_(selectedListId, this, this),
      buttons_(buttonSetId, this, this),
      add_(ADD_REMOVE_ADD_BUTTON, &buttons_, &buttons_),
      remove_(ADD_REMOVE_REMOVE_BUTTON, &buttons_, &buttons_) {
  availableHeading_.setText(availableHeading);
  selectedHeading_.setText(selectedHeading);
  add_.setText("Add >");
  remove_.setText("< Remove");
  buttons_.setOrientation(YvSetCanvas::Orientation::vertical);
  Batch cells(*this);  // one layout for the cells and sizes below
  // Columns 1, 3 and 5 hold the lists and the buttons; 2 and 4 get no control and separate them.
  addToCell(&availableHeading_, 1, 1);
  addToCell(&available_, 1, 2);
  addToCell(&buttons_, 3, 2);
  addToCell(&selectedHeading_, 5, 1);
  addToCell(&selected_, 5, 2);
  GvSize cell = defaultCell();
  setColumnWidth(1, cell.width, true);
  setColumnWidth(5, cell.width, true);
  setRowHeight(2, cell.height, true);
}

GvString ZEMGAddRemoveControl::get_AvailableItem() const {
  long index = available_.selection();
  return index == GvListBox::noSelection ? GvString() : available_.itemText(index);
}

GvString ZEMGAddRemoveControl::get_SelectedItem() const {
  long index = selected_.selection();
  return index == GvListBox::noSelection ? GvString() : selected_.itemText(index);
}

namespace {
GvSequence<GvString> itemsOf(const YvListBox& list) {
  GvSequence<GvString> names(static_cast<std::size_t>(list.count()));
  for (long i = 0; i < list.count(); ++i) names.addAsLast(list.itemText(i));
  return names;
}
}  // namespace

GvSequence<GvString> ZEMGAddRemoveControl::get_SelectedItems() const {
  return itemsOf(selected_);
}

bool ZEMGAddRemoveControl::addItemToChoose(const GvString& name) {
  // The set decides for both lists: after A was added and moved to "Selected", adding A again
  // fails here and neither list changes.
  if (!names_.insert(name).second) return false;
  available_.addAsLast(name);
  return true;
}

void ZEMGAddRemoveControl::move(YvListBox& from, long index, YvListBox& to) {
  // Covers a list with no highlighted entry as well as a name that locateText did not find; both
  // leave the lists as they are.
  if (index == GvListBox::noSelection) return;
  // The text must be read before the removal, as the index then stands for the next entry or none.
  GvString name = from.itemText(index);
  from.remove(index);
  to.addAsLast(name);
}

void ZEMGAddRemoveControl::moveToSelected() {
  move(available_, available_.selection(), selected_);
}

void ZEMGAddRemoveControl::moveToSelected(const GvString& name) {
  move(available_, available_.locateText(name), selected_);
}

void ZEMGAddRemoveControl::moveToAvailable() {
  move(selected_, selected_.selection(), available_);
}

void ZEMGAddRemoveControl::moveToAvailable(const GvString& name) {
  move(selected_, selected_.locateText(name), available_);
}

// Takes the first entry each time, so the order is kept: X and Y moved behind A give A, X, Y. Each
// pass shortens "Selected" by one, which ends the loop.
void ZEMGAddRemoveControl::moveAllToAvailable() {
  while (selected_.count() > 0) move(selected_, 0, available_);
}

void ZEMGAddRemoveControl::removeItem(const GvString& name) {
  // A name the control does not hold ends here, before any list is searched.
  if (names_.erase(name) == 0) return;
  for (YvListBox* list : {&available_, &selected_}) {
    long index = list->locateText(name);
    if (index != GvListBox::noSelection) list->remove(index);
  }
}

void ZEMGAddRemoveControl::replaceEntry(const GvString& oldName, const GvString& newName) {
  // The erase stands last because it changes the set, and runs only when the new name differs and
  // is free. With A and B present, A to B changes nothing, A to C goes through, and an unknown old
  // name adds nothing.
  if (oldName == newName || names_.count(newName) != 0 || names_.erase(oldName) == 0) return;
  names_.insert(newName);
  for (YvListBox* list : {&available_, &selected_}) {
    long index = list->locateText(oldName);
    if (index != GvListBox::noSelection) list->setItemText(index, newName);
  }
}

void ZEMGAddRemoveControl::cleanUpListBoxes() {
  available_.removeAll();
  selected_.removeAll();
  // Must be emptied with the lists, or addItemToChoose would go on refusing the names just
  // removed.
  names_.clear();
}

void ZEMGAddRemoveControl::deselectAll() {
  available_.deselectAll();
  selected_.deselectAll();
}

void ZEMGAddRemoveControl::enableControls(bool enable) {
  // The element type is spelled out because the controls are of different classes and a plain
  // braced list could not settle on one pointer type.
  for (GvWindow* control : std::initializer_list<GvWindow*>{&availableHeading_, &selectedHeading_,
                                                            &available_, &selected_, &add_, &remove_})
    control->enable(enable);
}

void ZEMGAddRemoveControl::setSelectedRequired() {
  selectedHeading_.setRequired();
}

unsigned long ZEMGAddRemoveControl::commandOfEnter(unsigned long controlId) {
  if (controlId == availableListId) return ADD_REMOVE_ADD_BUTTON;
  if (controlId == selectedListId) return ADD_REMOVE_REMOVE_BUTTON;
  return 0;
}

bool ZEMGAddRemoveControl::postCommandOfEnter(GvWindow& page, unsigned long controlId) {
  unsigned long command = commandOfEnter(controlId);
  if (command == 0) return false;
  // Posted and not sent, so the page gets the command as an event of its own, after the current
  // one. Enter in list 502 posts 500, in list 503 it posts 501.
  page.postEvent(GvEventId::command, static_cast<GvParam>(command),
                 static_cast<GvParam>(GvCommandEvent::Source::other));
  return true;
}
