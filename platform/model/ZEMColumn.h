#pragma once
// A column of the model: a handle on a repository column definition. A column of type origin SHARED
// takes its data type, length, precision and scale from its shared data element.
//
// A column that was never given a value reads: type UNDEFINED, origin LOCAL, length, precision and
// scale 0, kind of data 255, Null, no default option, -1 for the number of distinct values, the
// average length and the five usage frequencies, empty texts.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMColumnEnum.h"
#include "qdrum/model/ZEMPhysicalDesignObject.h"

class YvDataElement;
class YvRColumnDefinition;
class ZEMTable;

class ZEMColumn : public ZEMPhysicalDesignObject {
 public:
  // The attributes the repository keeps of a column (its name is the definition's).
  static constexpr const char* kDataType = "dataType";
  static constexpr const char* kKindOfData = "kindOfData";
  static constexpr const char* kLength = "length";
  static constexpr const char* kPrecision = "precision";
  static constexpr const char* kScale = "scale";
  static constexpr const char* kTypeOrigin = "typeOrigin";
  static constexpr const char* kNullable = "nullable";
  static constexpr const char* kDefaultOption = "defaultOption";
  static constexpr const char* kInitialValue = "initialValue";
  static constexpr const char* kComment = "comment";
  static constexpr const char* kLabel = "label";
  static constexpr const char* kFieldProcName = "fieldProcName";
  static constexpr const char* kFieldProcConstants = "fieldProcConstants";
  static constexpr const char* kDistinctValues = "noOfDistinctValues";
  static constexpr const char* kAverageLength = "averageLength";
  static constexpr const char* kUpdateFreq = "updateFreq";
  static constexpr const char* kJoinFreq = "usedAsJoinColFreq";
  static constexpr const char* kWhereFreq = "usedInWhereClauseFreq";
  static constexpr const char* kRangeFreq = "usageWithRangePredicateFreq";
  static constexpr const char* kSortFreq = "usageInSortingClauseFreq";

  ZEMColumn() = default;
  explicit ZEMColumn(YvRColumnDefinition* column);
  // Creates a column at the end of the table's definition (creating the definition, named after the
  // table, when the table has none).
  ZEMColumn(const GvString& name, ZEMTable& table);

  GvString get_SQLIdentifier() const;
  ZEMColumnEnum::DataType get_Type() const;
  ZEMColumnEnum::TypeOrigin get_TypeOrigin() const;
  YvDataElement* get_SharedDataElement() const;
  int get_Length() const;
  short get_Precision() const;
  short get_Scale() const;
  // Bytes the database stores for the type: INTEGER 4, SMALLINT 2, FLOAT 4 (8 from precision 22),
  // DECIMAL precision / 2 + 1, CHAR n, VARCHAR n + 2, GRAPHIC 2n, VARGRAPHIC 2n + 2, DATE 4, TIME 3,
  // TIMESTAMP 10, the two long types -1, UNDEFINED 0.
  int get_ByteLength() const;
  ZEMColumnEnum::KindOfData get_Subtype() const;
  ZEMColumnEnum::Nullable get_Nullable() const;
  ZEMColumnEnum::DefaultValue get_defaultOption() const;
  GvString get_initialValue() const;
  GvString get_Comment() const;
  GvString get_Label() const;
  GvString get_FieldProcName() const;
  GvString get_FieldProcConstants() const;
  int get_NoOfDistinctValues() const;
  int get_AverageLength() const;
  short get_UpdateFreq() const;
  short get_UsedAsJoinColFreq() const;
  short get_UsedInWhereClauseFreq() const;
  short get_UsageWithRangePredicateFreq() const;
  short get_UsageInSortingClauseFreq() const;

  void set_SQLIdentifier(const GvString& name);
  void set_Type(ZEMColumnEnum::DataType dataType, ZEMColumnEnum::KindOfData kindOfData);
  void set_Scale(short scale);
  void set_Precision(short precision);
  void set_StrLength(int length);
  // Links the column to a data element (type origin SHARED); null removes the link (origin LOCAL).
  void set_SharedDataElement(YvDataElement* element);
  void set_Comment(const GvString& comment);
  void set_Label(const GvString& label);
  // The full name of the field procedure, formatted as user-object names are; an empty name clears it.
  void set_FieldProcName(const GvString& prefix, const GvString& name, const GvString& variation,
                         const GvString& revision);
  void set_FieldProcConstants(const GvString& constants);
  void set_Nullable(ZEMColumnEnum::Nullable nullable);
  void set_defaultOption(ZEMColumnEnum::DefaultValue option);
  void set_initialValue(const GvString& value);
  void set_NoOfDistinctValues(int count);
  void set_AverageLength(int length);
  void set_UpdateFreq(short frequency);
  void set_UsedAsJoinColFreq(short frequency);
  void set_UsedInWhereClauseFreq(short frequency);
  void set_UsageWithRangePredicateFreq(short frequency);
  void set_UsageInSortingClauseFreq(short frequency);

  // Whether an index of the model uses the column.
  bool isIndexColumn() const;

  YvRColumnDefinition* repositoryColumn() const;
};
