#pragma once
// The repository's simple type definition: how a value is stored, independent of the database's
// column types. Shared data elements have one; searches for elements compare its fields.
//
// Type codes: 0 binary integer (precision in bits without the sign), 1 packed decimal, 3 binary float
// (precision in bits of the mantissa), 6 character string, 7 graphic string, 9 date, 10 time,
// 11 timestamp, 13 undefined. Varying flag: 2 fixed length, 1 varying, 0 not a string.

#include "qdrum/gavel/GvString.h"

class YvRDBDataAttributes;

class YvSimpleTypeDef {
 public:
  enum TypeCode : int {
    binaryInteger = 0,
    packedDecimal = 1,
    binaryFloat = 3,
    characterString = 6,
    graphicString = 7,
    date = 9,
    time = 10,
    timestamp = 11,
    undefined = 13,
  };
  enum VaryingFlag : int { notAString = 0, varying = 1, fixedLength = 2 };
  // The lengths the repository gives the long string types.
  static constexpr unsigned long longCharacterLength = 32767;
  static constexpr unsigned long longGraphicLength = 16383;

  explicit YvSimpleTypeDef(const GvString& versionString);

  // Fills the definition from a column's data attributes.
  void fromRDBDataAttributes(const YvRDBDataAttributes& attributes);
  // A binary integer of `precision` bits without the sign, signed or not.
  void setBinaryInteger(unsigned short precision, bool isSigned);

  unsigned short _get_precision() const { return precision_; }
  short _get_scale() const { return scale_; }
  unsigned long _get_strLength() const { return strLength_; }
  int _get_strVaryingFlag() const { return varyingFlag_; }
  int _get_asBitData() const { return asBitData_; }
  int _get_isLOB() const { return isLOB_; }
  int _get_typeCode() const { return typeCode_; }
  int _get_isSigned() const { return isSigned_; }

 private:
  GvString version_;
  unsigned short precision_ = 0;
  short scale_ = 0;
  unsigned long strLength_ = 0;
  int varyingFlag_ = notAString;
  int asBitData_ = 0;
  int isLOB_ = 0;
  int typeCode_ = undefined;
  int isSigned_ = 0;
};
