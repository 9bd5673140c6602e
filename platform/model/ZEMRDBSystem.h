#pragma once
// A relational database system of the model, with the target-version code of its release (257, 258,
// 259, 513, 514, 769, ...).

#include "qdrum/model/ZEMPDOList.h"
#include "qdrum/model/ZEMPhysicalDesignObject.h"
#include "qdrum/model/ZEMRDBSystemUOName.h"

class YvRDBSystem;
class ZEMAuthorizationID;

class ZEMRDBSystem : public ZEMPhysicalDesignObject {
 public:
  ZEMRDBSystem() = default;
  explicit ZEMRDBSystem(YvRDBSystem* system);
  // Creates a system in the current repository; a system of that name exists already: RKException*.
  explicit ZEMRDBSystem(const ZEMRDBSystemUOName& name);

  int get_Version() const;
  void set_Version(int version);
  // The collections on this system.
  ZEMPDOList<ZEMAuthorizationID> get_ListOfAuthIDs() const;

  // A new handle on the system of that name (exact match), or null; the caller deletes it.
  static ZEMRDBSystem* retrieveByName(const ZEMRDBSystemUOName& name);
  static ZEMPDOList<ZEMRDBSystem> get_AllSystems();

  YvRDBSystem* repositorySystem() const;
};
