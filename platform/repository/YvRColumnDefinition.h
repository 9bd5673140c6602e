#pragma once
// A column of a table definition (class "HalvernColumnDefinition"). Its type lives in attributes;
// a column of type origin SHARED takes it from the data element it uses. A column may reference
// another column (the column of a parent key, for instance).

#include "qdrum/repository/YvHalvernObject.h"

class YvDataElement;

class YvRColumnDefinition : public YvHalvernObject {
 public:
  static constexpr const char* kClassName = "HalvernColumnDefinition";
  static constexpr const char* kColumnName = "columnName";
  static constexpr const char* kUsesDataElement = "pUsesDataElement";
  static constexpr const char* kReferencesCD = "pReferencesCD";

  // The column name; null when the column has none.
  const char* _get_columnName() const;
  void _set_columnName(const GvString& name);
  YvDataElement* _getFirst_pUsesDataElement() const;
  // The first live column that references this one, or null.
  YvRColumnDefinition* _getFirst_pReferencedByCD() const;

 private:
  friend class YvRepository;
  using YvHalvernObject::YvHalvernObject;
};
