/*
 * Gives typed access to a table column whose data are attributes of a repository object. Columns
 * hang on the table's relational definition rather than on the table, and the first column made
 * creates that definition if need be. Type, length, precision and scale come from a shared data
 * element when the column is marked SHARED and has one, otherwise from the column's own
 * attributes; the byte length is worked out from whichever applies. Numeric getters answer a fixed
 * default when the attribute was never set.
 */
#include "qdrum/model/ZEMColumn.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMYvUserObjectName.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/repository/YvRTRDIndex.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

ZEMColumn::ZEMColumn(YvRColumnDefinition* column) : ZEMPhysicalDesignObject(column) {}

ZEMColumn::ZEMColumn(const GvString& name, ZEMTable& table) {
  YvRTRDTable* repositoryTable = table.repositoryTable();
  YvRepository& repository = repositoryTable->repository();
  YvRPersistentRelDef* definition = table.get_TableDefinition();
  // A table without a definition gets one here, with the table's own version and full name. It is
  // stored in the table, so the next column finds it and joins the same definition.
  if (!definition) {
    definition = repository.create<YvRPersistentRelDef>(repositoryTable->versionString(),
                                                        repositoryTable->getFullName());
    table.set_TableDefinition(definition);
  }
  // Named as it is made: `_set_columnName` would index it by an empty name first.
  auto* column = repository.create<YvRColumnDefinition>(repositoryTable->versionString(), name);
  column->setAttribute(YvRColumnDefinition::kColumnName, name);
  // This relation is what makes the new object a column of the table's definition.
  definition->addRelated(YvRPersistentRelDef::kHasColumns, column);
  object_ = column;
}

YvRColumnDefinition* ZEMColumn::repositoryColumn() const {
  // An unchecked cast: the handle must hold a column definition, as both constructors here see to.
  return static_cast<YvRColumnDefinition*>(&live());
}

GvString ZEMColumn::get_SQLIdentifier() const {
  return GvString(repositoryColumn()->_get_columnName());
}

ZEMColumnEnum::TypeOrigin ZEMColumn::get_TypeOrigin() const {
  // A column never given an origin counts as LOCAL, so its own attributes describe its type.
  return static_cast<ZEMColumnEnum::TypeOrigin>(live().attributeNumber(kTypeOrigin, ZEMColumnEnum::LOCAL));
}

YvDataElement* ZEMColumn::get_SharedDataElement() const {
  return repositoryColumn()->_getFirst_pUsesDataElement();
}

namespace {
// The data element a SHARED column takes its type from, else null.
const YvDataElement* typeSource(const ZEMColumn& column) {
  // A column marked SHARED but without an element gives null too, and the getters then fall back
  // to the column's own attributes.
  return column.get_TypeOrigin() == ZEMColumnEnum::SHARED ? column.get_SharedDataElement() : nullptr;
}
}  // namespace

// The stored number is cast to the enumeration unchecked; UNDEFINED stands for a column never
// given a type.
ZEMColumnEnum::DataType ZEMColumn::get_Type() const {
  if (const YvDataElement* element = typeSource(*this))
    return static_cast<ZEMColumnEnum::DataType>(element->dataType());
  return static_cast<ZEMColumnEnum::DataType>(live().attributeNumber(kDataType, ZEMColumnEnum::UNDEFINED));
}

int ZEMColumn::get_Length() const {
  // Length, precision and scale follow the same rule as the type, so the four always describe the
  // same source.
  if (const YvDataElement* element = typeSource(*this)) return element->length();
  return static_cast<int>(live().attributeNumber(kLength, 0));
}

short ZEMColumn::get_Precision() const {
  if (const YvDataElement* element = typeSource(*this)) return element->precision();
  return static_cast<short>(live().attributeNumber(kPrecision, 0));
}

short ZEMColumn::get_Scale() const {
  if (const YvDataElement* element = typeSource(*this)) return element->scale();
  return static_cast<short>(live().attributeNumber(kScale, 0));
}

