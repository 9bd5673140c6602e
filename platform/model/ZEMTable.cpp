/*
 * Maps a table handle onto one repository object: options and statistics are attributes, while the
 * collection, tablespace, designs, keys, constraints, indexes and partitions are relations.
 * Columns lie one step further away, in the related table definition. Creation and lookup share
 * tableNamed, so they agree on what counts as the same name. A new table is related to its
 * collection and given its qualifier before it is named, because the full name is composed from
 * both. Lists are snapshots, whereas foreign keys and check constraints are walked with cursors
 * kept in the handle.
 */
#include "qdrum/model/ZEMTable.h"

#include <memory>

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMCheckConstraint.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMDatabase.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMIndex.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMPhysicalDesign.h"
#include "qdrum/model/ZEMPrimaryKey.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/model/ZEMTableStatistics.h"
#include "qdrum/model/ZEMTablespace.h"
#include "qdrum/model/ZEMUniqueKey.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRCollection.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/repository/YvRTRDIndex.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

namespace {
// Compares the stored parts one by one, because different parts can compose to the same full name.
bool sameName(const YvHalvernObject* table, const ZEMTableUOName& name) {
  return table->attributeText(ZEMTable::kPrefix) == name.get_Prefix() &&
         table->attributeText(ZEMTable::kName) == name.get_Name() &&
         table->attributeText(ZEMTable::kVariation) == name.get_Variation() &&
         table->attributeText(ZEMTable::kRevision) == name.get_Revision();
}

// Looked up by the full name the parts make, so that only tables of that name are read.
YvRTRDTable* tableNamed(const ZEMTableUOName& name, const YvRCollection* collection) {
  // Has to build the name the way refreshFullName does, with qualifier and dot before the name, or
  // a table that exists would not be found.
  GvString fullName = ZEMYvUserObjectName::compose(
      name.get_Prefix(), collection->attributeText(ZEMTable::kName) + "." + name.get_Name(),
      name.get_Variation(), name.get_Revision());
  for (YvHalvernObject* object : collection->repository().objectsNamed(YvRTRDTable::kClassName, fullName)) {
    auto* table = dynamic_cast<YvRTRDTable*>(object);
    // The full name alone is ambiguous: collection "A" with table "B.C" and collection "A.B" with
    // table "C" both give "A.B.C". Comparing the collection and the parts settles which table is
    // meant.
    if (table && table->firstRelated(YvRTRDTable::kInCollection) == collection && sameName(table, name))
      return table;
  }
  // A table deleted from the model is still the repository's until its deletion is stored: its name
  // stays taken.
  for (YvHalvernObject* object : collection->repository().pendingDeletions()) {
    auto* table = dynamic_cast<YvRTRDTable*>(object);
    if (table && table->firstRelated(YvRTRDTable::kInCollection) == collection && sameName(table, name))
      return table;
  }
  return nullptr;
}

// Finds the statistics object by the column it points to. Null means none was recorded: the
// getters then answer -1 or empty text, and set_ColumnStatistics creates one.
YvHalvernObject* statisticsFor(const YvRTRDTable& table, const ZEMColumn& column) {
  for (YvHalvernObject* statistics : table.related(YvRTRDTable::kHasColumnStatistics)) {
    if (statistics->firstRelated(ZEMTable::kForColumn) == column.getCacheObject()) return statistics;
  }
  return nullptr;
}
}  // namespace

ZEMTable::ZEMTable(YvRTRDTable* table, int flag) : ZEMPhysicalDesignObject(table) {
  // The flag is checked and not kept. A null table is accepted and makes a null handle.
  if (flag != 1) throw GvInvalidRequest("A table handle is made with flag 1");
}

