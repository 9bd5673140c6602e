#pragma once
// The designer framework's two-list control: the entries a person may choose from ("Available", list
// 502) and those chosen ("Selected", list 503), with an add button (500) and a remove button (501)
// between them. The buttons' commands, and the lists' selection and Enter notifications, go on to the
// control's owner (the page), which moves the entries with the operations below: the control moves
// nothing by itself.
//
// Each name stands at most once in the control, in one of its lists; the highlighted entry of a list is
// its selected item.

#include <unordered_set>

#include "qdrum/gavel/GvSequence.h"
#include "qdrum/gavel/GvString.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"

class ZEMGAddRemoveControl : public YvMultiCellCanvas {
 public:
  static constexpr unsigned long ADD_REMOVE_ADD_BUTTON = 500;
  static constexpr unsigned long ADD_REMOVE_REMOVE_BUTTON = 501;
  static constexpr unsigned long availableListId = 502;
  static constexpr unsigned long selectedListId = 503;
  static constexpr unsigned long availableHeadingId = 504;
  static constexpr unsigned long selectedHeadingId = 505;
  static constexpr unsigned long buttonSetId = 506;

  ZEMGAddRemoveControl(unsigned long id, GvWindow* parent, GvWindow* owner, const GvString& availableHeading,
                       const GvString& selectedHeading);
  const char* kind() const override { return "add-remove control"; }

  // The highlighted entry of a list; empty when none is highlighted.
  GvString get_AvailableItem() const;
  GvString get_SelectedItem() const;
  // The entries of "Selected", in order.
  GvSequence<GvString> get_SelectedItems() const;
  long totalSelectedItems() const { return selected_.count(); }
  bool isAvailable(const GvString& name) const {
    return available_.locateText(name) != GvListBox::noSelection;
  }
  bool isSelected(const GvString& name) const { return selected_.locateText(name) != GvListBox::noSelection; }

  // Appends `name` to "Available" when it stands in neither list; answers whether it was added.
  bool addItemToChoose(const GvString& name);
  // Moves the highlighted "Available" entry, or the named one, to the end of "Selected".
  void moveToSelected();
  void moveToSelected(const GvString& name);
  // Moves the highlighted "Selected" entry, or the named one, to the end of "Available".
  void moveToAvailable();
  void moveToAvailable(const GvString& name);
  void moveAllToAvailable();
  // Takes `name` out of whichever list holds it.
  void removeItem(const GvString& name);
  // Gives the entry `oldName` the text `newName`, where it stands.
  void replaceEntry(const GvString& oldName, const GvString& newName);
  void cleanUpListBoxes();
  void deselectAll();
  // Enables or disables the lists, headings and buttons together.
  void enableControls(bool enable);
  // Marks the "Selected" heading as required.
  void setSelectedRequired();
  // What Enter (a double click) in a list of the control stands for: the add command in "Available",
  // the remove command in "Selected"; 0 for another control.
  static unsigned long commandOfEnter(unsigned long controlId);
  // Posts that command to `page` for Enter in `controlId`; false (nothing posted) for another control.
  static bool postCommandOfEnter(GvWindow& page, unsigned long controlId);

  YvListBox& availableList() { return available_; }
  YvListBox& selectedList() { return selected_; }

 private:
  static void move(YvListBox& from, long index, YvListBox& to);

  YvStaticText availableHeading_;
  YvStaticText selectedHeading_;
  YvListBox available_;
  YvListBox selected_;
  YvSetCanvas buttons_;
  YvPushButton add_;
  YvPushButton remove_;
  std::unordered_set<GvString> names_;
};
