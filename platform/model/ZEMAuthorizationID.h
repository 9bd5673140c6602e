#pragma once
// A collection (authorization ID) on a relational system. Its full name is its name, with
// "<VARIATION:REVISION>" when either is set.

#include "qdrum/model/ZEMPhysicalDesignObject.h"
#include "qdrum/model/ZEMRCollUOName.h"
#include "qdrum/model/ZEMRDBSystem.h"

class YvRCollection;

class ZEMAuthorizationID : public ZEMPhysicalDesignObject {
 public:
  ZEMAuthorizationID() = default;
  explicit ZEMAuthorizationID(YvRCollection* collection);
  // Creates a collection on `system` in the system's repository; one of that name on the system
  // exists already: RKException*.
  ZEMAuthorizationID(const ZEMRCollUOName& name, const ZEMRDBSystem& system);

  // Fills `system` with the collection's system (a null handle when it has none).
  void get_RDBSystem(ZEMRDBSystem& system) const;
  ZEMRDBSystem get_RDBSystem() const;

  // A new handle on the collection of that name on `system` (exact match), or null; the caller
  // deletes it.
  static ZEMAuthorizationID* retrieveByName(const ZEMRCollUOName& name, const ZEMRDBSystem& system);
  // The collection whose full name is `fullName` on the system whose full name is `systemName`.
  static ZEMAuthorizationID* retrieveByFullName(const GvString& fullName, const GvString& systemName);

  YvRCollection* repositoryCollection() const;
};