// Storage size in bytes, without any extra byte for nulls. Type, length and precision are read
// through the getters, so a SHARED column is measured by its data element.
int ZEMColumn::get_ByteLength() const {
  int length = get_Length();
  int precision = get_Precision();
  switch (get_Type()) {
    case ZEMColumnEnum::INTEGER:
      return 4;
    case ZEMColumnEnum::SMALLINT:
      return 2;
    case ZEMColumnEnum::FLOAT:
      // Precision 21 still gives 4 bytes, 22 gives 8; a precision never set reads as 0 and gives
      // 4.
      return precision >= 22 ? 8 : 4;
    case ZEMColumnEnum::DECIMAL:
      // Packed decimal holds two digits to a byte, with half a byte for the sign: precision 5
      // gives 3 bytes, precision 8 gives 5.
      return precision / 2 + 1;
    case ZEMColumnEnum::CHAR:
      return length;
    case ZEMColumnEnum::VARCHAR:
      // Two bytes hold the current length, so a VARCHAR of 20 takes 22.
      return length + 2;
    case ZEMColumnEnum::GRAPHIC:
      // The length counts double-byte characters: 10 of them take 20 bytes, and 22 as VARGRAPHIC
      // with its length field.
      return 2 * length;
    case ZEMColumnEnum::VARGRAPHIC:
      return 2 * length + 2;
    case ZEMColumnEnum::LONG_VARCHAR:
    case ZEMColumnEnum::LONG_VARGRAPHIC:
      // No fixed size can be given for the long types; callers that add up sizes must treat -1
      // apart.
      return -1;
    case ZEMColumnEnum::DATE:
      return 4;
    case ZEMColumnEnum::TIME:
      return 3;
    case ZEMColumnEnum::TIMESTAMP:
      return 10;
    default:
      // Covers UNDEFINED, so a column without a type adds nothing to a sum.
      return 0;
  }
}

ZEMColumnEnum::KindOfData ZEMColumn::get_Subtype() const {
  // Read from the column itself even when it is SHARED, unlike the type.
  return static_cast<ZEMColumnEnum::KindOfData>(live().attributeNumber(kKindOfData, ZEMColumnEnum::NoKind));
}

ZEMColumnEnum::Nullable ZEMColumn::get_Nullable() const {
  // A column never told otherwise answers Null.
  return static_cast<ZEMColumnEnum::Nullable>(live().attributeNumber(kNullable, ZEMColumnEnum::Null));
}

ZEMColumnEnum::DefaultValue ZEMColumn::get_defaultOption() const {
  return static_cast<ZEMColumnEnum::DefaultValue>(
      live().attributeNumber(kDefaultOption, ZEMColumnEnum::NoDefault));
}

GvString ZEMColumn::get_initialValue() const {
  return live().attributeText(kInitialValue);
}
GvString ZEMColumn::get_Comment() const {
  return live().attributeText(kComment);
}
GvString ZEMColumn::get_Label() const {
  return live().attributeText(kLabel);
}
GvString ZEMColumn::get_FieldProcName() const {
  return live().attributeText(kFieldProcName);
}
GvString ZEMColumn::get_FieldProcConstants() const {
  return live().attributeText(kFieldProcConstants);
}
int ZEMColumn::get_NoOfDistinctValues() const {
  // Here and in the usage figures below, -1 means that no figure was ever given, which keeps it
  // apart from a real 0.
  return static_cast<int>(live().attributeNumber(kDistinctValues, -1));
}
int ZEMColumn::get_AverageLength() const {
  return static_cast<int>(live().attributeNumber(kAverageLength, -1));
}
short ZEMColumn::get_UpdateFreq() const {
  return static_cast<short>(live().attributeNumber(kUpdateFreq, -1));
}
short ZEMColumn::get_UsedAsJoinColFreq() const {
  return static_cast<short>(live().attributeNumber(kJoinFreq, -1));
}
short ZEMColumn::get_UsedInWhereClauseFreq() const {
  return static_cast<short>(live().attributeNumber(kWhereFreq, -1));
}
short ZEMColumn::get_UsageWithRangePredicateFreq() const {
  return static_cast<short>(live().attributeNumber(kRangeFreq, -1));
}
short ZEMColumn::get_UsageInSortingClauseFreq() const {
  return static_cast<short>(live().attributeNumber(kSortFreq, -1));
}

void ZEMColumn::set_SQLIdentifier(const GvString& name) {
  // Goes through the column definition's own setter instead of setAttribute, because that setter
  // also keeps the index by name up to date.
  repositoryColumn()->_set_columnName(name);
}

