#pragma once
// The repository's column data attributes of the relational database: a column type code, its
// precision, scale, length and subtype, as the repository keeps them for a column. Used on its own as
// a scratch object to turn a column type into the repository's simple type definition (YvSimpleTypeDef)
// that searches compare.
//
// Column type codes: 1 SMALLINT, 2 INTEGER, 3 FLOAT, 4 DECIMAL (numeric); 9 DATE, 10 TIME,
// 15 TIMESTAMP; 11 CHAR, 12 VARCHAR, 13 GRAPHIC, 14 VARGRAPHIC (strings with a length); 19 LONG
// VARCHAR, 20 LONG VARGRAPHIC (long strings); 0 for UNDEFINED and any other name.
// Subtypes: 0 for bit data, 1 single-byte, 2 mixed, 3 none.

#include "qdrum/gavel/GvString.h"

class YvRDBDataAttributes {
 public:
  enum ColumnType : int {
    unknownType = 0,
    smallintType = 1,
    integerType = 2,
    floatType = 3,
    decimalType = 4,
    dateType = 9,
    timeType = 10,
    charType = 11,
    varcharType = 12,
    graphicType = 13,
    vargraphicType = 14,
    timestampType = 15,
    longVarcharType = 19,
    longVargraphicType = 20,
  };
  enum Subtype : int { bitData = 0, singleByte = 1, mixed = 2, noSubtype = 3 };
  // The processing mode the setters take: the value is set as given.
  static constexpr int setAsGiven = 5;

  // The attributes of a column in that version.
  explicit YvRDBDataAttributes(const GvString& versionString);

  // The data-type name of a data-type code 0 to 13 (the codes shared data elements keep), "UNDEFINED"
  // for any other code.
  static GvString dataTypeName(int dataTypeCode);

  // Takes the type of a data-type name ("INTEGER" ... "UNDEFINED", compared exactly) and answers its
  // column type code.
  int setColumnType(const GvString& typeName);
  void _set_precision(unsigned short precision, int mode);
  void _set_scale(short scale, int mode);
  void _set_colLength(long length, int mode);
  void _set_bitFlag(int subtype, int mode);

  int columnType() const { return columnType_; }
  unsigned short precision() const { return precision_; }
  short scale() const { return scale_; }
  long length() const { return length_; }
  int subtype() const { return subtype_; }
  const GvString& versionString() const { return version_; }

 private:
  GvString version_;
  int columnType_ = unknownType;
  unsigned short precision_ = 0;
  short scale_ = 0;
  long length_ = 0;
  int subtype_ = noSubtype;
};
