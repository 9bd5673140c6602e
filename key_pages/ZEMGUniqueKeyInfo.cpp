/*
 * Builds a unique key's identity from its column names and renames columns in such a list, for the
 * page's records and the queued actions alike.
 */
#include "qdrum/key_pages/ZEMGUniqueKeyInfo.h"

GvString ZEMGUniqueKeyInfo::identityOf(const GvSequence<GvString>& names) {
  GvString identity;
  // Names A, B and C give "A!B!C"; an empty list gives an empty identity.
  for (const GvString& column : names) identity += (identity.isEmpty() ? GvString() : GvString("!")) + column;
  return identity;
}

void ZEMGUniqueKeyInfo::replaceName(GvSequence<GvString>& names, const GvString& oldName,
                                    const GvString& newName) {
  for (GvString& column : names)
    if (column == oldName) column = newName;
}

int ZEMGUniqueKeyInfo::replaceColumnName(const GvString& oldName, const GvString& newName) {
  replaceName(columns, oldName, newName);
  return 1;
}
