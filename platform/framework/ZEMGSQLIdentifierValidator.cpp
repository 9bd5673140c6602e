/*
 * Checks a name by length, first character and then every character, and hooks that check to an
 * entry field through a captured this pointer.
 */
#include "qdrum/framework/ZEMGSQLIdentifierValidator.h"

#include "qdrum/kit/YvEntryField.h"

namespace {
bool isLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isNational(char c) {
  return c == '#' || c == '@' || c == '$';
}
}  // namespace

ZEMGSQLIdentifierValidator::ZEMGSQLIdentifierValidator(int nameType) : nameType_(nameType) {}

bool ZEMGSQLIdentifierValidator::validate(const GvString& text, int emptyAllowed) const {
  // Deciding the empty case first guarantees that text[0] below is a real character.
  if (text.isEmpty()) return emptyAllowed != 0;
  // A name of 18 characters passes, one of 19 does not.
  if (text.length() > longestName) return false;
  if (!isLetter(text[0]) && !isNational(text[0])) return false;
  for (char c : text.str()) {
    if (!isLetter(c) && !isNational(c) && c != '_' && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

void ZEMGSQLIdentifierValidator::attachTo(YvEntryField& field) const {
  field.setContentCheck([this](const GvString& text) { return validate(text, 1); });
}
