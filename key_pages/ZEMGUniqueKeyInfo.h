#pragma once
// The record of one unique key on the unique-keys page: its column names in key order, the model key
// it stands for (none for a key made on the page and not saved yet) and its placeholder, the name the
// page's create action makes the key under. A key's identity is its column names joined by "!".

#include <memory>

#include "qdrum/gavel/GvSequence.h"
#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMUniqueKey.h"

class ZEMGUniqueKeyInfo {
 public:
  ZEMGUniqueKeyInfo(GvSequence<GvString> keyColumns, std::unique_ptr<ZEMUniqueKey> key, GvString placeholder)
      : columns(std::move(keyColumns)), uniqueKey(std::move(key)), name(std::move(placeholder)) {}

  // Sets `identity` to the identity of the record's columns.
  void buildUniqueKeyName(GvString& identity) const { identity = identityOf(columns); }
  // Every column named `oldName` is named `newName`; answers 1.
  int replaceColumnName(const GvString& oldName, const GvString& newName);

  static GvString identityOf(const GvSequence<GvString>& names);
  static void replaceName(GvSequence<GvString>& names, const GvString& oldName, const GvString& newName);

  GvSequence<GvString> columns;
  std::unique_ptr<ZEMUniqueKey> uniqueKey;
  GvString name;
};
