/*
 * Turns typed digits into a number, compares it with bounds fixed at construction, and offers the
 * minimum as the default.
 */
#include "qdrum/framework/ZEMGUnsignedIntegerValidator.h"

#include "qdrum/kit/YvEntryField.h"

// Replacing a maximum of 0 here spares validate a special case.
ZEMGUnsignedIntegerValidator::ZEMGUnsignedIntegerValidator(long long minimum, long long maximum, int flag)
    : minimum_(minimum), maximum_(maximum == 0 ? largest : maximum), flag_(flag) {}

bool ZEMGUnsignedIntegerValidator::validate(const GvString& text, int) const {
  if (text.isEmpty()) return true;
  // More digits than the largest number has cannot be in range, whatever they are.
  if (text.length() > 10) return false;
  // Ten digits give at most 9999999999, which a long long holds, so 2147483648 is read correctly
  // before it fails the range check.
  long long value = 0;
  for (char c : text.str()) {
    if (!acceptsCharacter(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  return value >= minimum_ && value <= maximum_;
}

void ZEMGUnsignedIntegerValidator::defaultValue(GvString& value) const {
  value = GvString::number(minimum_);
}

void ZEMGUnsignedIntegerValidator::attachTo(YvEntryField& field) {
  field.setValidator(this);
  attach(field);
}
