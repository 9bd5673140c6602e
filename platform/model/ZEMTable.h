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
class ZEMCheckConstraint;
class ZEMColumn;
class ZEMForeignKey;
class ZEMIndex;
class ZEMPrimaryKey;
class ZEMUniqueKey;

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

  // Keys and constraints. `get_PrimaryKey` fills the handle and answers true when the table has one.
  // The first/next pairs walk the table's foreign keys and check constraints in the order they were
  // made, each filling the handle it is given and answering false after the last; the walk is the
  // table handle's own.
  bool get_PrimaryKey(ZEMPrimaryKey& key) const;
  ZEMPDOList<ZEMUniqueKey> get_UniqueKeys() const;
  bool get_FirstForeignKey(ZEMForeignKey& key) const;
  bool get_NextForeignKey(ZEMForeignKey& key) const;
  // Removes a foreign key of this table from the model; answers false for another table's.
  bool removeForeignKey(const ZEMForeignKey& key);
  bool get_FirstCheckConstraint(ZEMCheckConstraint& constraint) const;
  bool get_NextCheckConstraint(ZEMCheckConstraint& constraint) const;
  // Removes a check constraint of this table from the model; answers false for another table's.
  bool removeCheckConstraint(const ZEMCheckConstraint& constraint);

  YvRTRDTable* repositoryTable() const;

 private:
  // The live object at 1-based `position` of one of the table's relations, or null past the end.
  YvHalvernObject* relatedAt(const char* relation, std::size_t position) const;
  bool owns(const char* relation, const ZEMPhysicalDesignObject& object) const;

  mutable std::size_t foreignKeyCursor_ = 0;
  mutable std::size_t checkConstraintCursor_ = 0;
};
