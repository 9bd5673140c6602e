#pragma once
// One column of the table as the pages that must know the columns without reading the model see it:
// name, position in the table's column order, type and size, nullability, default and key membership.
// Held in the column data set (ZEMGColumnData), keyed by name.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMColumnEnum.h"

class ZEMColumn;
class ZEMGColumnData;

class Qdrumtdc {
 public:
  Qdrumtdc() = default;
  // A copy belongs to no set.
  Qdrumtdc(const Qdrumtdc& other);
  Qdrumtdc& operator=(const Qdrumtdc& other);
  virtual ~Qdrumtdc() = default;

  // The model column wrapper: borrowed (from the column's row object), never deleted here.
  ZEMColumn* get_Column() { return column_; }
  void set_Column(ZEMColumn* column) { column_ = column; }
  const GvString& get_Name() const { return name_; }
  // A record held in a set is taken out and added again under its new name.
  void set_Name(GvString name) { name_ = std::move(name); }
  int get_PositionInList() const { return positionInList_; }
  void set_PositionInList(int position);
  int get_Scale() const { return scale_; }
  void set_Scale(int scale);
  int get_Precision() const { return precision_; }
  void set_Precision(int precision);
  int get_Length() const { return length_; }
  void set_Length(int length);
  ZEMColumnEnum::DataType get_DataType() const { return dataType_; }
  void set_DataType(ZEMColumnEnum::DataType type);
  ZEMColumnEnum::Nullable get_Nullable() const { return nullable_; }
  void set_Nullable(ZEMColumnEnum::Nullable nullable) { nullable_ = nullable; }
  ZEMColumnEnum::DefaultValue get_Default() const { return defaultValue_; }
  void set_Default(ZEMColumnEnum::DefaultValue option) { defaultValue_ = option; }
  void get_DefaultConstant(GvString& constant) const { constant = defaultConstant_; }
  void set_DefaultConstant(GvString& constant) { defaultConstant_ = constant; }

  // Key membership, kept by the key pages. The counts have no lower bound; 0 or less means unused.
  void set_PrimaryKey() { primaryKey_ = 1; }
  void reset_PrimaryKey() { primaryKey_ = 0; }
  int is_PartOfPrimaryKey() const { return primaryKey_; }
  void add_UniqueKey() { ++uniqueKeyCount_; }
  void remove_UniqueKey() { --uniqueKeyCount_; }
  int is_PartOfUniqueKey() const { return uniqueKeyCount_ > 0 ? 1 : 0; }
  void add_ForeignKey() { ++foreignKeyCount_; }
  void remove_ForeignKey() { --foreignKeyCount_; }
  int is_PartOfForeignKey() const { return foreignKeyCount_ > 0 ? 1 : 0; }
  int is_PartOfAnyKey() const;

 private:
  friend class ZEMGColumnData;

  // Every field starts as a column that was never given a value, so no reader sees garbage.
  ZEMColumn* column_ = nullptr;
  GvString name_;
  int positionInList_ = 0;
  int scale_ = 0;
  int precision_ = 0;
  int length_ = 0;
  ZEMColumnEnum::DataType dataType_ = ZEMColumnEnum::UNDEFINED;
  ZEMColumnEnum::Nullable nullable_ = ZEMColumnEnum::Null;
  ZEMColumnEnum::DefaultValue defaultValue_ = ZEMColumnEnum::NoDefault;
  GvString defaultConstant_;
  int primaryKey_ = 0;
  int uniqueKeyCount_ = 0;
  int foreignKeyCount_ = 0;
  // Tells the set that holds the record that its type or a size changed.
  void changed();

  // The set that indexes this record by position; told when the position, the type or a size
  // changes (a name changes only outside the set).
  ZEMGColumnData* indexedBy_ = nullptr;
};
