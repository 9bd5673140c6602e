/*
 * Carries one column between the model and the screen. Loading has two stages: the constructor
 * reads what the container shows, and initializeNotebookData() later reads the remaining designer
 * values and statistics. The setters keep typed values and display texts in step, and
 * displayText() hands out the stored texts. save() writes fields of both stages as they stand, so
 * for a column already in the model the second stage has to run before it.
 */
#include "qdrum/table_designer/shared/QdrumtccObject.h"

#include <iterator>

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMColumnTypeDefinition.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMYvUserObjectName.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
// Decides whether set_Length() fills the length text; for other types the cell is empty while the
// number is still kept.
bool showsLength(ZEMColumnEnum::DataType type) {
  return type == ZEMColumnEnum::CHAR || type == ZEMColumnEnum::VARCHAR || type == ZEMColumnEnum::GRAPHIC ||
         type == ZEMColumnEnum::VARGRAPHIC;
}
bool showsPrecision(ZEMColumnEnum::DataType type) {
  return type == ZEMColumnEnum::FLOAT || type == ZEMColumnEnum::DECIMAL;
}
bool isLongType(ZEMColumnEnum::DataType type) {
  return type == ZEMColumnEnum::LONG_VARCHAR || type == ZEMColumnEnum::LONG_VARGRAPHIC;
}

// The names stand in the numeric order of ZEMColumnEnum::DataType, so a new type needs its name at
// the matching index: value 4 gives "CHAR". Values of 14 or more lie past the table and give
// "UNDEFINED".
const char* dataTypeName(ZEMColumnEnum::DataType type) {
  static const char* const names[] = {"INTEGER", "SMALLINT",     "FLOAT",     "DECIMAL",    "CHAR",
                                      "VARCHAR", "LONG VARCHAR", "GRAPHIC",   "VARGRAPHIC", "LONG VARGRAPHIC",
                                      "DATE",    "TIME",         "TIMESTAMP", "UNDEFINED"};
  return type < std::size(names) ? names[type] : "UNDEFINED";
}

// A resource text, or an empty text for id 0.
GvString textOf(unsigned long id) {
  return id ? GvResourceLibrary::text(id) : GvString();
}
}  // namespace

QdrumtccObject::QdrumtccObject(ZEMColumn* column, ZEMTable* table) : column_(column), owningTable_(table) {
  initializeContainerData();
  foreignKey_ = 0;
  uniqueKey_ = 0;
  primaryKey_ = 0;
}

// The table copy goes before the column wrapper (members are destroyed in reverse order).
QdrumtccObject::~QdrumtccObject() = default;

void QdrumtccObject::initializeContainerData() {
  QDR_TRACE("QdrumtccObject::initializeContainerData()");
  // A missing wrapper and a wrapper without a model column are treated alike. The setter fills the
  // text along with the value, and makes the new column nullable although the member itself starts
  // as NotNull.
  if (!column_ || column_->isNull()) {
    set_Nulls(ZEMColumnEnum::Null);
    // A column not in the model yet starts as a model column never given a value: no type, no kind of
    // data, no figures (the texts stay empty until the designer gives them).
    dataType_ = ZEMColumnEnum::UNDEFINED;
    kindOfData_ = ZEMColumnEnum::NoKind;
    initialDistinctValues_ = averageLength_ = -1;
    updateFrequency_ = joinFrequency_ = whereClauseFrequency_ = rangePredicateFrequency_ = sortingFrequency_ =
        -1;
    return;
  }
  // Re-reading the container data also makes the next initializeNotebookData() read its values
  // from the model again.
  notebookDataLoaded_ = 0;
  const ZEMColumn& column = *column_;
  name_ = column.get_SQLIdentifier();
  // The type goes first because the later setters consult it. A VARCHAR of length 20 shows "20";
  // were the type still the initial INTEGER, the length text would come out empty.
  set_DataType(column.get_Type());
  typeOrigin_ = column.get_TypeOrigin();
  if (typeOrigin_ == ZEMColumnEnum::SHARED) {
    sharedElement_ = column.get_SharedDataElement();
    // A shared column may come back without its element; the name is then empty.
    sharedElementName_ = sharedElement_ ? sharedElement_->getFullName() : GvString();
  }
  set_Length(column.get_Length());
  set_Precision(column.get_Precision());
  set_Scale(column.get_Scale());
  set_ByteCount(column.get_ByteLength());
  set_BitData(column.get_Subtype());
  set_Nulls(column.get_Nullable());
  set_Default(column.get_defaultOption());
  if (defaultOption_ == ZEMColumnEnum::Constant) defaultConstant_ = column.get_initialValue();
  comment_ = column.get_Comment();
}