// Writes both attributes, so a kind of data set earlier is replaced. On a SHARED column with an
// element the type is stored, but get_Type goes on answering the element's.
void ZEMColumn::set_Type(ZEMColumnEnum::DataType dataType, ZEMColumnEnum::KindOfData kindOfData) {
  live().setAttributeNumber(kDataType, dataType);
  live().setAttributeNumber(kKindOfData, kindOfData);
}

void ZEMColumn::set_Scale(short scale) {
  live().setAttributeNumber(kScale, scale);
}
void ZEMColumn::set_Precision(short precision) {
  live().setAttributeNumber(kPrecision, precision);
}
// get_Length reads this back, unless a shared data element supplies the length.
void ZEMColumn::set_StrLength(int length) {
  live().setAttributeNumber(kLength, length);
}

// Changes the link and the origin together, since typeSource needs both to agree. With a null
// element the column becomes LOCAL again and its own type, length, precision and scale count once
// more; they are not touched here.
void ZEMColumn::set_SharedDataElement(YvDataElement* element) {
  YvRColumnDefinition* column = repositoryColumn();
  column->setOnlyRelated(YvRColumnDefinition::kUsesDataElement, element);
  column->setAttributeNumber(kTypeOrigin, element ? ZEMColumnEnum::SHARED : ZEMColumnEnum::LOCAL);
}

void ZEMColumn::set_Comment(const GvString& comment) {
  live().setAttribute(kComment, comment);
}
void ZEMColumn::set_Label(const GvString& label) {
  live().setAttribute(kLabel, label);
}

void ZEMColumn::set_FieldProcName(const GvString& prefix, const GvString& name, const GvString& variation,
                                  const GvString& revision) {
  // The name decides alone: when it is empty the attribute is removed, whatever the other three
  // parts hold.
  if (name.isEmpty()) {
    live().clearAttribute(kFieldProcName);
    return;
  }
  // Stored as one composed text, which get_FieldProcName returns whole.
  live().setAttribute(kFieldProcName, ZEMYvUserObjectName::compose(prefix, name, variation, revision));
}

void ZEMColumn::set_FieldProcConstants(const GvString& constants) {
  live().setAttribute(kFieldProcConstants, constants);
}
void ZEMColumn::set_Nullable(ZEMColumnEnum::Nullable nullable) {
  live().setAttributeNumber(kNullable, nullable);
}
// The option and the initial value are stored apart; setting one leaves the other as it was.
void ZEMColumn::set_defaultOption(ZEMColumnEnum::DefaultValue option) {
  live().setAttributeNumber(kDefaultOption, option);
}
void ZEMColumn::set_initialValue(const GvString& value) {
  live().setAttribute(kInitialValue, value);
}
// Storing -1 here reads back just like a count never given.
void ZEMColumn::set_NoOfDistinctValues(int count) {
  live().setAttributeNumber(kDistinctValues, count);
}
void ZEMColumn::set_AverageLength(int length) {
  live().setAttributeNumber(kAverageLength, length);
}
void ZEMColumn::set_UpdateFreq(short frequency) {
  live().setAttributeNumber(kUpdateFreq, frequency);
}
void ZEMColumn::set_UsedAsJoinColFreq(short frequency) {
  live().setAttributeNumber(kJoinFreq, frequency);
}
void ZEMColumn::set_UsedInWhereClauseFreq(short frequency) {
  live().setAttributeNumber(kWhereFreq, frequency);
}
void ZEMColumn::set_UsageWithRangePredicateFreq(short frequency) {
  live().setAttributeNumber(kRangeFreq, frequency);
}
void ZEMColumn::set_UsageInSortingClauseFreq(short frequency) {
  live().setAttributeNumber(kSortFreq, frequency);
}

bool ZEMColumn::isIndexColumn() const {
  const YvHalvernObject& column = live();
  // The relation runs from the index to its columns, so it is followed backwards from the column.
  // One referrer that really is an index settles the answer.
  for (YvHalvernObject* index : column.repository().referrersOf(&column, YvRTRDIndex::kHasIndexColumns)) {
    if (dynamic_cast<YvRTRDIndex*>(index)) return true;
  }
  return false;
}
