#pragma once
// The design adviser's proposal of a foreign key, handed to the table window with zemgSetAdviserData
// (kind "Foreign key"): a key name, the parent table and the child columns in the order of the
// parent's primary key. A proposal may hold no key (the adviser found none to propose).

#include <optional>

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMPDOList.h"
#include "qdrum/model/ZEMTable.h"

class ZEMFKProp {
 public:
  struct ProposedKey {
    GvString name;
    ZEMTable parentTable;
    ZEMPDOList<ZEMColumn> childColumns;
  };

  ZEMFKProp() = default;
  explicit ZEMFKProp(ProposedKey key) : key_(std::move(key)) {}

  // The proposed key; null when there is none.
  const ProposedKey* get_fkprop() const { return key_ ? &*key_ : nullptr; }

 private:
  std::optional<ProposedKey> key_;
};
