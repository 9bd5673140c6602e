/*
 * Keeps a data element's type as numeric attributes and derives a simple type definition from them
 * on demand. The getters read the attributes with defaults, _getFirst_pSimpleTypeDef passes the
 * values through YvRDBDataAttributes into a new YvSimpleTypeDef, and queryValue answers its type
 * fields from that definition. Because the definition is rebuilt at each call, the setters have
 * nothing to invalidate.
 */
#include "qdrum/repository/YvDataElement.h"

#include "qdrum/repository/YvRDBDataAttributes.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/repository/YvSimpleTypeDef.h"

namespace {
// The subtype of the repository's data attributes for a kind of data (0 to 3).
int subtypeOf(int kind) {
  switch (kind) {
    case 0:
      return YvRDBDataAttributes::noSubtype;
    case 1:
      return YvRDBDataAttributes::bitData;
    case 2:
      return YvRDBDataAttributes::singleByte;
    case 3:
      return YvRDBDataAttributes::mixed;
    // An element without a kind reports noKind, 255, and lands here, so it is treated like kind 0.
    default:
      return YvRDBDataAttributes::noSubtype;
  }
}
}  // namespace

YvDataElement::YvDataElement(YvRepository& repository, long long id, const GvString& className)
    : YvHalvernObject(repository, id, className) {}

YvDataElement::~YvDataElement() = default;

int YvDataElement::dataType() const {
  return static_cast<int>(attributeNumber(kDataType, 13));
}
int YvDataElement::length() const {
  return static_cast<int>(attributeNumber(kLength, 0));
}
short YvDataElement::precision() const {
  return static_cast<short>(attributeNumber(kPrecision, 0));
}
short YvDataElement::scale() const {
  return static_cast<short>(attributeNumber(kScale, 0));
}
int YvDataElement::kindOfData() const {
  return static_cast<int>(attributeNumber(kKindOfData, noKind));
}

// Writes just these four attributes; the kind of data and the binary integer attributes keep their
// earlier values.
void YvDataElement::setType(int dataType, int length, short precision, short scale) {
  setAttributeNumber(kDataType, dataType);
  setAttributeNumber(kLength, length);
  setAttributeNumber(kPrecision, precision);
  setAttributeNumber(kScale, scale);
}

void YvDataElement::setKindOfData(int kind) {
  setAttributeNumber(kKindOfData, kind);
}

void YvDataElement::setBinaryInteger(unsigned short bits, bool isSigned) {
  setAttributeNumber(kBinaryBits, bits);
  setAttributeNumber(kBinarySigned, isSigned ? 1 : 0);
}

const YvSimpleTypeDef* YvDataElement::_getFirst_pSimpleTypeDef() const {
  // The attribute itself is tested because dataType() would answer 13 for an element that has no
  // type.
  if (!attribute(kDataType)) return nullptr;
  // Made afresh at every call from what the element holds now, so it never lags behind a change.
  YvRDBDataAttributes attributes(versionString());
  attributes.setColumnType(YvRDBDataAttributes::dataTypeName(dataType()));
  attributes._set_precision(static_cast<unsigned short>(precision()), YvRDBDataAttributes::setAsGiven);
  attributes._set_scale(scale(), YvRDBDataAttributes::setAsGiven);
  attributes._set_colLength(length(), YvRDBDataAttributes::setAsGiven);
  attributes._set_bitFlag(subtypeOf(kindOfData()), YvRDBDataAttributes::setAsGiven);
  // The element owns the definition, and assigning a new one destroys the last. A returned pointer
  // therefore holds only until the next call on this element, including one made through
  // queryValue.
  typeDefinition_ = std::make_unique<YvSimpleTypeDef>(versionString());
  typeDefinition_->fromRDBDataAttributes(attributes);
  // Binary attributes left from an earlier type are ignored unless the type code just derived is
  // binaryInteger. A missing sign attribute counts as signed.
  if (attribute(kBinaryBits) && typeDefinition_->_get_typeCode() == YvSimpleTypeDef::binaryInteger)
    typeDefinition_->setBinaryInteger(static_cast<unsigned short>(attributeNumber(kBinaryBits, 0)),
                                      attributeNumber(kBinarySigned, 1) != 0);
  return typeDefinition_.get();
}

void YvDataElement::retrieve(const GvString& className, int part, int relations, int attributes,
                             const GvString& versionString) {
  // The request is recorded even for an element that is not stored. Of its arguments, only the
  // class name and version go on to the repository.
  lastRetrieval_ = Retrieval{className, part, relations, attributes, versionString};
  if (isStored()) repository().retrieve(this, className, versionString);
}

std::optional<std::string> YvDataElement::queryValue(const std::string& name) const {
  // The definition is built before the name is looked at, so a query for an unrelated name also
  // replaces the previous one.
  const YvSimpleTypeDef* definition = _getFirst_pSimpleTypeDef();
  if (!definition) return YvHalvernObject::queryValue(name);
  if (name == "stringLength") return std::to_string(definition->_get_strLength());
  if (name == "numericPrecision") return std::to_string(definition->_get_precision());
  // This is also the name of the stored attribute kScale, but a typed element answers with the
  // definition's scale.
  if (name == "scale") return std::to_string(definition->_get_scale());
  if (name == "stringVaryingCode") return std::to_string(definition->_get_strVaryingFlag());
  if (name == "asBitData") return std::to_string(definition->_get_asBitData());
  if (name == "isLOB") return std::to_string(definition->_get_isLOB());
  if (name == "typeCode") return std::to_string(definition->_get_typeCode());
  return YvHalvernObject::queryValue(name);
}
