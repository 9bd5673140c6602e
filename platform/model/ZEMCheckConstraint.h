#pragma once
// A check constraint of a table (class "HalvernTRDCheckConstraint", relation "pHasCheckConstraints"
// of its table, in the order they were made): a constraint name, a search condition and a comment.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMPhysicalDesignObject.h"

class YvRTRDTable;
class ZEMTable;

class ZEMCheckConstraint : public ZEMPhysicalDesignObject {
 public:
  static constexpr const char* kClassName = "HalvernTRDCheckConstraint";
  static constexpr const char* kConstraintName = "constraintName";
  static constexpr const char* kSearchCondition = "searchCondition";
  static constexpr const char* kComment = "comment";

  // An empty handle, for the table to fill.
  ZEMCheckConstraint() = default;
  // Creates a check constraint of `table` with that name, after its others. GvInvalidRequest for a null
  // table.
  ZEMCheckConstraint(const GvString& name, ZEMTable* table);

  // Each answers false, leaving `value` alone, when the constraint was never given one.
  bool get_ConstraintName(GvString& value) const;
  bool get_SearchCondition(GvString& value) const;
  bool get_Comment(GvString& value) const;
  void set_ConstraintName(const GvString& name);
  void set_SearchCondition(const GvString& condition);
  void set_Comment(const GvString& comment);

 private:
  friend class ZEMTable;
  explicit ZEMCheckConstraint(YvHalvernObject* constraint) : ZEMPhysicalDesignObject(constraint) {}
  bool read(const char* attribute, GvString& value) const;
};
