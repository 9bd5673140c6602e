/*
 * Builds the five push buttons in the order of buttonIds, using each id both as the command id and
 * as the key of the button's text, and finds them again by id.
 */
#include "qdrum/framework/ZEMGNoteBookButton5Pad.h"

#include "qdrum/gavel/GvResourceLibrary.h"

ZEMGNoteBookButton5Pad::ZEMGNoteBookButton5Pad(GvWindow* parent, GvWindow* owner)
    : YvSetCanvas(padId, parent, owner) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i] = std::make_unique<YvPushButton>(buttonIds[i], this, this);
    buttons_[i]->setText(GvResourceLibrary::text(buttonIds[i]));
    buttons_[i]->enableTabStop();
  }
}

ZEMGNoteBookButton5Pad::~ZEMGNoteBookButton5Pad() = default;

YvPushButton* ZEMGNoteBookButton5Pad::button(unsigned long id) const {
  for (const auto& button : buttons_)
    if (button->id() == id) return button.get();
  return nullptr;
}

// An id that is not on the pad changes nothing; returning the pad lets calls be chained.
ZEMGNoteBookButton5Pad& ZEMGNoteBookButton5Pad::enableButton(unsigned long id, bool enabled) {
  if (YvPushButton* found = button(id)) found->enable(enabled);
  return *this;
}
