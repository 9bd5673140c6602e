#pragma once
// The designer framework's validator of unsigned integers: digits only, the value from the minimum to
// the maximum (a maximum of 0 sets no upper bound). An empty text is valid unless the flag is 1; its
// default is the minimum.

#include "pagekit/KValidator.h"

class ZEMGUnsignedIntegerValidator : public KValidator {
 public:
  ZEMGUnsignedIntegerValidator(unsigned long minimum, unsigned long maximum, int flag);

  bool validate(const GvString& text, int flag) const override;
  void defaultValue(GvString& value) const override;

 protected:
  bool acceptsCharacter(char character) const override { return character >= '0' && character <= '9'; }

 private:
  unsigned long minimum_;
  unsigned long maximum_;
  bool required_;
};
