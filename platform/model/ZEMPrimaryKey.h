#pragma once
// The primary key of a table (class "HalvernTRDPrimaryKey", relation "pHasPrimaryKey" of its table).
// A table has at most one.

#include "qdrum/model/ZEMKey.h"

class ZEMPrimaryKey : public ZEMKey {
 public:
  static constexpr const char* kClassName = "HalvernTRDPrimaryKey";

  // An empty handle, for ZEMTable::get_PrimaryKey to fill.
  ZEMPrimaryKey() = default;
  // Creates the primary key of `table`, without columns. GvInvalidRequest for a null table or one that
  // has a primary key already.
  ZEMPrimaryKey(const ZEMKeyUOName& name, ZEMTable* table);

  // Removes the key from the model; the next store deletes it from the repository.
  void deletePrimaryKey();
  // True while a foreign key of the model refers to the key's table: its columns stand for the key's,
  // so the key may not change until no foreign key refers to it.
  bool isNotChangeable() const;

 private:
  friend class ZEMTable;
  ZEMPrimaryKey(YvHalvernObject* key, YvRTRDTable* table) : ZEMKey(key, table) {}
};