ZEMTable::ZEMTable(const ZEMTableUOName& name, const ZEMAuthorizationID& authID) {
  // The checks down to the name clash run before create, so a refused table leaves nothing behind
  // in the repository.
  if (authID.isNull()) throw GvInvalidRequest("A new table needs an authorization ID");
  if (name.get_Name().isEmpty()) throw GvInvalidRequest("A new table needs a name");
  YvRCollection* collection = authID.repositoryCollection();
  if (tableNamed(name, collection)) {
    throw new RKException("A table named " + name.get_Name() + " exists already in " + authID.get_FullName());
  }
  auto* table = collection->repository().create<YvRTRDTable>(ZEMPDDSystem::getDefaultVersion());
  // The handle must wrap the new object before set_FullName is called, since that method reaches
  // the object through live().
  object_ = table;
  table->setOnlyRelated(YvRTRDTable::kInCollection, collection);
  // Written before set_FullName, which ends by composing the full name from the qualifier. In the
  // other order "PROD.ORDERS" would come out as "ORDERS", and tableNamed would miss the table.
  table->setAttribute(kQualifier, collection->attributeText(kName));
  set_FullName(name.get_Prefix(), name.get_Name(), name.get_Variation(), name.get_Revision());
}

ZEMTable* ZEMTable::retrieveByName(const ZEMTableUOName& name) {
  // The system, the collection and the table are found in one read of the file.
  YvRepository::ReadScope reading(YvRepository::current());
  std::unique_ptr<ZEMAuthorizationID> authID{
      ZEMAuthorizationID::retrieveByFullName(name.get_AuthIDText(), name.get_RDBSystemText())};
  if (!authID) return nullptr;
  YvRTRDTable* table = tableNamed(name, authID->repositoryCollection());
  // The new handle belongs to the caller, who deletes it. Null stands for an unknown collection as
  // well as an unknown table.
  return table ? new ZEMTable(table, 1) : nullptr;
}

YvRTRDTable* ZEMTable::repositoryTable() const {
  // The cast is unchecked and relies on the constructors, which take or create nothing but
  // YvRTRDTable objects. A null handle throws in live() first.
  return static_cast<YvRTRDTable*>(&live());
}

ZEMRDBSystem ZEMTable::get_RDBSystem() const {
  ZEMAuthorizationID authID;
  get_AuthID(authID);
  // The system is reached through the collection, so a table without a collection answers a null
  // system handle.
  return authID.isNull() ? ZEMRDBSystem() : authID.get_RDBSystem();
}

void ZEMTable::get_AuthID(ZEMAuthorizationID& authID) const {
  // The caller's handle is replaced in either case: no collection, or a related object of another
  // type, turns into a null pointer in the cast and so into a null handle.
  authID = ZEMAuthorizationID(
      dynamic_cast<YvRCollection*>(repositoryTable()->firstRelated(YvRTRDTable::kInCollection)));
}

void ZEMTable::set_AuthID(const ZEMAuthorizationID& authID) {
  YvRTRDTable* table = repositoryTable();
  YvRCollection* collection = authID.repositoryCollection();
  table->setOnlyRelated(YvRTRDTable::kInCollection, collection);
  // The qualifier is a copy of the collection's name, so it has to follow the change before the
  // full name is composed again: "OLD.ORDERS" becomes "NEW.ORDERS".
  table->setAttribute(kQualifier, collection->attributeText(kName));
  refreshFullName(*table);
}

GvString ZEMTable::get_Component() const {
  return live().attributeText(kComponent);
}

void ZEMTable::set_Component(const GvString& component) {
  live().setAttribute(kComponent, component);
}

GvString ZEMTable::get_LastUpdate() const {
  return live().lastUpdate();
}

// ---- where the table lies ----

bool ZEMTable::hasTablespace() const {
  return live().firstRelated(kInTablespace) != nullptr;
}

bool ZEMTable::get_Tablespace(ZEMTablespace& tablespace) const {
  YvHalvernObject* object = live().firstRelated(kInTablespace);
  // The caller's handle keeps what it held when the table has no tablespace, so the answer must be
  // tested before the handle is used.
  if (!object) return false;
  tablespace = ZEMTablespace(object, 0);
  return true;
}

void ZEMTable::set_Tablespace(const ZEMTablespace& tablespace) {
  // A handle on a deleted tablespace still wraps its object, so isNull decides: such a handle
  // counts as no tablespace and its object is not related to the table.
  live().setOnlyRelated(kInTablespace, tablespace.isNull() ? nullptr : tablespace.getCacheObject());
}

bool ZEMTable::get_Database(ZEMDatabase& database) const {
  YvHalvernObject* object = live().firstRelated(kInDatabase);
  if (!object) return false;
  database = ZEMDatabase(object, 1);
  return true;
}

