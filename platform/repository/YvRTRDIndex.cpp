/*
 * Finds an index's table backwards, by asking the repository which tables hold the index.
 */
#include "qdrum/repository/YvRTRDIndex.h"

#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

YvRTRDTable* YvRTRDIndex::owningTable() const {
  auto tables = repository().referrersOf(this, YvRTRDTable::kHasIndexes);
  return tables.empty() ? nullptr : dynamic_cast<YvRTRDTable*>(tables.front());
}
