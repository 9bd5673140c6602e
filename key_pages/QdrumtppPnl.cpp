/*
 * Turns moves between the two column lists into queued primary-key actions and performs them on
 * save. zemgInit empties the queue and refills the lists from the table's key; after that, changes
 * to the key pass through addColumnToPrimaryKey and removeColumnFromPrimaryKey, which keep the
 * action list, the held key wrapper, the column count and the columns' key flags in step. While a
 * wrapper is held, new actions refer to it by address; without one they name the placeholder that
 * a queued Create is to fill. zemgSave hands the actions the current table and column data, runs
 * them, and adopts the key they made.
 */
#include "qdrum/key_pages/QdrumtppPnl.h"

#include <algorithm>

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/key_pages/ZEMGPrimaryKeyAction.h"
#include "qdrum/key_pages/resources/KeyPagesTexts.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMPrimaryKey.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/ZEMPKProp.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {

GvString traced(const char* operation, const char* what) {
  return GvString("QdrumtppPnl::") + operation + " >> " + what;
}
}  // namespace

QdrumtppPnl* QdrumtppPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtppPnl>(notebook, handle, data);
}

// The data pointer is cast to the table without a check, so a caller has to pass a ZEMTable or
// null; zemgInit and refusedChange cope with having no table or no key. A null notebook gives the
// handle 0.
QdrumtppPnl::QdrumtppPnl(GvWindow* parent, GvWindow* owner, GvWindow* notebook, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      ownerHandle(notebook ? notebook->handle() : 0),
      table(static_cast<ZEMTable*>(data)),
      label(QDRUMTPP_TEXT_KEY, this, this),
      addRemoveControl(keyColumnsId, this, this, "Available", "Selected") {
  QDR_TRACE("QdrumtppPnl::QdrumtppPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(&addRemoveControl);
  GvSelectHandler::handleEventsFor(&addRemoveControl);
}

QdrumtppPnl::~QdrumtppPnl() {
  QDR_TRACE("QdrumtppPnl::~QdrumtppPnl()");
}

void QdrumtppPnl::setupControls() {
  label.setText(GvResourceLibrary::text(KeyPagesTexts::primaryKeyColumns));
  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&label, 2, 2);
  addToCell(&addRemoveControl, 2, 4);
  GvSize cell = defaultCell();
  for (unsigned long column : {1ul, 2ul, 3ul}) setColumnWidth(column, cell.width, true);
  setRowHeight(1, 2 * cell.height, true);
  setRowHeight(4, cell.height, true);
  setRowHeight(5, 2 * cell.height, true);
}

int QdrumtppPnl::accept() {
  return qdr::PageCheck::acceptPageWithoutData(*this);
}

// ---- loading and saving ----

bool QdrumtppPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtppPnl::zemgInit(GvEvent&)");
  tableDefChanged = 0;
  keyColumnCount = 0;
  // Also for a new table: what was queued before a Reset goes with it.
  actions.cleanUp();
  // Queued actions hold the addresses of these wrappers, so the wrappers go only after the queue
  // has been emptied.
  retiredKeys.clear();
  primaryKey.reset();
  addRemoveControl.cleanUpListBoxes();
  columns.reload();
  // Every flag is cleared first and set again below only for the key's columns, so a flag from an
  // edit that was never saved does not survive a Reset.
  for (Qdrumtdc* record : columns.byPosition()) record->reset_PrimaryKey();
  columns.offerKeyEligible(addRemoveControl);
  if (!table || table->isNull()) return true;
  auto key = std::make_unique<ZEMPrimaryKey>();
  // A table without a primary key ends here with no wrapper and a count of 0, the state in which
  // the first added column queues a Create.
  if (!table->get_PrimaryKey(*key)) return true;
  ZEMPDOList<ZEMColumn> keyColumns = key->get_ListOfColumns();
  for (ZEMColumn* column = keyColumns.first(); column; column = keyColumns.next()) {
    GvString name = column->get_SQLIdentifier();
    markRecord(name, true);
    // A key column the model lets allow nulls is shown in the key all the same.
    addRemoveControl.addItemToChoose(name);
    addRemoveControl.moveToSelected(name);
    ++keyColumnCount;
  }
  // From here on queue refers to the key by this wrapper's address and no longer by the
  // placeholder.
  primaryKey = std::move(key);
  return true;
}