void ZEMTable::set_Database(const ZEMDatabase& database) {
  live().setOnlyRelated(kInDatabase, database.isNull() ? nullptr : database.getCacheObject());
}

// ---- options ----

namespace {
// A one-character code kept as its character; 0 is kept as no value at all.
char codeOf(const YvHalvernObject& table, const char* attribute) {
  GvString text = table.attributeText(attribute);
  // A longer text answers its first character, so "AB" reads as 'A'.
  return text.isEmpty() ? 0 : text.str()[0];
}

void setCode(YvHalvernObject& table, const char* attribute, char code) {
  // 'Y' is kept as the text "Y". Storing 0 the same way would leave a text holding a null
  // character in place of an absent value.
  if (code == 0)
    table.clearAttribute(attribute);
  else
    table.setAttribute(attribute, GvString(std::string(1, code)));
}
}  // namespace

GvString ZEMTable::get_EditProc() const {
  return live().attributeText(kEditProc);
}
void ZEMTable::set_EditProc(const GvString& name) {
  live().setAttribute(kEditProc, name);
}
GvString ZEMTable::get_ValidProc() const {
  return live().attributeText(kValidProc);
}
void ZEMTable::set_ValidProc(const GvString& name) {
  live().setAttribute(kValidProc, name);
}
short ZEMTable::get_OBID() const {
  // An absent number reads as 0, so a table without an OBID and one with OBID 0 look the same to
  // the caller. The numeric options below follow this pattern.
  return static_cast<short>(live().attributeNumber(kObid, 0));
}
void ZEMTable::set_OBID(short obid) {
  live().setAttributeNumber(kObid, obid);
}
char ZEMTable::get_AuditOption() const {
  return codeOf(live(), kAuditOption);
}
void ZEMTable::set_AuditOption(char option) {
  setCode(live(), kAuditOption, option);
}
int ZEMTable::get_DataCaptureFlag() const {
  return static_cast<int>(live().attributeNumber(kDataCapture, 0));
}
void ZEMTable::set_DataCaptureFlag(int flag) {
  live().setAttributeNumber(kDataCapture, flag);
}
char ZEMTable::get_ccsid() const {
  return codeOf(live(), kCcsid);
}
void ZEMTable::set_ccsid(char ccsid) {
  setCode(live(), kCcsid, ccsid);
}
int ZEMTable::get_restrictDrop() const {
  return static_cast<int>(live().attributeNumber(kRestrictDrop, 0));
}
void ZEMTable::set_restrictDrop(int restrict) {
  live().setAttributeNumber(kRestrictDrop, restrict);
}
GvString ZEMTable::get_Label() const {
  return live().attributeText(kLabel);
}
void ZEMTable::set_Label(const GvString& label) {
  live().setAttribute(kLabel, label);
}
GvString ZEMTable::get_Comment() const {
  return live().attributeText(kComment);
}
void ZEMTable::set_Comment(const GvString& comment) {
  live().setAttribute(kComment, comment);
}

// ---- catalog statistics ----

bool ZEMTable::get_TableStatistics(ZEMTableStatistics& statistics) const {
  const YvHalvernObject& table = live();
  // The status attribute marks whether statistics were recorded, since set_TableStatistics writes
  // it along with the rest. Without it the caller's object is left as it was.
  if (!table.attribute(kStatsStatus)) return false;
  statistics.set_Status(static_cast<char>(table.attributeNumber(kStatsStatus, 0)));
  statistics.set_Cardinality(static_cast<int>(table.attributeNumber(kStatsCardinality, 0)));
  statistics.set_NPages(static_cast<int>(table.attributeNumber(kStatsPages, 0)));
  statistics.set_PCTPages(static_cast<short>(table.attributeNumber(kStatsPctPages, 0)));
  statistics.set_PCTROWCOMP(static_cast<short>(table.attributeNumber(kStatsPctRowComp, 0)));
  statistics.set_RecLength(static_cast<short>(table.attributeNumber(kStatsRecLength, 0)));
  statistics.set_RUNSTATSDate(table.attributeText(kStatsTime));
  return true;
}