void QdrumtccObject::initializeNotebookData() {
  QDR_TRACE("QdrumtccObject::initializeNotebookData()");
  nameChanged_ = 0;
  nullsChanged_ = 0;
  // Once loaded, the values are not read again, so edits made since survive a second call. A row
  // without a model column leaves the flag at 0, and can therefore still load after save() has
  // given it one.
  if (notebookDataLoaded_ || !column_ || column_->isNull()) return;
  notebookDataLoaded_ = 1;
  const ZEMColumn& column = *column_;
  label_ = column.get_Label();
  fieldProcName_ = column.get_FieldProcName();
  description_ = column.get_AnnotationText();
  fieldProcParameters_ = column.get_FieldProcConstants();
  initialDistinctValues_ = column.get_NoOfDistinctValues();
  averageLength_ = column.get_AverageLength();
  updateFrequency_ = column.get_UpdateFreq();
  joinFrequency_ = column.get_UsedAsJoinColFreq();
  whereClauseFrequency_ = column.get_UsedInWhereClauseFreq();
  rangePredicateFrequency_ = column.get_UsageWithRangePredicateFreq();
  sortingFrequency_ = column.get_UsageInSortingClauseFreq();
  // Without a table the statistics keep their present values. The loaded flag is already set, so a
  // later call does not return to them.
  if (!owningTable_ || owningTable_->isNull()) return;
  distinctValues_ = owningTable_->get_ColumnCardinality(column);
  owningTable_->get_ColumnLOW2KEY(column, secondLowest_);
  owningTable_->get_ColumnHIGH2KEY(column, secondHighest_);
  if (YvRPersistentRelDef* definition = owningTable_->get_TableDefinition())
    owningTableDefName_ = ZEMYvUserObjectName(definition->getFullName()).get_FullName();
}

// Creates the model column if the row has no wrapper, then writes the type followed by the other
// fields. The three name parts are taken from the table only when a column is created; otherwise
// they go to set_FieldProcName() empty.
int QdrumtccObject::save(ZEMTable* table) {
  QDR_TRACE("QdrumtccObject::save(ZEMTable*)");
  GvString prefix;
  GvString variation;
  GvString revision;
  int created = 0;
  if (!column_) {
    // Thrown before any member is touched, so the row stays as it was.
    if (!table) throw GvInvalidRequest("A new column needs a table");
    ZEMYvUserObjectName tableName = table->get_UOName();
    prefix = tableName.get_Prefix();
    variation = tableName.get_Variation();
    revision = tableName.get_Revision();
    // The row keeps the new wrapper, so the first save answers 1 and the next one updates the same
    // column and answers 0.
    column_ = std::make_unique<ZEMColumn>(name_, *table);
    created = 1;
  }
  ZEMColumn& column = *column_;
  writeType(column);
  column.set_SQLIdentifier(name_);
  column.set_Comment(comment_);
  column.set_Label(label_);
  column.set_AnnotationText(description_);
  column.set_FieldProcName(prefix, fieldProcName_, variation, revision);
  column.set_FieldProcConstants(fieldProcParameters_);
  column.set_Nullable(nullable_);
  column.set_defaultOption(defaultOption_);
  // The constant is written only when the option calls for it; with another option the row may
  // still hold an old constant, which stays out of the model.
  if (defaultOption_ == ZEMColumnEnum::Constant) column.set_initialValue(defaultConstant_);
  column.set_NoOfDistinctValues(initialDistinctValues_);
  column.set_AverageLength(averageLength_);
  // The five frequencies are held as int but written as short, so they must fit that range. The -1
  // of a column without figures passes unchanged.
  column.set_UpdateFreq(static_cast<short>(updateFrequency_));
  column.set_UsedAsJoinColFreq(static_cast<short>(joinFrequency_));
  column.set_UsedInWhereClauseFreq(static_cast<short>(whereClauseFrequency_));
  column.set_UsageWithRangePredicateFreq(static_cast<short>(rangePredicateFrequency_));
  column.set_UsageInSortingClauseFreq(static_cast<short>(sortingFrequency_));
  return created;
}

// The type origin decides what is written. A shared column gets only its element, and the row's
// own type, length, precision and scale are left out.
void QdrumtccObject::writeType(ZEMColumn& column) {
  switch (typeOrigin_) {
    case ZEMColumnEnum::SHARED:
      column.set_SharedDataElement(sharedElement_);
      return;
    case ZEMColumnEnum::LOCAL:
      // A local column needs one step more than a reference: the origin is switched first, then
      // the type is written by the same lines.
      ZEMColumnTypeDefinition(column.getCacheObject()).switchTypeOriginLocal();
      [[fallthrough]];
    case ZEMColumnEnum::REFERENCE:
      column.set_Type(dataType_, kindOfData_);
      column.set_Scale(static_cast<short>(scale_));
      // A type without a precision keeps none from the column's earlier type.
      column.set_Precision(static_cast<short>(showsPrecision(dataType_) ? precision_ : 0));
      // The long types get no length. Every other type does, even one such as INTEGER whose length
      // is not shown.
      if (!isLongType(dataType_)) column.set_StrLength(length_);
      return;
  }
}

