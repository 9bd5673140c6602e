/*
 * Creates page data objects; even a clone starts with value 0.
 */
#include "table_designer/QdrumtpcData.h"

KData* QdrumtpcDataFactory::makeDataObject() const {
  return new QdrumtpcData();
}

KData* QdrumtpcDataFactory::cloneDataObject(KData*) const {
  return new QdrumtpcData();
}
