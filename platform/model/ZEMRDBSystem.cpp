/*
 * Wraps the relational systems of the current repository and finds them by class and name, without
 * giving a version. New systems are made in the default version after a check that the name is
 * free. The collections on a system are found backwards, through the objects that refer to it.
 */
#include "qdrum/model/ZEMRDBSystem.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRCollection.h"
#include "qdrum/repository/YvRDBSystem.h"
#include "qdrum/repository/YvRepository.h"

ZEMRDBSystem::ZEMRDBSystem(YvRDBSystem* system) : ZEMPhysicalDesignObject(system) {}

ZEMRDBSystem::ZEMRDBSystem(const ZEMRDBSystemUOName& name) {
  if (name.get_Name().isEmpty()) throw GvInvalidRequest("A relational system needs a name");
  // retrieveByName answers a handle made with new; the unique_ptr frees it when the exception
  // leaves this block.
  if (std::unique_ptr<ZEMRDBSystem> existing{retrieveByName(name)}) {
    throw new RKException("A relational system named " + name.get_Name() + " exists already");
  }
  YvRDBSystem* system = YvRepository::current().create<YvRDBSystem>(ZEMPDDSystem::getDefaultVersion());
  object_ = system;
  // The empty parts leave the full name equal to the name, which is the text retrieveByName
  // searches for.
  set_FullName("", name.get_Name(), "", "");
}

YvRDBSystem* ZEMRDBSystem::repositorySystem() const {
  return static_cast<YvRDBSystem*>(&live());
}

int ZEMRDBSystem::get_Version() const {
  return repositorySystem()->version();
}

void ZEMRDBSystem::set_Version(int version) {
  repositorySystem()->setVersion(version);
}

ZEMPDOList<ZEMAuthorizationID> ZEMRDBSystem::get_ListOfAuthIDs() const {
  ZEMPDOList<ZEMAuthorizationID> list;
  // live() throws for a null handle before object_ is used. The relation is stored on the
  // collection's side, so the system has no list of its own to read.
  for (YvHalvernObject* object : live().repository().referrersOf(object_, YvRCollection::kOnSystem)) {
    if (auto* collection = dynamic_cast<YvRCollection*>(object)) list.add(ZEMAuthorizationID(collection));
  }
  return list;
}

ZEMRDBSystem* ZEMRDBSystem::retrieveByName(const ZEMRDBSystemUOName& name) {
  auto found = YvRepository::current().objectsNamed(YvRDBSystem::kClassName, name.get_Name());
  // The first match is taken when the repository answers several.
  return found.empty() ? nullptr : new ZEMRDBSystem(static_cast<YvRDBSystem*>(found.front()));
}

ZEMPDOList<ZEMRDBSystem> ZEMRDBSystem::get_AllSystems() {
  ZEMPDOList<ZEMRDBSystem> list;
  for (YvHalvernObject* object : YvRepository::current().objectsOfClass(YvRDBSystem::kClassName)) {
    list.add(ZEMRDBSystem(static_cast<YvRDBSystem*>(object)));
  }
  return list;
}