// The order must match the tuple in the header. Enums turn into int there, so two neighbouring
// numbers could be swapped without a compile error. The shared element is compared by address, not
// by content.
QdrumtccObject::Values QdrumtccObject::values() const {
  return {{name_,
           dataType_,
           typeOrigin_,
           length_,
           precision_,
           scale_,
           byteCount_,
           kindOfData_,
           sharedElementName_,
           sharedElement_,
           description_,
           nullable_,
           defaultOption_,
           defaultConstant_,
           comment_,
           label_,
           fieldProcName_,
           fieldProcParameters_,
           initialDistinctValues_,
           averageLength_,
           updateFrequency_,
           joinFrequency_,
           whereClauseFrequency_,
           rangePredicateFrequency_,
           sortingFrequency_}};
}

// Answers a reference into the row, so it lasts only as long as the row and shows later changes
// made by the setters.
const GvString& QdrumtccObject::displayText(Display which) const {
  switch (which) {
    case NameText:
      return name_;
    case DataTypeText:
      return dataTypeText_;
    case LengthText:
      return lengthText_;
    case PrecisionText:
      return precisionText_;
    case ScaleText:
      return scaleText_;
    case NullsText:
      return nullsText_;
    case DefaultText:
      return defaultText_;
    case KindOfDataText:
      return kindOfDataText_;
    case ByteCountText:
      return byteCountText_;
    case SharedElementText:
      return sharedElementName_;
    case CommentText:
      return comment_;
    case OwningTableDefText:
      return owningTableDefName_;
  }
  return name_;
}

// Only the type's own text is rewritten. After a change from DECIMAL to DATE the old precision and
// scale texts remain until set_Precision() and set_Scale() are called again.
void QdrumtccObject::set_DataType(ZEMColumnEnum::DataType type) {
  dataType_ = type;
  dataTypeText_ = dataTypeName(type);
}

void QdrumtccObject::set_Length(int length) {
  length_ = length;
  lengthText_ = showsLength(dataType_) ? GvString::number(length) : GvString();
}

void QdrumtccObject::set_Precision(int precision) {
  precision_ = precision;
  precisionText_ = showsPrecision(dataType_) ? GvString::number(precision) : GvString();
}

void QdrumtccObject::set_Scale(int scale) {
  scale_ = scale;
  // Narrower than the rule for precision: a FLOAT shows a precision but no scale.
  scaleText_ = dataType_ == ZEMColumnEnum::DECIMAL ? GvString::number(scale) : GvString();
}

void QdrumtccObject::set_ByteCount(int count) {
  byteCount_ = count;
  byteCountText_ = GvString::number(count);
}

void QdrumtccObject::set_BitData(ZEMColumnEnum::KindOfData kind) {
  kindOfData_ = kind;
  if (kind == ZEMColumnEnum::NoKind) {
    kindOfDataText_ = "Undefined";
    return;
  }
  // The texts of the kinds have consecutive ids in enum order, so a kind with the value 2 takes
  // the id two after none. A kind beyond Kind3 gets an empty text.
  kindOfDataText_ = kind <= ZEMColumnEnum::Kind3 ? textOf(DesignerTexts::none + kind) : GvString();
}

void QdrumtccObject::get_SharedDataElement(GvString& name, YvDataElement*& element) const {
  name = sharedElementName_;
  element = sharedElement_;
}

// The type origin is not changed here. save() uses the element only when the origin is SHARED, so
// the caller sets that as well.
void QdrumtccObject::set_SharedDataElement(GvString name, YvDataElement* element) {
  sharedElementName_ = std::move(name);
  sharedElement_ = element;
}

void QdrumtccObject::set_Nulls(ZEMColumnEnum::Nullable nullable) {
  nullable_ = nullable;
  unsigned long id = 0;
  switch (nullable) {
    case ZEMColumnEnum::NotNull:
      id = DesignerTexts::notNull;
      break;
    case ZEMColumnEnum::Null:
      id = DesignerTexts::nullable;
      break;
    case ZEMColumnEnum::NotNullWithDefault:
      // This text also serves as the heading of the container's default column, so a new wording
      // changes both places.
      id = DesignerTexts::withDefault;
      break;
    case ZEMColumnEnum::NotNullUnique:
      id = DesignerTexts::notNullUnique;
      break;
  }
  nullsText_ = textOf(id);
}

void QdrumtccObject::set_Default(ZEMColumnEnum::DefaultValue option) {
  defaultOption_ = option;
  unsigned long id = 0;
  switch (option) {
    case ZEMColumnEnum::SystemDefault:
      id = DesignerTexts::systemDefault;
      break;
    case ZEMColumnEnum::Constant:
      id = DesignerTexts::constantDefault;
      break;
    case ZEMColumnEnum::User:
      id = DesignerTexts::userDefault;
      break;
    case ZEMColumnEnum::CurrentSQLID:
      id = DesignerTexts::sqlidDefault;
      break;
    case ZEMColumnEnum::NullDefault:
      id = DesignerTexts::nullDefault;
      break;
    // The id stays 0, which textOf() turns into an empty cell.
    case ZEMColumnEnum::NoDefault:
      break;
  }
  defaultText_ = textOf(id);
}
