#include "framework/ZEMGAddRemoveControl.h"

namespace {
// Fixed texts of the control, not resources of the designers.
constexpr const char* availableText = "Available";
constexpr const char* selectedText = "Selected";
constexpr const char* addText = "Add >>";
constexpr const char* removeText = "<< Remove";
}  // namespace

ZEMGAddRemoveControl::ZEMGAddRemoveControl(GvWindow* parent, GvWindow* owner)
    : YvMultiCellCanvas(controlId, parent, owner),
      availableHeading_(ADD_REMOVE_AVAILABLE_HEADING, this, this),
      selectedHeading_(ADD_REMOVE_SELECTED_HEADING, this, this),
      available_(ADD_REMOVE_AVAILABLE_LIST, this, this),
      selected_(ADD_REMOVE_SELECTED_LIST, this, this),
      addButton_(ADD_REMOVE_ADD_BUTTON, this, this),
      removeButton_(ADD_REMOVE_REMOVE_BUTTON, this, this) {
  availableHeading_.setText(availableText);
  selectedHeading_.setText(selectedText);
  addButton_.setText(addText);
  removeButton_.setText(removeText);
  addToCell(&availableHeading_, 1, 1);
  addToCell(&selectedHeading_, 3, 1);
  addToCell(&available_, 1, 2, 1, 3);
  addToCell(&addButton_, 2, 2);
  addToCell(&removeButton_, 2, 4);
  addToCell(&selected_, 3, 2, 1, 3);
  setColumnWidth(1, defaultCell().width, true);
  setColumnWidth(3, defaultCell().width, true);
  setRowHeight(3, defaultCell().height, true);
}

GvString ZEMGAddRemoveControl::highlighted(const YvListBox& list) {
  long index = list.selection();
  return index == GvListBox::noSelection ? GvString() : list.itemText(index);
}

GvString ZEMGAddRemoveControl::get_AvailableItem() const {
  return highlighted(available_);
}

GvString ZEMGAddRemoveControl::get_SelectedItem() const {
  return highlighted(selected_);
}

GvSequence<GvString> ZEMGAddRemoveControl::get_SelectedItems() const {
  GvSequence<GvString> names;
  for (long i = 0; i < selected_.count(); ++i) names.addAsLast(selected_.itemText(i));
  return names;
}

void ZEMGAddRemoveControl::addItemToChoose(const GvString& name) {
  available_.addAsLast(name);
}

void ZEMGAddRemoveControl::move(YvListBox& from, YvListBox& to, const GvString& name) {
  long index = from.locateText(name);
  if (index == GvListBox::noSelection) return;
  from.remove(index);
  to.addAsLast(name);
}

void ZEMGAddRemoveControl::moveToSelected(const GvString& name) {
  move(available_, selected_, name);
}

void ZEMGAddRemoveControl::moveToAvailable(const GvString& name) {
  move(selected_, available_, name);
}

void ZEMGAddRemoveControl::replaceEntry(const GvString& oldName, const GvString& newName) {
  for (YvListBox* list : {&available_, &selected_}) {
    long index = list->locateText(oldName);
    if (index != GvListBox::noSelection) list->setItemText(index, newName);
  }
}

void ZEMGAddRemoveControl::removeItem(const GvString& name) {
  for (YvListBox* list : {&available_, &selected_}) {
    long index = list->locateText(name);
    if (index != GvListBox::noSelection) list->remove(index);
  }
}

void ZEMGAddRemoveControl::cleanUpListBoxes() {
  available_.removeAll();
  selected_.removeAll();
}
