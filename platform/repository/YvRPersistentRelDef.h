#pragma once
// A table definition (class "HalvernPersistentRelDef"): the ordered columns a table is made of. The
// columns are its parts.

#include "qdrum/repository/YvHalvernObject.h"

class YvRColumnDefinition;

class YvRPersistentRelDef : public YvHalvernObject {
 public:
  static constexpr const char* kClassName = "HalvernPersistentRelDef";
  static constexpr const char* kHasColumns = "pHasColumns";

  YvRColumnDefinition* _getFirst_pHasColumns() const;
  // The column after `current` in column order; null after the last.
  YvRColumnDefinition* _getNext_pHasColumns(const YvRColumnDefinition* current) const;
  bool isPartRelation(const std::string& relation) const override;

 private:
  friend class YvRepository;
  using YvHalvernObject::YvHalvernObject;
};
