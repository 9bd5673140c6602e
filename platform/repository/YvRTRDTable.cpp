#include "qdrum/repository/YvRTRDTable.h"

#include "qdrum/repository/YvRPersistentRelDef.h"

YvRPersistentRelDef* YvRTRDTable::_getFirst_pHasTDefinition() const {
  // Asked for at every column made: the repository makes each object of its class's own type, so
  // the class name tells what a cast would.
  YvHalvernObject* first = firstRelated(kHasTDefinition);
  if (!first || first->className().str() != YvRPersistentRelDef::kClassName) return nullptr;
  return static_cast<YvRPersistentRelDef*>(first);
}

bool YvRTRDTable::isPartRelation(const std::string& relation) const {
  return relation == kHasIndexes || relation == kHasColumnStatistics || relation == kHasPrimaryKey ||
         relation == kHasUniqueKeys || relation == kHasForeignKeys || relation == kHasCheckConstraints ||
         relation == kHasPartitions;
}