void ZEMTable::set_TableStatistics(const ZEMTableStatistics& statistics) {
  YvHalvernObject& table = live();
  // Goes through unsigned char so that a status above 127 is stored as a positive number where
  // char is signed: byte 0xE8 is kept as 232, not -24. The cast to char in get_TableStatistics
  // restores the same byte.
  table.setAttributeNumber(kStatsStatus, static_cast<unsigned char>(statistics.get_Status()));
  table.setAttributeNumber(kStatsCardinality, statistics.get_Cardinality());
  table.setAttributeNumber(kStatsPages, statistics.get_NPages());
  table.setAttributeNumber(kStatsPctPages, statistics.get_PCTPages());
  table.setAttributeNumber(kStatsPctRowComp, statistics.get_PCTROWCOMP());
  table.setAttributeNumber(kStatsRecLength, statistics.get_RecLength());
  GvString time;
  statistics.get_RUNSTATSDate(time);
  table.setAttribute(kStatsTime, time);
}

// ---- physical designs ----

void ZEMTable::get_PhysicalDesigns(ZEMPDOList<ZEMPhysicalDesign>& designs) const {
  // Emptied first, so designs from an earlier call do not mix with this table's. The list is empty
  // even when live() then throws.
  designs.removeAll();
  for (YvHalvernObject* design : live().related(kInPhysicalDesigns))
    designs.add(ZEMPhysicalDesign(design, 0));
}

void ZEMTable::addPhysicalDesign(const ZEMPhysicalDesign& design) {
  YvHalvernObject& table = live();
  if (design.isNull()) throw GvInvalidRequest("Adding a null physical design");
  // Position 0 means not related yet. Adding the same design again changes nothing, which keeps it
  // from being listed twice.
  if (table.positionInRelation(kInPhysicalDesigns, design.getCacheObject()) == 0)
    table.addRelated(kInPhysicalDesigns, design.getCacheObject());
}

void ZEMTable::removePhysicalDesign(const ZEMPhysicalDesign& design) {
  live().removeRelated(kInPhysicalDesigns, design.getCacheObject());
}

// Null when the table has no definition; the column methods here test for that before they use it.
YvRPersistentRelDef* ZEMTable::get_TableDefinition() const {
  return repositoryTable()->_getFirst_pHasTDefinition();
}

void ZEMTable::set_TableDefinition(YvRPersistentRelDef* definition) {
  repositoryTable()->setOnlyRelated(YvRTRDTable::kHasTDefinition, definition);
}

ZEMPDOList<ZEMColumn> ZEMTable::get_Columns() const {
  ZEMPDOList<ZEMColumn> columns;
  YvRPersistentRelDef* definition = get_TableDefinition();
  // A table without a definition has an empty column list, whereas moving or removing a column of
  // such a table throws.
  if (!definition) return columns;
  // One pass over the relation: stepping with "next" would look each position up again.
  for (YvHalvernObject* column : definition->related(YvRPersistentRelDef::kHasColumns))
    columns.add(ZEMColumn(static_cast<YvRColumnDefinition*>(column)));
  return columns;
}

namespace {
// Moves `column` to just before (offset 0) or just after (offset 1) `anchor` in the definition.
void moveColumn(YvRPersistentRelDef* definition, const ZEMColumn& column, const ZEMColumn& anchor,
                std::size_t offset) {
  if (!definition) throw GvInvalidRequest("The table has no table definition");
  if (column.isNull() || anchor.isNull()) throw GvInvalidRequest("Moving a null column");
  YvHalvernObject* moved = column.getCacheObject();
  YvHalvernObject* target = anchor.getCacheObject();
  const char* relation = YvRPersistentRelDef::kHasColumns;
  // Both columns are checked before anything is taken out, so a refused move leaves the order as
  // it was.
  if (definition->positionInRelation(relation, moved) == 0 ||
      definition->positionInRelation(relation, target) == 0) {
    throw GvInvalidRequest("Moving a column that is not a column of the table");
  }
  // A column moved next to itself stays put. Without this return, the removal below would take out
  // the anchor whose position is needed next.
  if (moved == target) return;
  definition->removeRelated(relation, moved);
  // The anchor's position is read after the removal, which may have shifted it. Moving A after C
  // in A, B, C leaves B, C with C at position 2, so A goes in at 3 and the order is B, C, A. The
  // old position of C would have given 4, past the end.
  definition->insertRelated(relation, definition->positionInRelation(relation, target) + offset, moved);
}
}  // namespace

