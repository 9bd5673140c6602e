/*
 * Ties the general key code to the unique-key class and to its table's unique-key relation.
 */
#include "qdrum/model/ZEMUniqueKey.h"

#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvRTRDTable.h"

ZEMUniqueKey::ZEMUniqueKey(const ZEMKeyUOName& name, ZEMTable* table)
    : ZEMKey(kClassName, name, table, YvRTRDTable::kHasUniqueKeys) {}

void ZEMUniqueKey::deleteUniqueKey() {
  deleteFromModel();
}
