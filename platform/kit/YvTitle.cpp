/*
 * Reads and writes the object text straight through the frame, and keeps only the view text
 * itself. The frame is not owned and must outlive the title; it may be null.
 */
#include "qdrum/kit/YvTitle.h"

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvWindow.h"

YvTitle::YvTitle(GvWindow* frame, unsigned long objectTextId, unsigned long viewTextId, unsigned long)
    : frame_(frame) {
  if (viewTextId) viewText_ = GvResourceLibrary::text(viewTextId);
  // An id of 0 leaves the text the frame already has.
  if (frame_ && objectTextId) frame_->setText(GvResourceLibrary::text(objectTextId));
}

GvString YvTitle::objectText() const {
  return frame_ ? frame_->text() : GvString();
}

YvTitle& YvTitle::setObjectText(const GvString& text) {
  if (frame_) frame_->setText(text);
  return *this;
}
