#pragma once
// A table of the model: a handle on a repository table. Its full name is "COLLECTION.NAME", with
// "PREFIX:" before it when a prefix is set and "<VARIATION:REVISION>" after it when either is set.
// Its columns are those of its table definition, which other tables may share.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMPDOList.h"
#include "qdrum/model/ZEMPhysicalDesignObject.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMTableUOName.h"

class YvRPersistentRelDef;
class YvRTRDTable;
class ZEMCheckConstraint;
class ZEMColumn;
class ZEMDatabase;
class ZEMForeignKey;
class ZEMIndex;
class ZEMPhysicalDesign;
class ZEMPrimaryKey;
class ZEMTablePartition;
class ZEMTableStatistics;
class ZEMTablespace;
class ZEMUniqueKey;

class ZEMTable : public ZEMPhysicalDesignObject {
 public:
  // The attributes the repository keeps of a table: its component, options, catalog statistics and
  // update order.
  static constexpr const char* kComponent = "component";
  static constexpr const char* kEditProc = "editProc";
  static constexpr const char* kValidProc = "validProc";
  static constexpr const char* kObid = "obid";
  static constexpr const char* kAuditOption = "auditOption";
  static constexpr const char* kDataCapture = "dataCapture";
  static constexpr const char* kCcsid = "ccsid";
  static constexpr const char* kRestrictDrop = "restrictDrop";
  static constexpr const char* kLabel = "label";
  static constexpr const char* kComment = "comment";
  static constexpr const char* kStatsStatus = "statsStatus";
  static constexpr const char* kStatsCardinality = "statsCardinality";
  static constexpr const char* kStatsPages = "statsPages";
  static constexpr const char* kStatsPctPages = "statsPctPages";
  static constexpr const char* kStatsPctRowComp = "statsPctRowComp";
  static constexpr const char* kStatsRecLength = "statsRecLength";
  static constexpr const char* kStatsTime = "statsTime";
  static constexpr const char* kRandomUpdate = "randomUpdate";
  // A column's catalog statistics: an object of its own that names its column, among the table's
  // column statistics.
  static constexpr const char* kColumnStatisticsClass = "HalvernColumnStatistics";
  static constexpr const char* kForColumn = "pForColumn";
  static constexpr const char* kColumnCardinality = "cardinality";
  static constexpr const char* kLow2Key = "low2key";
  static constexpr const char* kHigh2Key = "high2key";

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

  // Where the table lies: its table space and its database, each named by the table. The getters fill
  // the handle and answer false when the table names none; a null handle given to a setter clears it.
  static constexpr const char* kInTablespace = "pInTablespace";
  static constexpr const char* kInDatabase = "pInDatabase";
  bool hasTablespace() const;
  bool get_Tablespace(ZEMTablespace& tablespace) const;
  void set_Tablespace(const ZEMTablespace& tablespace);
  bool get_Database(ZEMDatabase& database) const;
  void set_Database(const ZEMDatabase& database);

  // The table's options. Audit option 0 (none), 'C' (changes) or 'A' (all); CCSID 0 (none), 'A'
  // (ASCII) or 'E' (EBCDIC). Never set: empty texts, 0 numbers and codes.
  GvString get_EditProc() const;
  void set_EditProc(const GvString& name);
  GvString get_ValidProc() const;
  void set_ValidProc(const GvString& name);
  short get_OBID() const;
  void set_OBID(short obid);
  char get_AuditOption() const;
  void set_AuditOption(char option);
  int get_DataCaptureFlag() const;
  void set_DataCaptureFlag(int flag);
  char get_ccsid() const;
  void set_ccsid(char ccsid);
  int get_restrictDrop() const;
  void set_restrictDrop(int restrict);
  GvString get_Label() const;
  void set_Label(const GvString& label);
  GvString get_Comment() const;
  void set_Comment(const GvString& comment);

  // The catalog statistics held with the table: false when it holds none (the copy is left as it was).
  bool get_TableStatistics(ZEMTableStatistics& statistics) const;
  void set_TableStatistics(const ZEMTableStatistics& statistics);

  // The physical designs that contain the table, in the order they were added.
  static constexpr const char* kInPhysicalDesigns = "pInPhysicalDesigns";
  void get_PhysicalDesigns(ZEMPDOList<ZEMPhysicalDesign>& designs) const;
  // Adding a design the table is in already, or removing one it is not in, changes nothing.
  void addPhysicalDesign(const ZEMPhysicalDesign& design);
  void removePhysicalDesign(const ZEMPhysicalDesign& design);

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

  // The partitions in partition order (a new partition joins the end; deleting one from the model
  // takes it out).
  ZEMPDOList<ZEMTablePartition> get_Partitions() const;
  short get_NoOfPartitions() const;
  // Whether updates of the table's rows come in random order (1) or not (0).
  short get_randomUpdate() const;
  void set_randomUpdate(short random);

  YvRTRDTable* repositoryTable() const;

 private:
  // The live object at 1-based `position` of one of the table's relations, or null past the end.
  YvHalvernObject* relatedAt(const char* relation, std::size_t position) const;
  bool owns(const char* relation, const ZEMPhysicalDesignObject& object) const;

  mutable std::size_t foreignKeyCursor_ = 0;
  mutable std::size_t checkConstraintCursor_ = 0;
};
