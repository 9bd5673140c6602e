// The library's static objects: its text and message catalogues made known to the platform, then the
// page-data factories, built in this order when the library is loaded and destroyed in the reverse
// order when it is unloaded. They are defined in one place so that the order holds.

#include "qdrum/gavel/GvCatalogue.h"
#include "qdrum/table_designer/shared/Qdrumtda.h"
#include "qdrum/table_designer/shared/QdrumtpcData.h"
#include "qdrum/table_designer/shared/QdrumtpfData.h"
#include "qdrum/table_designer/shared/ZEMGRangePanelData.h"

// Generated from the resources/ folders of the library's subsystems.
extern const GvCatalogue::Source qdrumCatalogues[];

namespace {
const GvCatalogue::Registration catalogues(qdrumCatalogues);
}  // namespace

QdrumtpcDataFactory QdrumtpcData::factory("QdrumtpcData");
QdrumtdaFactory Qdrumtda::factory("Qdrumtda");
QdrumtpfDataFactory QdrumtpfData::factory("QdrumtpfData");
ZEMGRangePanelDataFactory ZEMGRangePanelData::factory("ZEMGRangePanelData");
