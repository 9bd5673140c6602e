#include "repository/YvRTRDIndex.h"

#include "repository/YvRTRDTable.h"
#include "repository/YvRepository.h"

YvRTRDTable* YvRTRDIndex::owningTable() const {
  auto tables = repository().referrersOf(this, YvRTRDTable::kHasIndexes);
  return tables.empty() ? nullptr : dynamic_cast<YvRTRDTable*>(tables.front());
}
