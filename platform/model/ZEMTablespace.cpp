/*
 * Creates and finds table spaces in the repository and reads their properties back from it. The
 * links run from the contained object to its container: a table space points to its database and a
 * table to its table space, so get_Tables and retrieveByName both search through referrers. The
 * creating constructor calls retrieveByName first, which keeps names unique within one database.
 */
#include "qdrum/model/ZEMTablespace.h"

#include <memory>

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMDatabase.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

ZEMTablespace::ZEMTablespace(YvHalvernObject* object, int) : ZEMPhysicalDesignObject(object) {}

ZEMTablespace::ZEMTablespace(const GvString& name, const ZEMDatabase& database, int partitions) {
  if (database.isNull()) throw GvInvalidRequest("A table space needs a database");
  if (name.isEmpty()) throw GvInvalidRequest("A table space needs a name");
  if (partitions < 0) throw GvInvalidRequest("A table space has no negative number of partitions");
  // The check comes before create, so a refused duplicate leaves no new object behind. The
  // unique_ptr frees the handle that retrieveByName allocates, also when the throw leaves this
  // block.
  if (std::unique_ptr<ZEMTablespace> existing{retrieveByName(name, database)})
    throw new RKException("A table space named " + name + " exists already in " + database.get_FullName());
  YvHalvernObject* inDatabase = database.getCacheObject();
  object_ = inDatabase->repository().create(kClassName, ZEMPDDSystem::getDefaultVersion());
  object_->setOnlyRelated(kInDatabase, inDatabase);
  object_->setAttribute(kQualifier, database.get_FullName());
  set_FullName("", name, "", "");
  // Copies the full name out of the object, so it has to follow set_FullName.
  object_->setAttribute(kNameAttribute, object_->getFullName());
  object_->setAttribute(kSystemAttribute, database.get_RDBSystem().get_FullName());
  object_->setAttributeNumber(kPartitions, partitions);
}

bool ZEMTablespace::get_Database(ZEMDatabase& database) const {
  YvHalvernObject* inDatabase = live().firstRelated(kInDatabase);
  if (!inDatabase) return false;
  database = ZEMDatabase(inDatabase, 1);
  return true;
}

int ZEMTablespace::get_NoOfPartitions() const {
  // A table space without the attribute reads as 0, the value for not partitioned.
  return static_cast<int>(live().attributeNumber(kPartitions, 0));
}

ZEMPDOList<ZEMTable> ZEMTablespace::get_Tables() const {
  ZEMPDOList<ZEMTable> tables;
  for (YvHalvernObject* object : live().repository().referrersOf(object_, ZEMTable::kInTablespace)) {
    // Referrers that are not tables are skipped.
    if (auto* table = dynamic_cast<YvRTRDTable*>(object)) tables.add(ZEMTable(table, 1));
  }
  return tables;
}

ZEMTablespace* ZEMTablespace::retrieveByName(const GvString& name, const ZEMDatabase& database) {
  if (database.isNull()) return nullptr;
  YvHalvernObject* inDatabase = database.getCacheObject();
  for (YvHalvernObject* object : inDatabase->repository().referrersOf(inDatabase, kInDatabase)) {
    // The class check keeps out other kinds of object that refer to the database by the same
    // relation.
    if (object->className() == kClassName && object->attributeText(kName) == name)
      return new ZEMTablespace(object, 0);
  }
  return nullptr;
}
