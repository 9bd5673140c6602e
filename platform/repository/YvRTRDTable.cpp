#include "qdrum/repository/YvRTRDTable.h"

#include "qdrum/repository/YvRPersistentRelDef.h"

YvRPersistentRelDef* YvRTRDTable::_getFirst_pHasTDefinition() const {
  return dynamic_cast<YvRPersistentRelDef*>(firstRelated(kHasTDefinition));
}

bool YvRTRDTable::isPartRelation(const std::string& relation) const {
  return relation == kHasIndexes || relation == kHasColumnStatistics || relation == kHasPrimaryKey ||
         relation == kHasUniqueKeys || relation == kHasForeignKeys || relation == kHasCheckConstraints ||
         relation == kHasPartitions;
}
