/*
 * Keeps two list boxes and two change lists in step while designs move between the boxes.
 * initialize fills shown_, and each row carries a pointer to its element there as its handle.
 * command sends both buttons through move, with the boxes and the change lists swapped for the
 * opposite direction, and setButtons then enables a button only while its source box has rows.
 */
#include "qdrum/framework/ZEMGPhysicalDesignControl.h"

#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/presentation/HVProfile.h"

ZEMGPhysicalDesignControl::ZEMGPhysicalDesignControl(GvWindow* parent, const GvRectangle& rect)
    : YvMultiCellCanvas(controlId, parent, parent, rect),
      containingText_(containingText, this, this),
      containing_(containingList, this, this),
      availableText_(availableText, this, this),
      available_(availableList, this, this),
      add_(addButton, this, this),
      remove_(removeButton, this, this) {
  containingText_.setText("Containing");
  availableText_.setText("Available");
  add_.setText("< Add");
  remove_.setText("Remove >");
  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&containingText_, 1, 1);
  addToCell(&containing_, 1, 2, 1, 3);
  addToCell(&add_, 2, 2);
  addToCell(&remove_, 2, 3);
  addToCell(&availableText_, 3, 1);
  addToCell(&available_, 3, 2, 1, 3);
  cells.end();
  setButtons();
  GvCommandHandler::handleEventsFor(this);
}

void ZEMGPhysicalDesignControl::initialize(const ZEMGPhysicalDesignList& designs, int flag) {
  containing_.removeAll();
  available_.removeAll();
  added_.removeAll();
  removed_.removeAll();
  shown_.removeAll();
  ZEMPDOList<ZEMPhysicalDesign> all = ZEMPhysicalDesign::allInVersion(ZEMPDDSystem::getDefaultVersion());
  for (const ZEMPhysicalDesign& design : designs) shown_.addAsLast(design);
  for (ZEMPhysicalDesign* design = all.first(); design; design = all.next())
    if (!shown_.contains(*design)) shown_.addAsLast(*design);
  // Positions count from 1 and the containing designs come first, so position alone picks the box:
  // with 2 designs passed in and 5 shown, 1 and 2 go to containing_, 3 to 5 to available_. shown_
  // is complete before the first address is taken as a handle.
  for (std::size_t i = 1; i <= shown_.numberOfElements(); ++i) {
    ZEMPhysicalDesign& design = shown_.elementAtPosition(i);
    YvListBox& list = i <= designs.numberOfElements() ? containing_ : available_;
    list.addAsLast(design.get_FullName(), &design);
    if (i <= designs.numberOfElements() && flag == 1) added_.addAsLast(design);
  }
  initialized_ = true;
  setButtons();
}

bool ZEMGPhysicalDesignControl::command(GvCommandEvent& event) {
  if (event.commandId() == addButton) {
    move(available_, containing_, added_, removed_);
  } else if (event.commandId() == removeButton) {
    move(containing_, available_, removed_, added_);
  } else {
    return false;
  }
  setButtons();
  return true;
}

void ZEMGPhysicalDesignControl::move(YvListBox& from, YvListBox& to, ZEMGPhysicalDesignList& recordedIn,
                                     ZEMGPhysicalDesignList& undone) {
  long picked = from.selection();
  if (picked == GvListBox::noSelection) return;
  auto* design = static_cast<ZEMPhysicalDesign*>(from.itemHandle(picked));
  to.addAsLast(from.itemText(picked), design);
  from.remove(picked);
  // A move that reverses an earlier one cancels it: after Add the design is in added_, and Remove
  // then takes it out there and writes nothing to removed_.
  if (std::size_t position = undone.positionOf(*design); position != 0)
    undone.removeAtPosition(position);
  else
    recordedIn.addAsLast(*design);
  // Only Add gets here; designs that initialize proposes with flag 1 are not remembered.
  if (&to == &containing_)
    HVProfile::currentHalvernProfileHandle()->physicalDesignHistory().remember(design->get_FullName());
}

void ZEMGPhysicalDesignControl::setButtons() {
  add_.enable(available_.count() > 0);
  remove_.enable(containing_.count() > 0);
}
