// The library's static objects: the page-data factories, built in this order when the library is
// loaded and destroyed in the reverse order when it is unloaded. They are defined in one place so that
// the order holds.

#include "table_designer/Qdrumtda.h"
#include "table_designer/QdrumtpcData.h"
#include "table_designer/QdrumtpfData.h"
#include "table_designer/ZEMGRangePanelData.h"

QdrumtpcDataFactory QdrumtpcData::factory("QdrumtpcData");
QdrumtdaFactory Qdrumtda::factory("Qdrumtda");
QdrumtpfDataFactory QdrumtpfData::factory("QdrumtpfData");
ZEMGRangePanelDataFactory ZEMGRangePanelData::factory("ZEMGRangePanelData");
