#include "framework/ZEMGUnsignedIntegerValidator.h"

#include "kit/YvEntryField.h"

ZEMGUnsignedIntegerValidator::ZEMGUnsignedIntegerValidator(long long minimum, long long maximum,
                                                           int refuseTyping)
    : minimum_(minimum), maximum_(maximum == 0 ? largest : maximum), refuseTyping_(refuseTyping != 0) {}

bool ZEMGUnsignedIntegerValidator::validate(const GvString& text) const {
  if (text.isEmpty()) return true;
  // More digits than the largest number has cannot be in range, whatever they are.
  if (text.length() > 10) return false;
  long long value = 0;
  for (char c : text.str()) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= minimum_ && value <= maximum_;
}

void ZEMGUnsignedIntegerValidator::attachTo(YvEntryField& field) {
  field.setContentCheck([this](const GvString& text) { return validate(text); });
  if (refuseTyping_) handleEventsFor(&field);
}

bool ZEMGUnsignedIntegerValidator::characterKeyPress(GvKeyboardEvent& event) {
  char c = event.character();
  return c < '0' || c > '9';
}
