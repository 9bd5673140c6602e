#include "model/ZEMUniqueKey.h"

#include "model/ZEMTable.h"
#include "repository/YvRTRDTable.h"

ZEMUniqueKey::ZEMUniqueKey(const ZEMKeyUOName& name, ZEMTable* table)
    : ZEMKey(kClassName, name, table, YvRTRDTable::kHasUniqueKeys) {}

void ZEMUniqueKey::deleteUniqueKey() {
  deleteFromModel();
}
