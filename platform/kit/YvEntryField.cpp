/*
 * Answers the validity query through a single replaceable check function, which setValidator()
 * fills with a call to the validator.
 */
#include "qdrum/kit/YvEntryField.h"

#include "qdrum/pagekit/KValidator.h"

YvEntryField::YvEntryField(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                           unsigned long style)
    : GvEditControl(id, parent, owner, rect, style, defaultLimit) {
  enableTabStop();
}

YvEntryField& YvEntryField::setContentCheck(ContentCheck check) {
  // Leaves validator_ alone, so validator() may still name one whose check has been replaced.
  check_ = std::move(check);
  return *this;
}

bool YvEntryField::isContentValid() const {
  return !check_ || check_(text());
}

YvEntryField& YvEntryField::setValidator(KValidator* validator) {
  validator_ = validator;
  if (!validator) return setContentCheck(nullptr);
  // Captures the bare pointer: the validator must outlive this check or be uninstalled first.
  return setContentCheck([validator](const GvString& text) { return validator->validate(text, 0); });
}

GvSize YvEntryField::contentMinimumSize() const {
  GvFont metrics = font();
  return {10 * metrics.averageCharacterWidth() + 8, metrics.characterHeight() + 8};
}
