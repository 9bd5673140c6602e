#pragma once
// The designer framework's validator of unsigned integers typed into an entry field: the field may
// stay empty or hold a decimal number from `minimum` to `maximum` (a maximum of 0 bounds it by the
// largest 32-bit number only). Attached to a field, it also refuses every character but a digit as it
// is typed. The flag is the framework's and is kept for its callers; no check here depends on it.

#include "qdrum/pagekit/KValidator.h"

class YvEntryField;

class ZEMGUnsignedIntegerValidator : public KValidator {
 public:
  static constexpr long long largest = 2147483647;

  ZEMGUnsignedIntegerValidator(long long minimum, long long maximum, int flag);

  bool validate(const GvString& text, int flag = 0) const override;
  // The minimum.
  void defaultValue(GvString& value) const override;
  // Installs itself as the field's validator and watches what is typed into it; the validator
  // outlives the field.
  void attachTo(YvEntryField& field);

 protected:
  bool acceptsCharacter(char32_t character) const override { return character >= '0' && character <= '9'; }

 private:
  long long minimum_;
  long long maximum_;
  int flag_;
};
