#pragma once
// A table of the model: a handle on a repository table. Its full name is "COLLECTION.NAME", with
// "PREFIX:" before it when a prefix is set and "<VARIATION:REVISION>" after it when either is set.
// Its columns are those of its table definition, which other tables may share.

#include "gavel/GvString.h"
#include "model/ZEMAuthorizationID.h"
#include "model/ZEMPDOList.h"
#include "model/ZEMPhysicalDesignObject.h"
#include "model/ZEMRDBSystem.h"
#include "model/ZEMTableUOName.h"

class YvRPersistentRelDef;
class YvRTRDTable;
class ZEMColumn;
class ZEMIndex;
class ZEMTablePartition;

class ZEMTable : public ZEMPhysicalDesignObject {
 public:
  ZEMTable() = default;
  // A handle on an existing repository table; the flag must be 1.
  ZEMTable(YvRTRDTable* table, int flag);
  // Creates a table of that name in the collection (the collection's repository). A table of that
  // name in the collection exists already: RKException*.
  ZEMTable(const ZEMTableUOName& name, const ZEMAuthorizationID& authID);

  // A new handle on the table with exactly these name parts in the collection and system the name
  // gives (their full names), or null; the caller deletes it.
  static ZEMTable* retrieveByName(const ZEMTableUOName& name);

  ZEMRDBSystem get_RDBSystem() const;
  void get_AuthID(ZEMAuthorizationID& authID) const;
  // Moves the table into another collection.
  void set_AuthID(const ZEMAuthorizationID& authID);
  GvString get_Component() const;
  void set_Component(const GvString& component);
  // Empty while the table was never stored.
  GvString get_LastUpdate() const;

  YvRPersistentRelDef* get_TableDefinition() const;
  // The table now shares `definition` and its columns (null: the table has no definition).
  void set_TableDefinition(YvRPersistentRelDef* definition);
  ZEMPDOList<ZEMColumn> get_Columns() const;
  void moveColumnBefore(const ZEMColumn& column, const ZEMColumn& before);
  void moveColumnAfter(const ZEMColumn& column, const ZEMColumn& after);
  // Takes the column out of the definition and deletes it from the model.
  void removeColumn(const ZEMColumn& column);

  // Catalog statistics of a column: cardinality -1 and empty keys when none are held.
  int get_ColumnCardinality(const ZEMColumn& column) const;
  void get_ColumnLOW2KEY(const ZEMColumn& column, GvString& value) const;
  void get_ColumnHIGH2KEY(const ZEMColumn& column, GvString& value) const;
  void set_ColumnStatistics(const ZEMColumn& column, int cardinality, const GvString& low2Key,
                            const GvString& high2Key);

  ZEMPDOList<ZEMIndex> get_ListOfIndexes() const;

  // The partitions in partition order (a new partition joins the end; deleting one from the model
  // takes it out).
  ZEMPDOList<ZEMTablePartition> get_Partitions() const;
  short get_NoOfPartitions() const;
  // Whether updates of the table's rows come in random order (1) or not (0).
  short get_randomUpdate() const;
  void set_randomUpdate(short random);

  YvRTRDTable* repositoryTable() const;
};
