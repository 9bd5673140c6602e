#pragma once
// A table space of the model: a handle on a repository table space (class "HalvernTRDTablespace")
// that lies in a database. Its full name is "DATABASE.NAME". A partitioned table space (one with a
// number of partitions) holds a single table; the tables that lie in a table space name it.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMPDOList.h"
#include "qdrum/model/ZEMPhysicalDesignObject.h"

class ZEMDatabase;
class ZEMTable;

class ZEMTablespace : public ZEMPhysicalDesignObject {
 public:
  static constexpr const char* kClassName = "HalvernTRDTablespace";
  static constexpr const char* kInDatabase = "pInDatabase";
  // The attributes the repository's queries name: the full name and the relational system's name.
  static constexpr const char* kNameAttribute = "VantrelTolvarTablespace";
  static constexpr const char* kSystemAttribute = "relationalSystem";
  static constexpr const char* kPartitions = "partitions";

  ZEMTablespace() = default;
  // A handle on an existing repository table space (the flag is the model's own and is kept as given).
  ZEMTablespace(YvHalvernObject* object, int flag);
  // Creates a table space in the database (0 partitions: not partitioned); one of that name in the
  // database exists already: RKException*.
  ZEMTablespace(const GvString& name, const ZEMDatabase& database, int partitions);

  // Fills `database` with the table space's database; false when it lies in none.
  bool get_Database(ZEMDatabase& database) const;
  int get_NoOfPartitions() const;
  // The tables that lie in this table space, in the order they were made.
  ZEMPDOList<ZEMTable> get_Tables() const;

  // A new handle on the table space of that name in the database, or null; the caller deletes it.
  static ZEMTablespace* retrieveByName(const GvString& name, const ZEMDatabase& database);
};
