/*
 * Translates between data-type codes and type names through one table, and holds the type,
 * precision, scale, length and subtype set for a column.
 */
#include "qdrum/repository/YvRDBDataAttributes.h"

#include <iterator>

namespace {
struct TypeName {
  const char* name;
  YvRDBDataAttributes::ColumnType code;
};
// In the order of the data-type codes 0 to 12; code 13 is UNDEFINED.
const TypeName typeNames[] = {
    {"INTEGER", YvRDBDataAttributes::integerType},
    {"SMALLINT", YvRDBDataAttributes::smallintType},
    {"FLOAT", YvRDBDataAttributes::floatType},
    {"DECIMAL", YvRDBDataAttributes::decimalType},
    {"CHAR", YvRDBDataAttributes::charType},
    {"VARCHAR", YvRDBDataAttributes::varcharType},
    {"LONG VARCHAR", YvRDBDataAttributes::longVarcharType},
    {"GRAPHIC", YvRDBDataAttributes::graphicType},
    {"VARGRAPHIC", YvRDBDataAttributes::vargraphicType},
    {"LONG VARGRAPHIC", YvRDBDataAttributes::longVargraphicType},
    {"DATE", YvRDBDataAttributes::dateType},
    {"TIME", YvRDBDataAttributes::timeType},
    {"TIMESTAMP", YvRDBDataAttributes::timestampType},
};
}  // namespace

// The code is the index into the table, so reordering entries changes the answers: 3 gives
// DECIMAL. Negative codes and those from 13 up give UNDEFINED.
GvString YvRDBDataAttributes::dataTypeName(int dataTypeCode) {
  if (dataTypeCode < 0 || dataTypeCode >= static_cast<int>(std::size(typeNames))) return "UNDEFINED";
  return typeNames[dataTypeCode].name;
}

YvRDBDataAttributes::YvRDBDataAttributes(const GvString& versionString) : version_(versionString) {}

int YvRDBDataAttributes::setColumnType(const GvString& typeName) {
  // Reset first, so a name that matches no entry yields unknownType instead of leaving the earlier
  // type in place.
  columnType_ = unknownType;
  for (const TypeName& known : typeNames) {
    if (typeName == known.name) columnType_ = known.code;
  }
  return columnType_;
}

// Like the three setters below, stores the value as given; the unnamed int has no effect.
void YvRDBDataAttributes::_set_precision(unsigned short precision, int) {
  precision_ = precision;
}

void YvRDBDataAttributes::_set_scale(short scale, int) {
  scale_ = scale;
}

void YvRDBDataAttributes::_set_colLength(long length, int) {
  length_ = length;
}

void YvRDBDataAttributes::_set_bitFlag(int subtype, int) {
  subtype_ = subtype;
}
