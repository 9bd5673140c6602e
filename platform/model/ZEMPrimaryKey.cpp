/*
 * Adds the rule of one primary key per table to ZEMKey. The check runs while the base
 * constructor's arguments are evaluated, so a refusal comes before a key object exists. Whether
 * the key may change depends on the foreign keys that refer to its table.
 */
#include "qdrum/model/ZEMPrimaryKey.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

namespace {
const ZEMTable* withoutPrimaryKey(const ZEMTable* table) {
  // A null table passes through, because the ZEMKey constructor refuses it.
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
