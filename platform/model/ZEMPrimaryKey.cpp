#include "model/ZEMPrimaryKey.h"

#include "gavel/GvException.h"
#include "model/ZEMForeignKey.h"
#include "model/ZEMTable.h"
#include "repository/YvRTRDTable.h"
#include "repository/YvRepository.h"

namespace {
const ZEMTable* withoutPrimaryKey(const ZEMTable* table) {
  if (table && !table->isNull() && table->repositoryTable()->firstRelated(YvRTRDTable::kHasPrimaryKey))
    throw GvInvalidRequest("The table has a primary key already");
  return table;
}
}  // namespace

ZEMPrimaryKey::ZEMPrimaryKey(const ZEMKeyUOName& name, ZEMTable* table)
    : ZEMKey(kClassName, name, withoutPrimaryKey(table), YvRTRDTable::kHasPrimaryKey) {}

void ZEMPrimaryKey::deletePrimaryKey() {
  deleteFromModel();
}

bool ZEMPrimaryKey::isNotChangeable() const {
  const YvHalvernObject& key = live();
  return !key.repository().referrersOf(&owningTable(), ZEMForeignKey::kReferencesTable).empty();
}
