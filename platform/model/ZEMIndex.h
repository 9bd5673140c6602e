#pragma once
// An index of the model: a handle on a repository index of a table, with the ordered columns it uses.
// Its full name is "COLLECTION.NAME" like its table's.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMPDOList.h"
#include "qdrum/model/ZEMPhysicalDesignObject.h"
#include "qdrum/model/ZEMRDBSystem.h"

class YvRTRDIndex;
class ZEMColumn;
class ZEMTable;

class ZEMIndex : public ZEMPhysicalDesignObject {
 public:
  // The attribute that keeps the number of partitions, and the one of each partition's limit key.
  static constexpr const char* kNumParts = "numParts";
  static std::string limitKeyAttribute(int partition);

  ZEMIndex() = default;
  // A handle on an existing repository index; the flag must be 1.
  ZEMIndex(YvRTRDIndex* index, int flag);
  // Creates an index on the table, without columns.
  ZEMIndex(const GvString& name, ZEMTable& table);

  ZEMRDBSystem get_RDBSystem() const;
  ZEMTable get_Table() const;
  ZEMPDOList<ZEMColumn> get_ListOfColumns() const;
  // Appends a column of the index's table.
  void addColumn(const ZEMColumn& column);
  void removeColumn(const ZEMColumn& column);

  // A partitioned index: its number of partitions (0 for an index that was never partitioned) and
  // the limit-key text of each partition (1-based; empty for a partition without one).
  short get_NUMPARTS() const;
  void set_NUMPARTS(short partitions);
  GvString get_Values(int partition) const;
  void set_Values(int partition, const GvString& limitKey);

  YvRTRDIndex* repositoryIndex() const;
};