void ZEMTable::moveColumnBefore(const ZEMColumn& column, const ZEMColumn& before) {
  moveColumn(get_TableDefinition(), column, before, 0);
}

void ZEMTable::moveColumnAfter(const ZEMColumn& column, const ZEMColumn& after) {
  moveColumn(get_TableDefinition(), column, after, 1);
}

void ZEMTable::removeColumn(const ZEMColumn& column) {
  YvRPersistentRelDef* definition = get_TableDefinition();
  // The order of the tests matters: the definition is known to exist before it is asked for the
  // column's position.
  if (column.isNull() || !definition ||
      definition->positionInRelation(YvRPersistentRelDef::kHasColumns, column.getCacheObject()) == 0) {
    throw GvInvalidRequest("Removing a column that is not a column of the table");
  }
  // Deletes the column object itself, not just its place in the definition, so keys that used the
  // column lose it too.
  definition->repository().deleteFromModel(column.getCacheObject());
}

int ZEMTable::get_ColumnCardinality(const ZEMColumn& column) const {
  YvHalvernObject* statistics = statisticsFor(*repositoryTable(), column);
  // -1 stands for unknown, both when the column has no statistics object and when that object
  // holds no cardinality. A recorded 0 stays distinct from it.
  return statistics ? static_cast<int>(statistics->attributeNumber(kColumnCardinality, -1)) : -1;
}

void ZEMTable::get_ColumnLOW2KEY(const ZEMColumn& column, GvString& value) const {
  YvHalvernObject* statistics = statisticsFor(*repositoryTable(), column);
  // The value is overwritten even without statistics, so text from a previously queried column
  // cannot linger in the caller's variable.
  value = statistics ? statistics->attributeText(kLow2Key) : GvString();
}

void ZEMTable::get_ColumnHIGH2KEY(const ZEMColumn& column, GvString& value) const {
  YvHalvernObject* statistics = statisticsFor(*repositoryTable(), column);
  value = statistics ? statistics->attributeText(kHigh2Key) : GvString();
}

void ZEMTable::set_ColumnStatistics(const ZEMColumn& column, int cardinality, const GvString& low2Key,
                                    const GvString& high2Key) {
  YvRTRDTable* table = repositoryTable();
  if (column.isNull()) throw GvInvalidRequest("Statistics for a null column");
  YvHalvernObject* statistics = statisticsFor(*table, column);
  // A column with statistics has its object updated in place; a new one is made on the first call
  // for that column.
  if (!statistics) {
    // Made in the table's own version, which may differ from the default version that new tables
    // get.
    statistics = table->repository().create(kColumnStatisticsClass, table->versionString());
    // statisticsFor searches by this link. Without it, the next call would not find the object and
    // would create another.
    statistics->setOnlyRelated(kForColumn, column.getCacheObject());
    table->addRelated(YvRTRDTable::kHasColumnStatistics, statistics);
  }
  statistics->setAttributeNumber(kColumnCardinality, cardinality);
  statistics->setAttribute(kLow2Key, low2Key);
  statistics->setAttribute(kHigh2Key, high2Key);
}

ZEMPDOList<ZEMIndex> ZEMTable::get_ListOfIndexes() const {
  ZEMPDOList<ZEMIndex> indexes;
  for (YvHalvernObject* index : repositoryTable()->related(YvRTRDTable::kHasIndexes)) {
    // Related objects of another type are skipped, so the list may be shorter than the relation.
    if (auto* typed = dynamic_cast<YvRTRDIndex*>(index)) indexes.add(ZEMIndex(typed, 1));
  }
  return indexes;
}

bool ZEMTable::get_PrimaryKey(ZEMPrimaryKey& key) const {
  YvRTRDTable* table = repositoryTable();
  YvHalvernObject* found = table->firstRelated(YvRTRDTable::kHasPrimaryKey);
  if (!found) return false;
  // The key is given the table because a key handle needs it later: isNotChangeable, for one, asks
  // for the owning table. When there is no primary key, the caller's handle stays untouched.
  key = ZEMPrimaryKey(found, table);
  return true;
}

