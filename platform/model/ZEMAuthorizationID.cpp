/*
 * Creates and finds collections on a relational system and wraps them in handles. A collection
 * belongs to its system through the kOnSystem relation, which the constructor sets and both
 * look-ups rely on. One look-up compares the four parts of the name, the other the composed full
 * name; both hand a new handle to the caller, or null when nothing matches.
 */
#include "qdrum/model/ZEMAuthorizationID.h"

#include <memory>

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRCollection.h"
#include "qdrum/repository/YvRDBSystem.h"
#include "qdrum/repository/YvRepository.h"

ZEMAuthorizationID::ZEMAuthorizationID(YvRCollection* collection) : ZEMPhysicalDesignObject(collection) {}

// All checks come before the create, so a refused name leaves nothing behind in the repository.
ZEMAuthorizationID::ZEMAuthorizationID(const ZEMRCollUOName& name, const ZEMRDBSystem& system) {
  if (system.isNull()) throw GvInvalidRequest("A collection needs a relational system");
  if (name.get_Name().isEmpty()) throw GvInvalidRequest("A collection needs a name");
  // The look-up returns a handle the caller must delete; the unique_ptr does so even when the
  // throw leaves the block.
  if (std::unique_ptr<ZEMAuthorizationID> existing{retrieveByName(name, system)}) {
    // Thrown as a pointer, so it is caught as RKException*, not by reference.
    throw new RKException("A collection named " + name.get_Name() + " exists already on " +
                          system.get_FullName());
  }
  YvRDBSystem* onSystem = system.repositorySystem();
  auto* collection = onSystem->repository().create<YvRCollection>(ZEMPDDSystem::getDefaultVersion());
  object_ = collection;
  // Without this relation retrieveByName would not find the collection, and a second one of the
  // same name could be made.
  collection->setOnlyRelated(YvRCollection::kOnSystem, onSystem);
  set_FullName(name.get_Prefix(), name.get_Name(), name.get_Variation(), name.get_Revision());
}

YvRCollection* ZEMAuthorizationID::repositoryCollection() const {
  // The cast is unchecked; it holds because the constructors here put only a YvRCollection into
  // the handle.
  return static_cast<YvRCollection*>(&live());
}

void ZEMAuthorizationID::get_RDBSystem(ZEMRDBSystem& system) const {
  system = get_RDBSystem();
}

ZEMRDBSystem ZEMAuthorizationID::get_RDBSystem() const {
  return ZEMRDBSystem(repositoryCollection()->system());
}

ZEMAuthorizationID* ZEMAuthorizationID::retrieveByName(const ZEMRCollUOName& name,
                                                       const ZEMRDBSystem& system) {
  if (system.isNull()) return nullptr;
  YvHalvernObject* onSystem = system.getCacheObject();
  for (YvHalvernObject* object : onSystem->repository().referrersOf(onSystem, YvRCollection::kOnSystem)) {
    // The relation is followed backwards from the system, and whatever is not a collection is
    // passed over.
    auto* collection = dynamic_cast<YvRCollection*>(object);
    if (!collection) continue;
    // All four parts must match, so the same name with another variation or revision is a
    // different collection.
    if (collection->attributeText(kPrefix) == name.get_Prefix() &&
        collection->attributeText(kName) == name.get_Name() &&
        collection->attributeText(kVariation) == name.get_Variation() &&
        collection->attributeText(kRevision) == name.get_Revision()) {
      return new ZEMAuthorizationID(collection);
    }
  }
  return nullptr;
}

ZEMAuthorizationID* ZEMAuthorizationID::retrieveByFullName(const GvString& fullName,
                                                           const GvString& systemName) {
  // The system is looked up first, and an unknown one gives null like an unknown collection. The
  // unique_ptr frees the system's handle on every return.
  std::unique_ptr<ZEMRDBSystem> system{ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(systemName))};
  if (!system) return nullptr;
  YvHalvernObject* onSystem = system->getCacheObject();
  // Found by its name, as the system was: that look-up reads only the collections of the name.
  for (YvHalvernObject* object : onSystem->repository().objectsNamed(YvRCollection::kClassName, fullName)) {
    auto* collection = dynamic_cast<YvRCollection*>(object);
    // Collections on other systems may carry the same full name, so the system is compared as
    // well.
    if (collection && collection->system() == onSystem && collection->getFullName() == fullName)
      return new ZEMAuthorizationID(collection);
  }
  return nullptr;
}