bool QdrumtppPnl::zemgSave(GvEvent&) {
  QDR_TRACE("QdrumtppPnl::zemgSave(GvEvent&)");
  // zemgSetPDO may have put another table in place since the actions were queued, so they are
  // given the present one before they run.
  for (const auto& action : actions) static_cast<ZEMGPrimaryKeyAction&>(*action).setTable(table);
  actions.set_ColumnData(columns.data());
  actions.doAllActions();
  // The page holds the key the save made, so that later edits reach it.
  auto* created = static_cast<ZEMPrimaryKey*>(actions.getObjectForPlaceHolder(placeholder));
  if (created && !created->isNull()) primaryKey = std::make_unique<ZEMPrimaryKey>(*created);
  // A wrapper that no longer holds a key is dropped, so that the next added column can start a new
  // one with a Create.
  if (primaryKey && primaryKey->isNull()) primaryKey.reset();
  actions.cleanUp();
  retiredKeys.clear();
  return true;
}

// ---- queuing ----

void QdrumtppPnl::queue(ZEMGAction::ZEMGActionType type, const GvString& column) {
  if (primaryKey)
    actions.add(new ZEMGPrimaryKeyAction(type, static_cast<void*>(primaryKey.get()), nullptr, column));
  else
    actions.add(new ZEMGPrimaryKeyAction(type, GvString(placeholder), table, column));
}

bool QdrumtppPnl::hasPendingCreate() const {
  return std::any_of(actions.begin(), actions.end(),
                     [](const auto& action) { return action->get_ActionType() == ZEMGAction::Create; });
}

// Moving the unique_ptr leaves the wrapper at the same address, so queued actions still reach it.
// For a key that exists only as a placeholder there is nothing to retire.
void QdrumtppPnl::retireKey() {
  if (primaryKey) retiredKeys.push_back(std::move(primaryKey));
}

// Compares addresses only. A target that is none of the retired wrappers, as for a key still to be
// made, leaves primaryKey null.
void QdrumtppPnl::takeBackKey(void* wrapper) {
  auto found = std::find_if(retiredKeys.begin(), retiredKeys.end(),
                            [wrapper](const auto& key) { return key.get() == wrapper; });
  if (found == retiredKeys.end()) return;
  primaryKey = std::move(*found);
  retiredKeys.erase(found);
}

void QdrumtppPnl::markRecord(const GvString& column, bool inKey) {
  Qdrumtdc* record = columns.record(column);
  if (!record) return;
  if (inKey)
    record->set_PrimaryKey();
  else
    record->reset_PrimaryKey();
}

void QdrumtppPnl::addColumnToPrimaryKey(GvString column) {
  QDR_TRACE("QdrumtppPnl::addColumnToPrimaryKey(GvString)");
  GvTrace::write(traced("addColumnToPrimaryKey", "Add ") + column);
  GvTrace::write(traced("addColumnToPrimaryKey", "Primary key has ") + GvString::number(keyColumnCount) +
                 " columns");
  if (keyColumnCount == 0 && !primaryKey) {
    // A deletion queued last and a creation queued next cancel out: the key that was to go stays (or
    // the key still to be made is made), so the table never ends with two keys or an empty one.
    ZEMGAction* last = actions.lastElement();
    // Example: removing the only column A of a loaded key queues Remove A and Delete. Adding B
    // then takes the Delete off, takes the wrapper back and leaves Remove A, Add B on the same
    // key. For a key still to be made the Create is found further up the queue, so no second one
    // is added.
    if (last && last->get_ActionType() == ZEMGAction::Delete) {
      GvTrace::write(traced("addColumnToPrimaryKey", "Last action was delete primary key (will be removed)"));
      // The target is read before the action leaves the list, since takeBackKey needs it to find
      // the wrapper.
      void* deletedKey = last->get_Target();
      actions.removeLast();
      takeBackKey(deletedKey);
    }
    if (!primaryKey && !hasPendingCreate()) {
      GvTrace::write(traced("addColumnToPrimaryKey", "Create a new primary key"));
      actions.add(new ZEMGPrimaryKeyAction(ZEMGAction::Create, GvString(placeholder), table, "0"));
    }
  }
  queue(ZEMGAction::Add, column);
  markRecord(column, true);
  ++keyColumnCount;
}

