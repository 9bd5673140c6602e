/*
 * Holds a row's text and icon, and hands redraws and its own removal over to the container.
 */
#include "qdrum/gavel/GvRowItem.h"

#include <new>

#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvResourceLibrary.h"

GvRowItem::GvRowItem(const GvString& text, unsigned long iconId) : text_(text), iconId_(iconId) {}

GvRowItem::GvRowItem(const GvString& text, GvSystemPointerHandle icon) : GvRowItem(text, icon.asUnsigned()) {}

GvRowItem::GvRowItem(const GvResourceId& text, const GvResourceId& icon)
    : GvRowItem(GvResourceLibrary::text(text.id()), icon.id()) {}

GvRowItem::~GvRowItem() {
  if (container_) container_->removeRow(this);
}

GvRowItem& GvRowItem::setText(const GvString& text) {
  // Only stores the text; the redraw is asked for separately, with refresh().
  text_ = text;
  return *this;
}

void GvRowItem::refresh(GvCnrCtl* container, bool immediate) {
  // A container passed in wins over the row's own; with neither, nothing is done.
  GvCnrCtl* target = container ? container : container_;
  if (target) target->refreshRow(this, immediate);
}

void* GvRowItem::operator new(std::size_t size) {
  return ::operator new(size);
}
void GvRowItem::operator delete(void* row) noexcept {
  ::operator delete(row);
}
