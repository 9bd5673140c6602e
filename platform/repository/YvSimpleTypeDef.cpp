/*
 * Translates a database column's attributes into the repository's own type codes, precisions,
 * lengths and flags. Each fill starts from the defaults, then one case of the column type sets the
 * fields that matter to it. The string types share one helper, while numbers and dates set their
 * fields directly.
 */
#include "qdrum/repository/YvSimpleTypeDef.h"

#include "qdrum/repository/YvRDBDataAttributes.h"

namespace {
// Bits of the binary integers, without the sign.
constexpr unsigned short smallintBits = 15;
constexpr unsigned short integerBits = 31;
}  // namespace

YvSimpleTypeDef::YvSimpleTypeDef(const GvString& versionString) : version_(versionString) {}

// Only the version outlives the reset, so a definition filled from a CHAR column and then from a
// DATE one keeps no string length or flag. An unlisted column type raises no error: it ends as
// undefined with the other fields at their defaults.
void YvSimpleTypeDef::fromRDBDataAttributes(const YvRDBDataAttributes& attributes) {
  *this = YvSimpleTypeDef(version_);
  auto string = [&](int code, unsigned long length, int varying, int lob) {
    typeCode_ = code;
    strLength_ = length;
    varyingFlag_ = varying;
    isLOB_ = lob;
    asBitData_ = attributes.subtype() == YvRDBDataAttributes::bitData ? 1 : 0;
  };
  // A negative length counts as 0; converted as it is, -1 would become the largest unsigned long.
  auto length = static_cast<unsigned long>(attributes.length() < 0 ? 0 : attributes.length());
  switch (attributes.columnType()) {
    case YvRDBDataAttributes::smallintType:
      typeCode_ = binaryInteger;
      precision_ = smallintBits;
      isSigned_ = 1;
      return;
    case YvRDBDataAttributes::integerType:
      typeCode_ = binaryInteger;
      precision_ = integerBits;
      isSigned_ = 1;
      return;
    case YvRDBDataAttributes::floatType:
      typeCode_ = binaryFloat;
      precision_ = attributes.precision();
      isSigned_ = 1;
      return;
    case YvRDBDataAttributes::decimalType:
      typeCode_ = packedDecimal;
      precision_ = attributes.precision();
      scale_ = attributes.scale();
      isSigned_ = 1;
      return;
    case YvRDBDataAttributes::charType:
      return string(characterString, length, fixedLength, 0);
    case YvRDBDataAttributes::varcharType:
      return string(characterString, length, varying, 0);
    case YvRDBDataAttributes::longVarcharType:
      // The long types take the repository's fixed length, whatever length the column reports, and
      // are the ones marked as LOB.
      return string(characterString, longCharacterLength, varying, 1);
    case YvRDBDataAttributes::graphicType:
      return string(graphicString, length, fixedLength, 0);
    case YvRDBDataAttributes::vargraphicType:
      return string(graphicString, length, varying, 0);
    case YvRDBDataAttributes::longVargraphicType:
      return string(graphicString, longGraphicLength, varying, 1);
    case YvRDBDataAttributes::dateType:
      typeCode_ = date;
      return;
    case YvRDBDataAttributes::timeType:
      typeCode_ = time;
      return;
    case YvRDBDataAttributes::timestampType:
      typeCode_ = timestamp;
      return;
    default:
      typeCode_ = undefined;
      return;
  }
}

// Sets these three fields without a reset: scale, string length and flags stay as they were.
void YvSimpleTypeDef::setBinaryInteger(unsigned short precision, bool isSigned) {
  typeCode_ = binaryInteger;
  precision_ = precision;
  isSigned_ = isSigned ? 1 : 0;
}
