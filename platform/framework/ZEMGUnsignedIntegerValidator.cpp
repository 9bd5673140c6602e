#include "framework/ZEMGUnsignedIntegerValidator.h"

#include <algorithm>

ZEMGUnsignedIntegerValidator::ZEMGUnsignedIntegerValidator(unsigned long minimum, unsigned long maximum,
                                                           int flag)
    : minimum_(minimum), maximum_(maximum), required_(flag == 1) {}

bool ZEMGUnsignedIntegerValidator::validate(const GvString& text, int) const {
  if (text.isEmpty()) return !required_;
  const std::string& digits = text.str();
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // Beyond nineteen digits the value passes every maximum there is.
  if (digits.size() > 19) return false;
  unsigned long long value = std::stoull(digits);
  return value >= minimum_ && (maximum_ == 0 || value <= maximum_);
}

void ZEMGUnsignedIntegerValidator::defaultValue(GvString& value) const {
  value = GvString::number(static_cast<long long>(minimum_));
}