void QdrumtppPnl::removeColumnFromPrimaryKey(GvString column) {
  QDR_TRACE("QdrumtppPnl::removeColumnFromPrimaryKey(GvString)");
  GvTrace::write(traced("removeColumnFromPrimaryKey", "Remove ") + column);
  GvTrace::write(traced("removeColumnFromPrimaryKey", "Primary key has ") + GvString::number(keyColumnCount) +
                 " columns");
  // Remove and Delete are both queued while the wrapper is still held. After retireKey, queue
  // would fall back to the placeholder and miss the loaded key.
  queue(ZEMGAction::Remove, column);
  // The count still includes the column being removed, so 1 means that the key is about to be
  // empty.
  if (keyColumnCount == 1) {
    queue(ZEMGAction::Delete, "0");
    retireKey();
  }
  markRecord(column, false);
  --keyColumnCount;
}

// ---- commands ----

bool QdrumtppPnl::refusedChange() {
  // Without a wrapper there is no key in the model to refuse anything, so a key still to be made
  // can be changed freely.
  if (!primaryKey || primaryKey->isNull() || !primaryKey->isNotChangeable()) return false;
  YvMessageBox box(HVException("QDR2313E"), this, 0);
  box.setTitle(DesignerTexts::tableDesignerTitle);
  box.setButtons(YvMessageBox::Button(1, true), YvMessageBox::Button(), YvMessageBox::Button());
  box.show();
  addRemoveControl.deselectAll();
  return true;
}

bool QdrumtppPnl::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumtppPnl::command(GvCommandEvent&)");
  unsigned long id = event.commandId();
  if (id != ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON &&
      id != ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON)
    return true;
  bool adding = id == ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON;
  GvString name = adding ? addRemoveControl.get_AvailableItem() : addRemoveControl.get_SelectedItem();
  // An empty name or a refused change ends here, before the change flag is set and before anything
  // is queued.
  if (name.isEmpty() || refusedChange()) return true;
  tableDefChanged = 1;
  if (adding) {
    addColumnToPrimaryKey(name);
    addRemoveControl.moveToSelected();
  } else {
    removeColumnFromPrimaryKey(name);
    addRemoveControl.moveToAvailable();
  }
  return true;
}

bool QdrumtppPnl::enter(GvControlEvent& event) {
  return ZEMGAddRemoveControl::postCommandOfEnter(*this, event.controlId());
}

// ---- the columns page's events ----

bool QdrumtppPnl::zemgSetPDO(GvEvent& event) {
  table = event.pointer1<ZEMTable>();
  return true;
}

bool QdrumtppPnl::zemgSetColumnData(GvEvent& event) {
  columns.setData(event.pointer1<ZEMGColumnData>());
  return true;
}

