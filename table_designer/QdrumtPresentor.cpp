/*
 * Opens the table window for a repository table, or for a new one, and holds the model table until
 * someone claims it. open() builds the table and checks its columns before it creates a window.
 * The static accessors read the result and accept a null presentor; releaseTable() hands over
 * ownership.
 */
#include "table_designer/QdrumtPresentor.h"

#include "gavel/GvTrace.h"
#include "model/ZEMRDBSystem.h"
#include "model/ZEMTable.h"
#include "repository/YvRColumnDefinition.h"
#include "repository/YvRPersistentRelDef.h"
#include "repository/YvRTRDTable.h"
#include "services/HVException.h"
#include "table_designer/QdrumPresentorOpening.h"
#include "table_designer/QdrumtnwWin.h"

QdrumtPresentor::QdrumtPresentor(void* model, GvBoolean, int releaseCode) : QdrurWa(model, releaseCode) {
  QDR_TRACE("QdrumtPresentor::QdrumtPresentor(void*,GvBoolean,int)");
}

QdrumtPresentor::QdrumtPresentor(GvBoolean, int releaseCode) : QdrurWa(releaseCode) {
  QDR_TRACE("QdrumtPresentor::QdrumtPresentor(GvBoolean,int)");
}

QdrumtPresentor::~QdrumtPresentor() {
  QDR_TRACE("QdrumtPresentor::~QdrumtPresentor()");
}

GvBoolean QdrumtPresentor::open() {
  QDR_TRACE("QdrumtPresentor::open()");
  bool broughtForward = false;
  if (YvHalvernObject* model = getModel()) {
    broughtForward = QdrumPresentorOpening::bringForward(model);
    QdrumPresentorOpening::initializeSystemFrom(model);
    unclaimedTable_ = std::make_unique<ZEMTable>(static_cast<YvRTRDTable*>(model), 1);
    modelObject = unclaimedTable_.get();
    rdbVersion = unclaimedTable_->get_RDBSystem().get_Version();
    // Throws when a column lacks a name, which ends open() before a window is created.
    checkTableComplete();
  } else {
    modelObject = nullptr;
    if (YvHalvernObject* parent = parentModel()) QdrumPresentorOpening::initializeSystemFrom(parent);
  }
  if (broughtForward) return true;
  GvWindow* window = QdrumtnwWin::invoke(nullptr, this);
  // The window may be null or of another class, and only a table window is told its presentor.
  if (auto* frame = dynamic_cast<QdrumtnwWin*>(window)) frame->setPtrPresentor(this);
  openedWindowHandle = window ? window->handle() : 0;
  return true;
}

// Needs a model, as getModel() is used unchecked; open() calls it only when there is one. A table
// without a definition passes.
void QdrumtPresentor::checkTableComplete() const {
  auto* table = static_cast<YvRTRDTable*>(getModel());
  YvRPersistentRelDef* definition = table->_getFirst_pHasTDefinition();
  if (!definition) return;
  for (YvRColumnDefinition* column = definition->_getFirst_pHasColumns(); column;
       column = definition->_getNext_pHasColumns(column)) {
    const char* name = column->_get_columnName();
    // Null and empty names both count as missing, and the first one found ends the walk.
    if (!name || !*name) throw HVException("QDR2002E", 1, table->getFullName().c_str());
  }
}

GvWindow* QdrumtPresentor::getWindowForNewObject() {
  return GvWindow::windowWithHandle(openedWindowHandle);
}

ZEMTable* QdrumtPresentor::tableOf(const QdrumtPresentor* presentor) {
  return presentor ? static_cast<ZEMTable*>(presentor->modelObject) : nullptr;
}

int QdrumtPresentor::versionOf(const QdrumtPresentor* presentor) {
  return presentor ? presentor->rdbVersion : 0;
}

ZEMTable* QdrumtPresentor::releaseTable() {
  // After the first release unclaimedTable_ is null and differs from modelObject, so later calls
  // answer the same table without passing ownership again. With no table both are null and the
  // answer is null.
  if (unclaimedTable_.get() != modelObject) return static_cast<ZEMTable*>(modelObject);
  return unclaimedTable_.release();
}
