/*
 * Keeps an index as a repository object related to its table, its columns and its partition
 * limits. The constructor creates the index and hangs it on the table; get_Table goes back the
 * other way, and addColumn uses it to check that a column belongs there. Limit keys are separate
 * attributes numbered by partition, so the partition count must be set before they are.
 */
#include "qdrum/model/ZEMIndex.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRTRDIndex.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

// Partition 3 keeps its limit key under "limitKey.3".
std::string ZEMIndex::limitKeyAttribute(int partition) {
  return "limitKey." + std::to_string(partition);
}

ZEMIndex::ZEMIndex(YvRTRDIndex* index, int flag) : ZEMPhysicalDesignObject(index) {
  if (flag != 1) throw GvInvalidRequest("An index handle is made with flag 1");
}

// The name is checked before anything is created. The new index takes its version and qualifier
// from the table.
ZEMIndex::ZEMIndex(const GvString& name, ZEMTable& table) {
  if (name.isEmpty()) throw GvInvalidRequest("A new index needs a name");
  YvRTRDTable* onTable = table.repositoryTable();
  auto* index = onTable->repository().create<YvRTRDIndex>(onTable->versionString());
  object_ = index;
  onTable->addRelated(YvRTRDTable::kHasIndexes, index);
  index->setAttribute(kQualifier, onTable->attributeText(kQualifier));
  set_FullName("", name, "", "");
}

YvRTRDIndex* ZEMIndex::repositoryIndex() const {
  // The cast is unchecked; it holds because both constructors that set the object take or create a
  // YvRTRDIndex.
  return static_cast<YvRTRDIndex*>(&live());
}

ZEMTable ZEMIndex::get_Table() const {
  return ZEMTable(repositoryIndex()->owningTable(), 1);
}

ZEMRDBSystem ZEMIndex::get_RDBSystem() const {
  ZEMTable table = get_Table();
  return table.isNull() ? ZEMRDBSystem() : table.get_RDBSystem();
}

ZEMPDOList<ZEMColumn> ZEMIndex::get_ListOfColumns() const {
  ZEMPDOList<ZEMColumn> columns;
  for (YvHalvernObject* column : repositoryIndex()->related(YvRTRDIndex::kHasIndexColumns)) {
    if (auto* typed = dynamic_cast<YvRColumnDefinition*>(column)) columns.add(ZEMColumn(typed));
  }
  return columns;
}

void ZEMIndex::addColumn(const ZEMColumn& column) {
  YvRTRDIndex* index = repositoryIndex();
  ZEMTable table = get_Table();
  // The null tests come first, so the table's columns are read only when there is a table.
  if (column.isNull() || table.isNull() || !table.get_Columns().contains(column)) {
    throw GvInvalidRequest("An index uses columns of its own table");
  }
  index->addRelated(YvRTRDIndex::kHasIndexColumns, column.getCacheObject());
}

void ZEMIndex::removeColumn(const ZEMColumn& column) {
  repositoryIndex()->removeRelated(YvRTRDIndex::kHasIndexColumns, column.getCacheObject());
}

short ZEMIndex::get_NUMPARTS() const {
  return static_cast<short>(live().attributeNumber(kNumParts, 0));
}

// Changes the count alone; limit keys already stored for higher partitions are not removed.
void ZEMIndex::set_NUMPARTS(short partitions) {
  live().setAttributeNumber(kNumParts, partitions);
}

GvString ZEMIndex::get_Values(int partition) const {
  return live().attributeText(limitKeyAttribute(partition));
}

void ZEMIndex::set_Values(int partition, const GvString& limitKey) {
  // With 4 partitions, 1 to 4 are accepted and 0 and 5 refused; with a count of 0 every partition
  // is refused.
  if (partition < 1 || partition > get_NUMPARTS())
    throw GvInvalidRequest("The index has no partition " + std::to_string(partition));
  live().setAttribute(limitKeyAttribute(partition), limitKey);
}
