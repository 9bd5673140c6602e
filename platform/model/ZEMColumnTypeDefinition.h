#pragma once
// The type definition of one repository column: turns the column's type origin local, keeping the
// type it had (a SHARED column copies its data element's type and lets go of the element).

class YvHalvernObject;
class YvRColumnDefinition;

class ZEMColumnTypeDefinition {
 public:
  explicit ZEMColumnTypeDefinition(YvHalvernObject* columnDefinition);

  // Throws GvInvalidRequest when the object given was not a column definition.
  void switchTypeOriginLocal();

 private:
  YvRColumnDefinition* column_;
};
