#pragma once
// The designer framework's check of a count typed into an entry field: the field may stay empty or
// hold a decimal number from `minimum` to `maximum` (a maximum of 0 bounds it by the largest 32-bit
// number only). With `refuseTyping` set, characters other than digits are not taken as they are
// typed; without it they are, and only the field's validity query objects to them.

#include "gavel/GvKeyboardHandler.h"
#include "gavel/GvString.h"

class YvEntryField;

class ZEMGUnsignedIntegerValidator : public GvKeyboardHandler {
 public:
  static constexpr long long largest = 2147483647;

  ZEMGUnsignedIntegerValidator(long long minimum, long long maximum, int refuseTyping);

  bool validate(const GvString& text) const;
  // The field's validity query asks validate() from now on; the validator outlives the field.
  void attachTo(YvEntryField& field);

 protected:
  bool characterKeyPress(GvKeyboardEvent& event) override;

 private:
  long long minimum_;
  long long maximum_;
  bool refuseTyping_;
};
