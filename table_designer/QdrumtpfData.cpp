/*
 * Allocates a zero-valued number object for both make and clone requests.
 */
#include "table_designer/QdrumtpfData.h"

KData* QdrumtpfDataFactory::makeDataObject() const {
  return new QdrumtpfData();
}

KData* QdrumtpfDataFactory::cloneDataObject(KData*) const {
  return new QdrumtpfData();
}
