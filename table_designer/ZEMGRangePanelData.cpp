/*
 * Hands out panel data starting at zero; cloning copies nothing across.
 */
#include "table_designer/ZEMGRangePanelData.h"

KData* ZEMGRangePanelDataFactory::makeDataObject() const {
  return new ZEMGRangePanelData();
}

KData* ZEMGRangePanelDataFactory::cloneDataObject(KData*) const {
  return new ZEMGRangePanelData();
}
