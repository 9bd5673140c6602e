#pragma once
// The base of the model's keys: a handle on a repository key object of a table with the ordered
// columns it uses (relation "pHasKeyColumns"). A key's columns are columns of its own table; a column
// deleted from the model leaves every key that used it.
//
// A key handle knows the table it was made for or read from; a default-constructed handle knows none
// until a table fills it.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMKeyUOName.h"
#include "qdrum/model/ZEMPDOList.h"
#include "qdrum/model/ZEMPhysicalDesignObject.h"

class YvRTRDTable;
class ZEMColumn;
class ZEMTable;

class ZEMKey : public ZEMPhysicalDesignObject {
 public:
  static constexpr const char* kHasKeyColumns = "pHasKeyColumns";

  ZEMKey() = default;

  ZEMPDOList<ZEMColumn> get_ListOfColumns() const;
  // Appends a column of the key's table; GvInvalidRequest for a null column or another table's.
  void addColumn(const ZEMColumn& column);
  // Takes the column out of the key; answers whether it was there.
  bool removeColumn(const ZEMColumn& column);
  void removeAllColumns();

 protected:
  ZEMKey(YvHalvernObject* key, YvRTRDTable* table) : ZEMPhysicalDesignObject(key), table_(table) {}
  // Creates a key object of `className` named `name` in the table's version and repository, related to
  // the table (last) under `relation`. GvInvalidRequest for a null table.
  ZEMKey(const char* className, const ZEMKeyUOName& name, const ZEMTable* table, const char* relation);
  // The key's table as a repository table; throws GvInvalidRequest when the handle knows none.
  YvRTRDTable& owningTable() const;

 private:
  YvRTRDTable* table_ = nullptr;
};
