#pragma once
// The designer framework's check of a name typed into an entry field: an ordinary SQL identifier of
// the database, a letter or one of '#', '@', '$' first, then letters, digits, '_', '#', '@' and '$',
// at most 18 characters. Attached to a field, it answers the field's own validity query.

#include "qdrum/gavel/GvString.h"

class YvEntryField;

class ZEMGSQLIdentifierValidator {
 public:
  static constexpr std::size_t longestName = 18;

  // Name type 0, the only one the designers use, is the column and key name.
  explicit ZEMGSQLIdentifierValidator(int nameType);

  // True when `text` is a name of this type; with `emptyAllowed` non-zero an empty text passes too.
  bool validate(const GvString& text, int emptyAllowed) const;
  // The field's validity query asks validate(text, 1) from now on; the validator outlives the field.
  void attachTo(YvEntryField& field) const;

  int nameType() const { return nameType_; }

 private:
  int nameType_;
};
