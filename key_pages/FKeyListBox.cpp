/*
 * Stores a heap copy of a definition in its item's handle and deletes it when the item is removed,
 * the list is emptied or the box is destroyed.
 */
#include "qdrum/key_pages/FKeyListBox.h"

FKeyListBox::FKeyListBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                         const GvListBox::Style& style)
    : YvListBox(id, parent, owner, rect, style) {}

FKeyListBox::~FKeyListBox() {
  for (long index = 0; index < count(); ++index) delete getConstraint(index);
}

void FKeyListBox::setConstraint(long index, const ZEMGConstraint* definition) {
  ZEMGConstraint* replaced = getConstraint(index);
  // The copy is made before the old definition is deleted, so an item may be given its own
  // definition again.
  setItemHandle(index, definition ? new ZEMGConstraint(*definition) : nullptr);
  delete replaced;
}

ZEMGConstraint* FKeyListBox::getConstraint(long index) const {
  return static_cast<ZEMGConstraint*>(itemHandle(index));
}

void FKeyListBox::remove(long index) {
  delete getConstraint(index);
  YvListBox::remove(index);
}

void FKeyListBox::removeAll() {
  for (long index = 0; index < count(); ++index) delete getConstraint(index);
  YvListBox::removeAll();
}
