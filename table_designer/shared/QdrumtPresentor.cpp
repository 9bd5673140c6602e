/*
 * Keeps the model table for the designer's pages and passes its ownership on once. Readers use the
 * static accessors, which accept a null presentor, and `releaseTable` gives the table to the
 * window that takes it over.
 */
#include "qdrum/table_designer/shared/QdrumtPresentor.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/services/HVException.h"

QdrumtPresentor::QdrumtPresentor(void* model, GvBoolean, int releaseCode) : QdrurWa(model, releaseCode) {
  QDR_TRACE("QdrumtPresentor::QdrumtPresentor(void*,GvBoolean,int)");
}

QdrumtPresentor::QdrumtPresentor(GvBoolean, int releaseCode) : QdrurWa(releaseCode) {
  QDR_TRACE("QdrumtPresentor::QdrumtPresentor(GvBoolean,int)");
}

QdrumtPresentor::~QdrumtPresentor() {
  QDR_TRACE("QdrumtPresentor::~QdrumtPresentor()");
}

// Needs a model, which is used untested. The first column with a null or empty name throws, with
// the table's full name as insert; a table without a definition or without columns passes.
void QdrumtPresentor::checkTableComplete() const {
  auto* table = static_cast<YvRTRDTable*>(getModel());
  YvRPersistentRelDef* definition = table->_getFirst_pHasTDefinition();
  if (!definition) return;
  for (YvRColumnDefinition* column = definition->_getFirst_pHasColumns(); column;
       column = definition->_getNext_pHasColumns(column)) {
    const char* name = column->_get_columnName();
    if (!name || !*name) throw HVException("QDR2002E", 1, table->getFullName().c_str());
  }
}

GvWindow* QdrumtPresentor::getWindowForNewObject() {
  return GvWindow::windowWithHandle(openedWindowHandle);
}

// The cast is unchecked and relies on `modelObject` being a `ZEMTable` or null.
ZEMTable* QdrumtPresentor::tableOf(const QdrumtPresentor* presentor) {
  return presentor ? static_cast<ZEMTable*>(presentor->modelObject) : nullptr;
}

int QdrumtPresentor::versionOf(const QdrumtPresentor* presentor) {
  return presentor ? presentor->rdbVersion : 0;
}

ZEMTable* QdrumtPresentor::releaseTable() {
  // Once the table is released, `unclaimedTable_` is null, so a second call returns the same
  // pointer here but hands over no ownership. `modelObject` stays set, so pages can go on reading
  // the table.
  if (unclaimedTable_.get() != modelObject) return static_cast<ZEMTable*>(modelObject);
  return unclaimedTable_.release();
}
