/*
 * Gives the codes of a column's type, nullability, origin, data kind and default option fixed
 * numbers, so that they fit the one byte of each enumeration.
 */
#pragma once
// The column enumerations of the physical-design model, each held in one byte.

class ZEMColumnEnum {
 public:
  // UNDEFINED is 13 and not 0, so a zero code means INTEGER.
  enum DataType : unsigned char {
    INTEGER = 0,
    SMALLINT = 1,
    FLOAT = 2,
    DECIMAL = 3,
    CHAR = 4,
    VARCHAR = 5,
    LONG_VARCHAR = 6,
    GRAPHIC = 7,
    VARGRAPHIC = 8,
    LONG_VARGRAPHIC = 9,
    DATE = 10,
    TIME = 11,
    TIMESTAMP = 12,
    UNDEFINED = 13
  };
  enum Nullable : unsigned char { NotNull = 0, Null = 1, NotNullWithDefault = 2, NotNullUnique = 3 };
  enum TypeOrigin : unsigned char { LOCAL = 0, SHARED = 1, REFERENCE = 2 };
  enum KindOfData : unsigned char { Kind0 = 0, Kind1 = 1, Kind2 = 2, Kind3 = 3, NoKind = 255 };
  // Apart from NoDefault, which is 0, the codes are the letters themselves.
  enum DefaultValue : unsigned char {
    NoDefault = 0,
    SystemDefault = 'Y',
    Constant = 'I',
    User = 'U',
    CurrentSQLID = 'C',
    NullDefault = 'N'
  };
};
