#pragma once
// The designer framework's two-list control: the names a page offers (the available list, 502) and the
// names the person chose (the selected list, 503), with an add button (500) and a remove button (501)
// between them. The control has window id 0. The buttons' commands and the lists' notifications go on
// to the control's owner, so the page's handlers attached to the control hear them; the control itself
// moves no name: the page decides.

#include "gavel/GvSequence.h"
#include "kit/YvListBox.h"
#include "kit/YvMultiCellCanvas.h"
#include "kit/YvPushButton.h"
#include "kit/YvStaticText.h"

class ZEMGAddRemoveControl : public YvMultiCellCanvas {
 public:
  static constexpr unsigned long controlId = 0;
  static constexpr unsigned long ADD_REMOVE_ADD_BUTTON = 500;
  static constexpr unsigned long ADD_REMOVE_REMOVE_BUTTON = 501;
  static constexpr unsigned long ADD_REMOVE_AVAILABLE_LIST = 502;
  static constexpr unsigned long ADD_REMOVE_SELECTED_LIST = 503;
  static constexpr unsigned long ADD_REMOVE_AVAILABLE_HEADING = 504;
  static constexpr unsigned long ADD_REMOVE_SELECTED_HEADING = 505;

  ZEMGAddRemoveControl(GvWindow* parent, GvWindow* owner);
  const char* kind() const override { return "two-list control"; }

  // The highlighted name of a list; empty when none is highlighted.
  GvString get_AvailableItem() const;
  GvString get_SelectedItem() const;
  // Every name of the selected list, in its order.
  GvSequence<GvString> get_SelectedItems() const;
  long totalSelectedItems() const { return selected_.count(); }

  // Appends a name to the available list.
  void addItemToChoose(const GvString& name);
  // Moves a name from one list to the end of the other; a name the list does not hold changes nothing.
  void moveToSelected(const GvString& name);
  void moveToAvailable(const GvString& name);
  // Gives an entry of either list a new name, in place.
  void replaceEntry(const GvString& oldName, const GvString& newName);
  // Takes a name out of both lists.
  void removeItem(const GvString& name);
  void cleanUpListBoxes();

  YvListBox& availableList() { return available_; }
  YvListBox& selectedList() { return selected_; }

 private:
  static GvString highlighted(const YvListBox& list);
  static void move(YvListBox& from, YvListBox& to, const GvString& name);

  YvStaticText availableHeading_;
  YvStaticText selectedHeading_;
  YvListBox available_;
  YvListBox selected_;
  YvPushButton addButton_;
  YvPushButton removeButton_;
};