ZEMPDOList<ZEMUniqueKey> ZEMTable::get_UniqueKeys() const {
  YvRTRDTable* table = repositoryTable();
  ZEMPDOList<ZEMUniqueKey> keys;
  for (YvHalvernObject* key : table->related(YvRTRDTable::kHasUniqueKeys)) keys.add(ZEMUniqueKey(key, table));
  return keys;
}

YvHalvernObject* ZEMTable::relatedAt(const char* relation, std::size_t position) const {
  const auto& objects = repositoryTable()->related(relation);
  // Positions are 1-based, and one outside the relation answers null, which is how the cursor
  // loops end. The lower bound is needed because position - 1 would wrap around for 0.
  return position >= 1 && position <= objects.size() ? objects[position - 1] : nullptr;
}

bool ZEMTable::owns(const char* relation, const ZEMPhysicalDesignObject& object) const {
  // The null test comes first, so a null or deleted object is answered with false and the remove
  // methods report it without throwing.
  return !object.isNull() && repositoryTable()->positionInRelation(relation, object.getCacheObject()) != 0;
}

bool ZEMTable::get_FirstForeignKey(ZEMForeignKey& key) const {
  // The cursor holds the position asked for last, and 0 stands before the first key. It belongs to
  // the handle, so two nested loops over the foreign keys of one handle would disturb each other.
  foreignKeyCursor_ = 0;
  return get_NextForeignKey(key);
}

bool ZEMTable::get_NextForeignKey(ZEMForeignKey& key) const {
  // Advances before reading: after a restart the first call asks for position 1. With two keys the
  // third call asks for 3, finds nothing and answers false, leaving the caller's key as it was.
  YvHalvernObject* found = relatedAt(YvRTRDTable::kHasForeignKeys, ++foreignKeyCursor_);
  if (!found) return false;
  key = ZEMForeignKey(found, repositoryTable());
  return true;
}

bool ZEMTable::removeForeignKey(const ZEMForeignKey& key) {
  // Keeps one table from deleting another's foreign key: a key outside this table's relation is
  // answered with false and stays in the model.
  if (!owns(YvRTRDTable::kHasForeignKeys, key)) return false;
  repositoryTable()->repository().deleteFromModel(key.getCacheObject());
  return true;
}

bool ZEMTable::get_FirstCheckConstraint(ZEMCheckConstraint& constraint) const {
  // Uses a cursor separate from the foreign keys', so a loop over constraints can run inside a
  // loop over foreign keys.
  checkConstraintCursor_ = 0;
  return get_NextCheckConstraint(constraint);
}

bool ZEMTable::get_NextCheckConstraint(ZEMCheckConstraint& constraint) const {
  YvHalvernObject* found = relatedAt(YvRTRDTable::kHasCheckConstraints, ++checkConstraintCursor_);
  if (!found) return false;
  constraint = ZEMCheckConstraint(found);
  return true;
}

bool ZEMTable::removeCheckConstraint(const ZEMCheckConstraint& constraint) {
  // Same ownership rule as for foreign keys: a constraint of another table, or a null one, is left
  // alone.
  if (!owns(YvRTRDTable::kHasCheckConstraints, constraint)) return false;
  repositoryTable()->repository().deleteFromModel(constraint.getCacheObject());
  return true;
}

ZEMPDOList<ZEMTablePartition> ZEMTable::get_Partitions() const {
  // Partitions are listed in the order of the relation. The list is built anew on each call, so it
  // does not follow later changes to the table.
  ZEMPDOList<ZEMTablePartition> partitions;
  for (YvHalvernObject* partition : repositoryTable()->related(YvRTRDTable::kHasPartitions))
    partitions.add(ZEMTablePartition(partition));
  return partitions;
}

short ZEMTable::get_NoOfPartitions() const {
  return static_cast<short>(repositoryTable()->related(YvRTRDTable::kHasPartitions).size());
}

short ZEMTable::get_randomUpdate() const {
  // Reads as 0 until a value is set.
  return static_cast<short>(live().attributeNumber(kRandomUpdate, 0));
}

void ZEMTable::set_randomUpdate(short random) {
  live().setAttributeNumber(kRandomUpdate, random);
}
