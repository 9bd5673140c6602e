#pragma once
// A column row object: the whole editable state of one column of the table being designed, shown as one
// row of the columns container and edited by the column designer. The values the container shows are
// kept twice, typed and as display text; every setter with a display text rewrites it at once, so a
// caller that changes the type sets it before length, precision and scale.
//
// The row reaches the model only through save(). It owns its model column wrapper and its copy of the
// table.

#include <memory>
#include <tuple>

#include "qdrum/gavel/GvRowItem.h"
#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMColumnEnum.h"

class QdrumtccCnr;
class YvDataElement;
class ZEMColumn;
class ZEMTable;

class QdrumtccObject : public GvRowItem {
 public:
  // The texts the row shows, in the order of the container's columns; the last is not shown.
  enum Display {
    NameText = 1,
    DataTypeText,
    LengthText,
    PrecisionText,
    ScaleText,
    NullsText,
    DefaultText,
    KindOfDataText,
    ByteCountText,
    SharedElementText,
    CommentText,
    OwningTableDefText,
  };

  // Takes ownership of both; either may be null (a column not in the model yet, no table yet).
  QdrumtccObject(ZEMColumn* column, ZEMTable* table);
  ~QdrumtccObject() override;

  void initializeContainerData();
  // Loads the designer's values from the model once; clears the two change flags every time.
  void initializeNotebookData();
  // Writes the row into its model column, creating it in `table` when the row has none: answers 1 when
  // it created the column, else 0.
  int save(ZEMTable* table);

  const GvString& displayText(Display which) const;

  // Everything the column designer edits, as one value: two rows with equal values write the same into
  // the model. The change flags and the statistics (which the designer never writes) are not part of it.
  struct Values {
    std::tuple<GvString, int, int, int, int, int, int, int, GvString, const YvDataElement*, GvString, int,
               int, GvString, GvString, GvString, GvString, GvString, int, int, int, int, int, int, int>
        fields;
    friend bool operator==(const Values&, const Values&) = default;
  };
  Values values() const;

  ZEMColumn* get_Column() const { return column_.get(); }
  ZEMTable* get_OwningTable() const { return owningTable_.get(); }

  void get_ColumnName(GvString& name) const { name = name_; }
  void set_ColumnName(GvString name) { name_ = std::move(name); }
  ZEMColumnEnum::DataType get_DataType() const { return dataType_; }
  void set_DataType(ZEMColumnEnum::DataType type);
  ZEMColumnEnum::TypeOrigin get_TypeOrigin() const { return typeOrigin_; }
  void set_TypeOrigin(ZEMColumnEnum::TypeOrigin origin) { typeOrigin_ = origin; }
  int get_Length() const { return length_; }
  void set_Length(int length);
  int get_Precision() const { return precision_; }
  void set_Precision(int precision);
  int get_Scale() const { return scale_; }
  void set_Scale(int scale);
  int get_ByteCount() const { return byteCount_; }
  void set_ByteCount(int count);
  ZEMColumnEnum::KindOfData get_BitData() const { return kindOfData_; }
  void set_BitData(ZEMColumnEnum::KindOfData kind);
  void get_SharedDataElement(GvString& name, YvDataElement*& element) const;
  void set_SharedDataElement(GvString name, YvDataElement* element);
  GvString get_Description() const { return description_; }
  void set_Description(GvString description) { description_ = std::move(description); }
  ZEMColumnEnum::Nullable get_Nulls() const { return nullable_; }
  void set_Nulls(ZEMColumnEnum::Nullable nullable);
  ZEMColumnEnum::DefaultValue get_Default() const { return defaultOption_; }
  void set_Default(ZEMColumnEnum::DefaultValue option);
  void get_DefaultConstant(GvString& constant) const { constant = defaultConstant_; }
  void set_DefaultConstant(GvString& constant) { defaultConstant_ = constant; }
  void get_Comment(GvString& comment) const { comment = comment_; }
  void set_Comment(GvString comment) { comment_ = std::move(comment); }
  void get_Label(GvString& label) const { label = label_; }
  void set_Label(GvString label) { label_ = std::move(label); }
  void get_FieldProcName(GvString& name) const { name = fieldProcName_; }
  void set_FieldProcName(GvString name) { fieldProcName_ = std::move(name); }
  void get_FieldProcParms(GvString& parameters) const { parameters = fieldProcParameters_; }
  void set_FieldProcParms(GvString parameters) { fieldProcParameters_ = std::move(parameters); }
  void get_OwningTableDefName(GvString& name) const { name = owningTableDefName_; }
  void set_OwningTableDefName(GvString name) { owningTableDefName_ = std::move(name); }
  int get_initialNumberOfDistinctValues() const { return initialDistinctValues_; }
  void set_initialNumberOfDistinctValues(int count) { initialDistinctValues_ = count; }
  int get_averageLength() const { return averageLength_; }
  void set_averageLength(int length) { averageLength_ = length; }
  int get_UpdateFreq() const { return updateFrequency_; }
  void set_UpdateFreq(int frequency) { updateFrequency_ = frequency; }
  int get_JoinFreq() const { return joinFrequency_; }
  void set_JoinFreq(int frequency) { joinFrequency_ = frequency; }
  int get_WhereClauseFreq() const { return whereClauseFrequency_; }
  void set_WhereClauseFreq(int frequency) { whereClauseFrequency_ = frequency; }
  int get_RangePredicatesFreq() const { return rangePredicateFrequency_; }
  void set_RangePredicatesFreq(int frequency) { rangePredicateFrequency_ = frequency; }
  int get_SortingFreq() const { return sortingFrequency_; }
  void set_SortingFreq(int frequency) { sortingFrequency_ = frequency; }
  void get_Date(GvString& date) const { date = statisticsDate_; }
  void set_Date(GvString date) { statisticsDate_ = std::move(date); }
  int get_NumberOfDistinctValues() const { return distinctValues_; }
  void set_NumberOfDistinctValues(int count) { distinctValues_ = count; }
  void get_SecondHighestValue(GvString& value) const { value = secondHighest_; }
  void set_SecondHighestValue(GvString value) { secondHighest_ = std::move(value); }
  void get_SecondLowestValue(GvString& value) const { value = secondLowest_; }
  void set_SecondLowestValue(GvString value) { secondLowest_ = std::move(value); }
  int get_ForeignKey() const { return foreignKey_; }
  void set_ForeignKey(int flag) { foreignKey_ = flag; }
  int get_UniqueKey() const { return uniqueKey_; }
  void set_UniqueKey(int flag) { uniqueKey_ = flag; }
  int get_PrimaryKey() const { return primaryKey_; }
  void set_PrimaryKey(int flag) { primaryKey_ = flag; }
  int get_NameChanged() const { return nameChanged_; }
  void set_NameChanged(int flag) { nameChanged_ = flag; }
  int get_NullsChanged() const { return nullsChanged_; }
  void set_NullsChanged(int flag) { nullsChanged_ = flag; }
  GvString get_OldName() const { return oldName_; }
  void set_OldName(GvString name) { oldName_ = std::move(name); }

