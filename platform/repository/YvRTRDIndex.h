#pragma once
// An index on a table (class "HalvernTRDIndex"), a part of its table, with an ordered list of the
// columns it uses.

#include "qdrum/repository/YvHalvernObject.h"

class YvRTRDTable;

class YvRTRDIndex : public YvHalvernObject {
 public:
  static constexpr const char* kClassName = "HalvernTRDIndex";
  static constexpr const char* kHasIndexColumns = "pHasIndexColumns";

  // The table the index belongs to, or null.
  YvRTRDTable* owningTable() const;

 private:
  friend class YvRepository;
  using YvHalvernObject::YvHalvernObject;
};
