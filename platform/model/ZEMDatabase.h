#pragma once
// A database of the model: a handle on a repository database (class "HalvernTRDDatabase") of a
// relational system. Its full name is its name. Table spaces lie in databases; a table names the
// database it lies in.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMPDOList.h"
#include "qdrum/model/ZEMPhysicalDesignObject.h"
#include "qdrum/model/ZEMRDBSystem.h"

class ZEMTablespace;

class ZEMDatabase : public ZEMPhysicalDesignObject {
 public:
  static constexpr const char* kClassName = "HalvernTRDDatabase";
  // The attributes and relation the repository's queries name.
  static constexpr const char* kNameAttribute = "VantrelTolvarDatabaseName";
  static constexpr const char* kOnSystem = "relationalSystem";

  ZEMDatabase() = default;
  // A handle on an existing repository database (the flag is the model's own and is kept as given).
  ZEMDatabase(YvHalvernObject* object, int flag);
  // Creates a database on the system, in the system's repository; one of that name on the system
  // exists already: RKException*.
  ZEMDatabase(const GvString& name, const ZEMRDBSystem& system);

  ZEMRDBSystem get_RDBSystem() const;
  // The table spaces that lie in this database, in the order they were made.
  ZEMPDOList<ZEMTablespace> get_Tablespaces() const;

  // A new handle on the database of that name on the system, or null; the caller deletes it.
  static ZEMDatabase* retrieveByName(const GvString& name, const ZEMRDBSystem& system);
};