  // Written by the columns page, read by the column designer's pages.
  QdrumtccCnr* container = nullptr;  // not owned
  int versionCode = 0;

 private:
  void writeType(ZEMColumn& column);

  std::unique_ptr<ZEMColumn> column_;
  std::unique_ptr<ZEMTable> owningTable_;
  GvString name_;
  GvString dataTypeText_;
  GvString lengthText_;
  GvString precisionText_;
  GvString scaleText_;
  GvString nullsText_;
  GvString defaultText_;
  GvString kindOfDataText_;
  GvString byteCountText_;
  GvString sharedElementName_;
  GvString comment_;
  GvString owningTableDefName_;
  YvDataElement* sharedElement_ = nullptr;  // not owned
  ZEMColumnEnum::TypeOrigin typeOrigin_ = ZEMColumnEnum::LOCAL;
  ZEMColumnEnum::DataType dataType_ = ZEMColumnEnum::INTEGER;
  int scale_ = 0;
  int length_ = 0;
  int precision_ = 0;
  int byteCount_ = 0;
  ZEMColumnEnum::KindOfData kindOfData_ = ZEMColumnEnum::Kind0;
  GvString description_;
  ZEMColumnEnum::Nullable nullable_ = ZEMColumnEnum::NotNull;
  GvString fieldProcName_;
  GvString fieldProcParameters_;
  ZEMColumnEnum::DefaultValue defaultOption_ = ZEMColumnEnum::NoDefault;
  GvString defaultConstant_;
  GvString label_;
  int initialDistinctValues_ = 0;
  int averageLength_ = 0;
  int updateFrequency_ = 0;
  int joinFrequency_ = 0;
  int whereClauseFrequency_ = 0;
  int rangePredicateFrequency_ = 0;
  int sortingFrequency_ = 0;
  GvString statisticsDate_;
  int distinctValues_ = 0;
  GvString secondHighest_;
  GvString secondLowest_;
  int foreignKey_ = 0;
  int uniqueKey_ = 0;
  int primaryKey_ = 0;
  int nameChanged_ = 0;
  int nullsChanged_ = 0;
  GvString oldName_;
  int notebookDataLoaded_ = 0;
};