bool QdrumtppPnl::zemgChangedColumn(GvEvent& event) {
  QDR_TRACE("QdrumtppPnl::zemgChangedColumn(GvEvent&)");
  const GvString name = *event.pointer1<GvString>();
  // The low byte of the second parameter tells an added column (not 0) from a deleted one (0).
  if ((event.parameter2() & 0xFF) != 0) {
    columns.columnAdded(name, addRemoveControl);
    return true;
  }
  // The key has to let go of the column first: the removal looks up its record to clear the flag,
  // and columnDeleted comes only afterwards. The Remove queued here is taken out again by the loop
  // below, but a Delete queued with it stays, so a key that had only this column still goes.
  if (addRemoveControl.isSelected(name)) removeColumnFromPrimaryKey(name);
  addRemoveControl.removeItem(name);
  columns.columnDeleted(name);
  // The column goes from the table: what was queued to add it to the key or take it out goes too.
  for (std::size_t position = 1; position <= actions.numberOfElements();) {
    auto& action = static_cast<ZEMGPrimaryKeyAction&>(*actions.elementAtPosition(position));
    bool ofColumn =
        action.get_ActionType() == ZEMGAction::Add || action.get_ActionType() == ZEMGAction::Remove;
    if (ofColumn && action.get_ColumnName() == name)
      actions.removeAtPosition(position);
    else
      ++position;
  }
  return true;
}

bool QdrumtppPnl::zemgColumnNameChanged(GvEvent& event) {
  const GvString& oldName = *event.pointer1<GvString>();
  const GvString& newName = *event.pointer2<GvString>();
  // Queued actions carry column names, so a rename has to reach them or the save would look for
  // the old name.
  for (const auto& action : actions) {
    auto& keyAction = static_cast<ZEMGPrimaryKeyAction&>(*action);
    if (keyAction.get_ColumnName() == oldName) keyAction.set_ColumnName(newName);
  }
  addRemoveControl.replaceEntry(oldName, newName);
  return true;
}

bool QdrumtppPnl::zemgColumnNullsChanged(GvEvent& event) {
  const GvString name = *event.pointer1<GvString>();
  // The value 1 means that the column now qualifies for the key and is offered; with any other
  // value it is taken out of the key and of the lists.
  if (event.parameter2() == 1) {
    addRemoveControl.addItemToChoose(name);
    return true;
  }
  if (addRemoveControl.isSelected(name)) {
    // A key that refuses changes keeps the column.
    if (primaryKey && !primaryKey->isNull() && primaryKey->isNotChangeable()) return true;
    removeColumnFromPrimaryKey(name);
  }
  addRemoveControl.removeItem(name);
  return true;
}

bool QdrumtppPnl::zemgSetAdviserData(GvEvent& event) {
  QDR_TRACE("QdrumtppPnl::zemgSetAdviserData(GvEvent&)");
  const auto* proposal = event.pointer1<ZEMPKProp>();
  if (!proposal || refusedChange()) return true;
  // The old key is emptied completely before the new one is built. With A, B in the key and B, C
  // proposed, this queues Remove A, Remove B and Delete; adding B then takes the Delete back, so
  // the same key ends with Add B and Add C. If none of the proposed columns is available, the
  // Delete stays.
  for (const GvString& name : addRemoveControl.get_SelectedItems()) removeColumnFromPrimaryKey(name);
  // Columns of the old key must be back in the available list before the loop below, which passes
  // over a proposed column it does not find there.
  addRemoveControl.moveAllToAvailable();
  ZEMPDOList<ZEMColumn> proposed = proposal->get_listOfPKColumns();
  for (ZEMColumn* column = proposed.first(); column; column = proposed.next()) {
    GvString name = column->get_SQLIdentifier();
    // Only a column the page offers can enter the key.
    if (!addRemoveControl.isAvailable(name)) continue;
    addColumnToPrimaryKey(name);
    addRemoveControl.moveToSelected(name);
  }
  return true;
}

bool QdrumtppPnl::zemgCheckForTableDefChange(GvEvent& event) {
  // Asking also clears the flag: after one change, two questions in a row are answered 1 and then
  // 0.
  event.setResult(tableDefChanged);
  tableDefChanged = 0;
  return true;
}

// ---- standard events ----

bool QdrumtppPnl::setControls(GvEvent&) {
  return false;
}

bool QdrumtppPnl::queryControls(GvEvent&) {
  return true;
}

bool QdrumtppPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  return false;
}

bool QdrumtppPnl::validateControls(GvEvent& event) {
  event.setResult(0);
  return false;
}
