/*
 * Reads and sets a column's name and follows its relations to a data element and to referencing
 * columns.
 */
#include "qdrum/repository/YvRColumnDefinition.h"

#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRepository.h"

// The pointer looks into the stored attribute, so it is good only until that attribute changes.
const char* YvRColumnDefinition::_get_columnName() const {
  const std::string* name = attribute(kColumnName);
  return name ? name->c_str() : nullptr;
}

// Attribute and full name are set together so that they agree.
void YvRColumnDefinition::_set_columnName(const GvString& name) {
  setAttribute(kColumnName, name);
  setFullName(name);
}

YvDataElement* YvRColumnDefinition::_getFirst_pUsesDataElement() const {
  return dynamic_cast<YvDataElement*>(firstRelated(kUsesDataElement));
}

YvRColumnDefinition* YvRColumnDefinition::_getFirst_pReferencedByCD() const {
  auto referrers = repository().referrersOf(this, kReferencesCD);
  return referrers.empty() ? nullptr : dynamic_cast<YvRColumnDefinition*>(referrers.front());
}
