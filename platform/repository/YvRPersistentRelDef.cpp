/*
 * Steps through a table definition's columns in the order its relation keeps them, and names them
 * its parts, so removing the definition removes them too.
 */
#include "qdrum/repository/YvRPersistentRelDef.h"

#include "qdrum/repository/YvRColumnDefinition.h"

YvRColumnDefinition* YvRPersistentRelDef::_getFirst_pHasColumns() const {
  return dynamic_cast<YvRColumnDefinition*>(firstRelated(kHasColumns));
}

YvRColumnDefinition* YvRPersistentRelDef::_getNext_pHasColumns(const YvRColumnDefinition* current) const {
  return dynamic_cast<YvRColumnDefinition*>(nextRelated(kHasColumns, current));
}

bool YvRPersistentRelDef::isPartRelation(const std::string& relation) const {
  return relation == kHasColumns;
}
