/*
 * Creates databases in a system's repository and finds them again by name. The database refers to
 * its system and a table space to its database, so lookups from the other end walk the
 * repository's referrers and pick out those of the right class. Creating one first runs the same
 * name lookup that callers use.
 */
#include "qdrum/model/ZEMDatabase.h"

#include <memory>

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMTablespace.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRDBSystem.h"
#include "qdrum/repository/YvRepository.h"

ZEMDatabase::ZEMDatabase(YvHalvernObject* object, int) : ZEMPhysicalDesignObject(object) {}

// All three checks come before create, so a refused request leaves no new object behind.
ZEMDatabase::ZEMDatabase(const GvString& name, const ZEMRDBSystem& system) {
  if (system.isNull()) throw GvInvalidRequest("A database needs a relational system");
  if (name.isEmpty()) throw GvInvalidRequest("A database needs a name");
  // retrieveByName hands over a new handle; the unique_ptr deletes it also when the throw leaves
  // this block.
  if (std::unique_ptr<ZEMDatabase> existing{retrieveByName(name, system)})
    throw new RKException("A database named " + name + " exists already on " + system.get_FullName());
  YvHalvernObject* onSystem = system.getCacheObject();
  object_ = onSystem->repository().create(kClassName, ZEMPDDSystem::getDefaultVersion());
  object_->setOnlyRelated(kOnSystem, onSystem);
  set_FullName("", name, "", "");
  // The attribute copies the full name, so it has to follow set_FullName.
  object_->setAttribute(kNameAttribute, object_->getFullName());
}

ZEMRDBSystem ZEMDatabase::get_RDBSystem() const {
  return ZEMRDBSystem(dynamic_cast<YvRDBSystem*>(live().firstRelated(kOnSystem)));
}

ZEMPDOList<ZEMTablespace> ZEMDatabase::get_Tablespaces() const {
  ZEMPDOList<ZEMTablespace> tablespaces;
  for (YvHalvernObject* object : live().repository().referrersOf(object_, ZEMTablespace::kInDatabase)) {
    // Objects of other classes may refer to the database by the same relation name, hence the
    // class test.
    if (object->className() == ZEMTablespace::kClassName) tablespaces.add(ZEMTablespace(object, 0));
  }
  return tablespaces;
}

// The match is on the exact full name, and a null system has no databases to find.
ZEMDatabase* ZEMDatabase::retrieveByName(const GvString& name, const ZEMRDBSystem& system) {
  if (system.isNull()) return nullptr;
  YvHalvernObject* onSystem = system.getCacheObject();
  for (YvHalvernObject* object : onSystem->repository().referrersOf(onSystem, kOnSystem)) {
    if (object->className() == kClassName && object->getFullName() == name) return new ZEMDatabase(object, 1);
  }
  return nullptr;
}
