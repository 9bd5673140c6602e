/*
 * Allocates limit-value page data for the factory's callers, who receive raw pointers.
 */
#include "table_designer/Qdrumtda.h"

KData* QdrumtdaFactory::makeDataObject() const {
  return new Qdrumtda();
}

KData* QdrumtdaFactory::cloneDataObject(KData*) const {
  return new Qdrumtda();
}
