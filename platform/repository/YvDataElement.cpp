#include "repository/YvDataElement.h"

int YvDataElement::dataType() const {
  return static_cast<int>(attributeNumber("dataType", 13));
}
int YvDataElement::length() const {
  return static_cast<int>(attributeNumber("length", 0));
}
short YvDataElement::precision() const {
  return static_cast<short>(attributeNumber("precision", 0));
}
short YvDataElement::scale() const {
  return static_cast<short>(attributeNumber("scale", 0));
}

void YvDataElement::setType(int dataType, int length, short precision, short scale) {
  setAttributeNumber("dataType", dataType);
  setAttributeNumber("length", length);
  setAttributeNumber("precision", precision);
  setAttributeNumber("scale", scale);
}
