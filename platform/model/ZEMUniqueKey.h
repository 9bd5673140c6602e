#pragma once
// A unique key of a table (class "HalvernTRDUniqueKey", relation "pHasUniqueKeys" of its table, in
// the order they were made).

#include "qdrum/model/ZEMKey.h"

class ZEMUniqueKey : public ZEMKey {
 public:
  static constexpr const char* kClassName = "HalvernTRDUniqueKey";

  ZEMUniqueKey() = default;
  // Creates a unique key of `table`, without columns, after its others. GvInvalidRequest for a null table.
  ZEMUniqueKey(const ZEMKeyUOName& name, ZEMTable* table);

  // Removes the key from the model; the next store deletes it from the repository.
  void deleteUniqueKey();

 private:
  friend class ZEMTable;
  ZEMUniqueKey(YvHalvernObject* key, YvRTRDTable* table) : ZEMKey(key, table) {}
};
