#pragma once
// A relational table of the repository (class "HalvernTRDTable"). It lies in a collection, may name a
// table definition (shared: several tables may use one) and owns its indexes, column statistics, keys,
// check constraints and partitions.

#include "qdrum/repository/YvHalvernObject.h"

class YvRPersistentRelDef;

class YvRTRDTable : public YvHalvernObject {
 public:
  static constexpr const char* kClassName = "HalvernTRDTable";
  static constexpr const char* kHasTDefinition = "pHasTDefinition";
  static constexpr const char* kInCollection = "pInCollection";
  static constexpr const char* kHasIndexes = "pHasIndexes";
  static constexpr const char* kHasColumnStatistics = "pHasColumnStats";
  static constexpr const char* kHasPrimaryKey = "pHasPrimaryKey";
  static constexpr const char* kHasUniqueKeys = "pHasUniqueKeys";
  static constexpr const char* kHasForeignKeys = "pHasForeignKeys";
  static constexpr const char* kHasCheckConstraints = "pHasCheckConstraints";
  static constexpr const char* kHasPartitions = "pHasPartitions";

  // The table's definition, or null.
  YvRPersistentRelDef* _getFirst_pHasTDefinition() const;
  bool isPartRelation(const std::string& relation) const override;

 private:
  friend class YvRepository;
  using YvHalvernObject::YvHalvernObject;
};
