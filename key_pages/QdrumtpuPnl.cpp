/*
 * Runs the page on which a person defines a table's unique keys. Loading turns each key of the
 * table into a record that a list item points to, and raises the use counts of its columns.
 * Create, Modify, Delete and the column events then change records, counts and list texts together
 * and queue an action for each key they alter, except that a rename is written into the actions
 * already waiting. Saving performs the queue and gives newly made keys back to their records. Item
 * 0 of the list is the new-key entry and has no record, so code that reads records starts at index
 * 1.
 */
#include "qdrum/key_pages/QdrumtpuPnl.h"

#include <algorithm>

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/key_pages/KeyPlaceholder.h"
#include "qdrum/key_pages/resources/KeyPagesTexts.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMUniqueKey.h"
#include "qdrum/services/HVException.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {

// Works on a copy, so the column order of the key itself is left as it is.
std::vector<GvString> sorted(const GvSequence<GvString>& names) {
  std::vector<GvString> list(names.begin(), names.end());
  std::sort(list.begin(), list.end());
  return list;
}
}  // namespace

QdrumtpuPnl* QdrumtpuPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtpuPnl>(notebook, handle, data);
}

QdrumtpuPnl::QdrumtpuPnl(GvWindow* parent, GvWindow* owner, GvWindow* notebook, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      buttonSet(QDRUMTPU_SET_BUTTONS, this, this),
      ownerHandle(notebook ? notebook->handle() : 0),
      table(static_cast<ZEMTable*>(data)),
      label(QDRUMTPU_TEXT_KEYS, this, this),
      keyList(QDRUMTPU_LIST_KEYS, this, this),
      groupBox(QDRUMTPU_GROUP_DEFINITION, this, this),
      addRemoveControl(keyColumnsId, this, this, "Available", "Selected"),
      addButton(QDRUMTPU_PUSH_ADD, &buttonSet, &buttonSet),
      changeButton(QDRUMTPU_PUSH_CHANGE, &buttonSet, &buttonSet),
      deleteButton(QDRUMTPU_PUSH_DELETE, &buttonSet, &buttonSet) {
  QDR_TRACE("QdrumtpuPnl::QdrumtpuPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvSelectHandler::handleEventsFor(this);
  // The two-list control gets the select handler too, so its events also arrive in enter() and
  // selected(); selected() therefore checks the control id first.
  GvSelectHandler::handleEventsFor(&addRemoveControl);
  GvCommandHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(&buttonSet);
}

QdrumtpuPnl::~QdrumtpuPnl() {
  QDR_TRACE("QdrumtpuPnl::~QdrumtpuPnl()");
}

void QdrumtpuPnl::setupControls() {
  label.setText(GvResourceLibrary::text(KeyPagesTexts::uniqueKeys));
  addButton.setText(GvResourceLibrary::text(KeyPagesTexts::create));
  changeButton.setText(GvResourceLibrary::text(KeyPagesTexts::modify));
  deleteButton.setText(GvResourceLibrary::text(DesignerTexts::deleteButton));
  groupBox.setText(GvResourceLibrary::text(KeyPagesTexts::keyColumns));
  addRemoveControl.setSelectedRequired();
  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&label, 2, 2, 3, 1);
  addToCell(&keyList, 2, 3, 3, 1);
  addToCell(&groupBox, 2, 5, 3, 6);
  addToCell(&addRemoveControl, 3, 7);
  addToCell(&buttonSet, 3, 9);
  buttonSet.setSpacing({0, 0});
  GvSize cell = defaultCell();
  setColumnWidth(3, cell.width, true);
  setColumnWidth(5, cell.width, false);
  setRowHeight(3, cell.height, true);
  setRowHeight(7, cell.height, true);
  setRowHeight(11, cell.height, false);
  cells.end();
  // This entry has to be in place before keys are loaded: clearRecords() leaves one item standing,
  // and the rest of the page takes index 0 to mean a new key.
  keyList.addAsLast(GvResourceLibrary::text(KeyPagesTexts::newUniqueKey));
}

int QdrumtpuPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

// Valid for indexes from 1 only. The handle is a plain pointer into the record pool; the pool
// holds its records through unique_ptr, so their addresses stay the same when the vector grows.
ZEMGUniqueKeyInfo& QdrumtpuPnl::record(long index) const {
  return *static_cast<ZEMGUniqueKeyInfo*>(keyList.itemHandle(index));
}

// ---- loading and saving ----

void QdrumtpuPnl::clearRecords() {
  while (keyList.count() > 1) keyList.remove(keyList.count() - 1);
  // The records go only after their list items, whose handles point to them.
  records.clear();
}

bool QdrumtpuPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtpuPnl::zemgInit(GvEvent&)");
  enableUKDefinition(false);
  tableDefChanged = 0;
  // Also for a new table: what was queued before a Reset goes with it.
  actions.cleanUp();
  // Retired key wrappers may still be referred to by queued actions, so they are released only
  // once the action list has been emptied.
  retiredKeys.clear();
  addRemoveControl.cleanUpListBoxes();
  clearRecords();
  keyList.deselectAll();
  // The column records must be loaded before the lists are filled and before the loop below counts
  // key members, because count() looks each column up there.
  columns.reload();
  columns.offerKeyEligible(addRemoveControl);
  // With no table yet there are no keys to load; the list keeps just its new-key entry and the
  // buttons stay off until a selection is handled.
  if (!table || table->isNull()) {
    for (YvPushButton* button : {&addButton, &changeButton, &deleteButton}) {
      button->disable();
      button->disableTabStop();
    }
    return true;
  }
  ZEMPDOList<ZEMUniqueKey> keys = table->get_UniqueKeys();
  for (ZEMUniqueKey* key = keys.first(); key; key = keys.next()) {
    GvSequence<GvString> names;
    ZEMPDOList<ZEMColumn> keyColumns = key->get_ListOfColumns();
    for (ZEMColumn* column = keyColumns.first(); column; column = keyColumns.next())
      names.addAsLast(column->get_SQLIdentifier());
    count(names, true);
    // The identity is taken here because names is moved into the record in the next statement.
    GvString identity = ZEMGUniqueKeyInfo::identityOf(names);
    records.push_back(std::make_unique<ZEMGUniqueKeyInfo>(
        std::move(names), std::make_unique<ZEMUniqueKey>(*key), uniquePlaceholder(identity)));
    keyList.addAsLast(identity, records.back().get());
  }
  return true;
}

bool QdrumtpuPnl::zemgSave(GvEvent&) {
  QDR_TRACE("QdrumtpuPnl::zemgSave(GvEvent&)");
  QDR_TRACE("Qdrumtpu> MTPU0002.UDC");
  // Without a table yet the actions wait for the one the window makes.
  if (!table || table->isNull()) return true;
  // Actions may have been queued while there was no table, so each one is given the current table
  // before the queue runs.
  for (const auto& action : actions) static_cast<ZEMGUniqueKeyAction&>(*action).setTable(table);
  actions.set_ColumnData(columns.data());
  actions.doAllActions();
  // Keys made by the save are held from now on; the others keep the key they have.
  for (const auto& key : records) {
    // A created key is found through the placeholder its record was queued under. This has to
    // happen before the action list is cleaned up. Once the record holds the key, later changes
    // are queued against the key and no longer against the placeholder.
    auto* created = static_cast<ZEMUniqueKey*>(actions.getObjectForPlaceHolder(key->name));
    if (created && !created->isNull()) key->uniqueKey = std::make_unique<ZEMUniqueKey>(*created);
  }
  actions.cleanUp();
  retiredKeys.clear();
  return true;
}

// ---- keys and their actions ----

void QdrumtpuPnl::count(const GvSequence<GvString>& names, bool up) {
  // Changes the count of each named column by one; a name without a column record is passed over.
  for (const GvString& name : names) {
    Qdrumtdc* column = columns.record(name);
    if (!column) continue;
    if (up)
      column->add_UniqueKey();
    else
      column->remove_UniqueKey();
  }
}

// A candidate is refused when a listed record already bears it, including records that were loaded
// from the table, so the lookup in zemgSave() cannot confuse two listed keys.
GvString QdrumtpuPnl::uniquePlaceholder(const GvString& identity) const {
  return qdr::KeyPlaceholder::unique(identity, actions, [this](const GvString& candidate) {
    return std::any_of(records.begin(), records.end(),
                       [&](const auto& key) { return key->name == candidate; });
  });
}

void QdrumtpuPnl::queue(ZEMGAction::ZEMGActionType type, ZEMGUniqueKeyInfo& key,
                        ZEMGUniqueKeyAction::Columns keyColumns) {
  // A key that exists in the model is addressed by its wrapper, one still waiting to be made by
  // its placeholder name. The action keeps a pointer to the wrapper, which is why dropKey()
  // retires wrappers instead of destroying them.
  if (key.uniqueKey)
    actions.add(
        new ZEMGUniqueKeyAction(type, static_cast<void*>(key.uniqueKey.get()), table, std::move(keyColumns)));
  else
    actions.add(new ZEMGUniqueKeyAction(type, key.name, table, std::move(keyColumns)));
}

// Both sides are sorted before comparing, so a choice of EMPNO, DEPTNO finds the listed key
// DEPTNO!EMPNO.
int QdrumtpuPnl::locateUniqueKey(const GvSequence<GvString>& names) const {
  std::vector<GvString> wanted = sorted(names);
  for (long index = 1; index < keyList.count(); ++index)
    if (sorted(record(index).columns) == wanted) return static_cast<int>(index);
  return -1;
}

// Call this after the last use of the record: references to it are dead on return. Whether the
// item is selected is read before the removal, since the index no longer names it afterwards, and
// the wrapper is moved out before the record is erased.
void QdrumtpuPnl::dropKey(long index) {
  ZEMGUniqueKeyInfo* gone = &record(index);
  bool shown = keyList.isSelected(index);
  keyList.remove(index);
  if (gone->uniqueKey) retiredKeys.push_back(std::move(gone->uniqueKey));
  std::erase_if(records, [gone](const auto& key) { return key.get() == gone; });
  if (shown) enableUKDefinition(false);
}

void QdrumtpuPnl::removeColumnFromUniqueKey(int index, std::size_t position) {
  QDR_TRACE("QdrumtpuPnl::removeColumnFromUniqueKey(int,GvPosition)");
  GvTrace::write("QdrumtpuPnl::removeColumnFromUniqueKey >> Remove " +
                 GvString::number(static_cast<long long>(position)));
  ZEMGUniqueKeyInfo& key = record(index);
  // The count is lowered first, while the position still leads to the column's name.
  if (Qdrumtdc* column = columns.record(key.columns.elementAtPosition(position))) column->remove_UniqueKey();
  key.columns.removeAtPosition(position);
  GvString identity;
  key.buildUniqueKeyName(identity);
  keyList.setItemText(index, identity);
  // With DEPTNO!EMPNO, taking out position 1 leaves EMPNO as the item text and queues a Modify
  // with that one column. Taking the only column out of a key queues a Modify with no columns,
  // followed by the Delete below.
  queue(ZEMGAction::Modify, key, key.columns);
  if (!key.columns.isEmpty()) return;
  // A key without columns is no key: it is deleted once, and leaves the list.
  queue(ZEMGAction::Delete, key, std::nullopt);
  dropKey(index);
}

void QdrumtpuPnl::removeColumnFromKeys(const GvString& name) {
  // Runs from the end because a key that loses its last column leaves the list. If item 2 of 3
  // goes, the old item 3 moves to index 2, but it has already been handled.
  for (long index = keyList.count() - 1; index >= 1; --index) {
    std::size_t position = record(index).columns.positionOf(name);
    if (position != 0) removeColumnFromUniqueKey(static_cast<int>(index), position);
  }
}

// ---- selection and buttons ----

bool QdrumtpuPnl::selected(GvControlEvent& event) {
  if (event.controlId() != QDRUMTPU_LIST_KEYS) return false;
  QDR_TRACE("QdrumtpuPnl::selected(GvControlEvent&)");
  if (!columns.data()) {
    for (YvPushButton* button : {&addButton, &changeButton, &deleteButton}) {
      button->disable();
      button->disableTabStop();
    }
    return true;
  }
  long index = keyList.selection();
  if (index >= 0) showDefinitionOf(index);
  // Must follow showDefinitionOf(), which switches all three buttons on; this narrows them to
  // those that suit the selected item.
  setButtons();
  return true;
}

void QdrumtpuPnl::showDefinitionOf(long index) {
  enableUKDefinition(true);
  addRemoveControl.cleanUpListBoxes();
  columns.offerKeyEligible(addRemoveControl);
  if (index == 0) return;
  // The lists were just refilled with the eligible columns; the key's own columns are now moved
  // across in the order the key holds them. For the new-key entry nothing is moved.
  for (const GvString& name : record(index).columns) {
    addRemoveControl.addItemToChoose(name);
    addRemoveControl.moveToSelected(name);
  }
}

void QdrumtpuPnl::selectKey(long index) {
  keyList.select(index);
  // Calls the selection handler directly with an event made up for the key list, so the definition
  // and the buttons match the new selection when this returns.
  GvControlEvent event(
      GvEvent(GvEventId::selected, static_cast<GvParam>(QDRUMTPU_LIST_KEYS), gvParam(&keyList)));
  selected(event);
}

void QdrumtpuPnl::setButtons() {
  long index = keyList.selection();
  // With nothing selected the buttons keep the state they have.
  if (index < 0) return;
  bool newKey = index == 0;
  addButton.enable(newKey);
  addButton.enableTabStop(newKey);
  for (YvPushButton* button : {&changeButton, &deleteButton}) {
    button->enable(!newKey);
    button->enableTabStop(!newKey);
  }
}

// Switches the whole definition area at once, whatever is selected; tab stops are not touched.
void QdrumtpuPnl::enableUKDefinition(bool enable) {
  groupBox.enable(enable);
  for (YvPushButton* button : {&addButton, &changeButton, &deleteButton}) button->enable(enable);
  addRemoveControl.enableControls(enable);
}

// ---- commands ----

bool QdrumtpuPnl::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumtpuPnl::command(GvCommandEvent&)");
  switch (event.commandId()) {
    case ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON:
      addRemoveControl.moveToSelected();
      return true;
    case ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON:
      addRemoveControl.moveToAvailable();
      return true;
    case QDRUMTPU_PUSH_ADD:
      addKey();
      return true;
    case QDRUMTPU_PUSH_CHANGE:
      changeKey();
      return true;
    case QDRUMTPU_PUSH_DELETE:
      deleteKey();
      return true;
    default:
      return false;
  }
}

void QdrumtpuPnl::keyMessage(const char* messageId) {
  YvMessageBox box(HVException(messageId), this, 0);
  box.setTitle(pageId);  // the page's own text titles its boxes
  box.show();
}

void QdrumtpuPnl::addKey() {
  GvSequence<GvString> names = addRemoveControl.get_SelectedItems();
  GvString identity = ZEMGUniqueKeyInfo::identityOf(names);
  // An empty identity means that no column was chosen. Both refusals come before any count, record
  // or action is changed.
  if (identity.isEmpty()) return keyMessage("QDR2461E");
  if (locateUniqueKey(names) >= 1) return keyMessage("QDR2463E");
  count(names, true);
  // The record starts without a key wrapper, so its actions go by the placeholder until a save has
  // made the key.
  records.push_back(std::make_unique<ZEMGUniqueKeyInfo>(names, nullptr, uniquePlaceholder(identity)));
  ZEMGUniqueKeyInfo& key = *records.back();
  long index = keyList.addAsLast(identity, &key);
  tableDefChanged = 1;
  queue(ZEMGAction::Create, key, names);
  selectKey(index);
}

void QdrumtpuPnl::changeKey() {
  long index = keyList.selection();
  if (index < 1) return;
  GvSequence<GvString> names = addRemoveControl.get_SelectedItems();
  GvString identity = ZEMGUniqueKeyInfo::identityOf(names);
  if (identity.isEmpty()) return keyMessage("QDR2461E");
  int found = locateUniqueKey(names);
  // The same columns in another order are still the same key, so nothing is queued.
  if (found == index) return;
  if (found >= 1) return keyMessage("QDR2463E");
  ZEMGUniqueKeyInfo& key = record(index);
  // Columns in both the old and the new choice go up and down once and end unchanged: from A!B to
  // B!C, A loses one, B stays and C gains one.
  count(names, true);
  count(key.columns, false);
  key.columns = names;
  keyList.setItemText(index, identity);
  tableDefChanged = 1;
  queue(ZEMGAction::Modify, key, names);
}

void QdrumtpuPnl::deleteKey() {
  long index = keyList.selection();
  if (index < 1) return;
  if (qdr::NotebookSupport::confirmDeletion(*this, KeyPagesTexts::keysTitle)) {
    ZEMGUniqueKeyInfo& key = record(index);
    count(key.columns, false);
    tableDefChanged = 1;
    // Counting and queuing both read the record, so they come before dropKey() destroys it.
    queue(ZEMGAction::Delete, key, key.columns);
    dropKey(index);
  }
  enableUKDefinition(false);
}

bool QdrumtpuPnl::enter(GvControlEvent& event) {
  // Hands over the id of the control concerned; the resulting add or remove command is carried out
  // in command().
  return ZEMGAddRemoveControl::postCommandOfEnter(*this, event.controlId());
}

// ---- the columns page's events ----

bool QdrumtpuPnl::zemgSetPDO(GvEvent& event) {
  table = event.pointer1<ZEMTable>();
  for (const auto& action : actions) {
    auto& keyAction = static_cast<ZEMGUniqueKeyAction&>(*action);
    // Only actions queued before there was a table are filled in here; the others keep theirs.
    if (!keyAction.get_Table()) keyAction.setTable(table);
  }
  return true;
}

bool QdrumtpuPnl::zemgSetColumnData(GvEvent& event) {
  columns.setData(event.pointer1<ZEMGColumnData>());
  return true;
}

bool QdrumtpuPnl::zemgChangedColumn(GvEvent& event) {
  QDR_TRACE("QdrumtpuPnl::zemgChangedColumn(GvEvent&)");
  const GvString name = *event.pointer1<GvString>();
  // A nonzero low byte of the second parameter means the column was added, zero that it was
  // deleted.
  if ((event.parameter2() & 0xFF) != 0) {
    columns.columnAdded(name, addRemoveControl);
    return true;
  }
  addRemoveControl.removeItem(name);
  // A column that leaves the table leaves every key that holds it.
  removeColumnFromKeys(name);
  // Comes last because removeColumnFromKeys() still looks up the column's record to lower its
  // count.
  columns.columnDeleted(name);
  return true;
}

bool QdrumtpuPnl::zemgColumnNameChanged(GvEvent& event) {
  const GvString& oldName = *event.pointer1<GvString>();
  const GvString& newName = *event.pointer2<GvString>();
  // Waiting actions hold column names of their own, so they are renamed along with the records; no
  // new action is queued. Renaming DEPTNO to DEPT turns the item DEPTNO!EMPNO into DEPT!EMPNO.
  for (const auto& action : actions)
    static_cast<ZEMGUniqueKeyAction&>(*action).replaceColumnName(oldName, newName);
  for (long index = 1; index < keyList.count(); ++index) {
    ZEMGUniqueKeyInfo& key = record(index);
    key.replaceColumnName(oldName, newName);
    GvString identity;
    key.buildUniqueKeyName(identity);
    keyList.setItemText(index, identity);
  }
  addRemoveControl.replaceEntry(oldName, newName);
  return true;
}

bool QdrumtpuPnl::zemgColumnNullsChanged(GvEvent& event) {
  const GvString name = *event.pointer1<GvString>();
  // The value 1 makes the column available for keys; any other value takes it out of the lists and
  // out of every key that holds it.
  if (event.parameter2() == 1) {
    addRemoveControl.addItemToChoose(name);
    return true;
  }
  addRemoveControl.removeItem(name);
  removeColumnFromKeys(name);
  return true;
}

bool QdrumtpuPnl::zemgSetAdviserData(GvEvent&) {
  return true;
}

bool QdrumtpuPnl::zemgCheckForTableDefChange(GvEvent& event) {
  // Reading the flag also clears it, so a second query answers 0 unless a key was created,
  // modified or deleted in between.
  event.setResult(tableDefChanged);
  tableDefChanged = 0;
  return true;
}

// ---- standard events ----

bool QdrumtpuPnl::setControls(GvEvent&) {
  setButtons();
  return false;
}

bool QdrumtpuPnl::queryControls(GvEvent&) {
  return true;
}

bool QdrumtpuPnl::requiredControls(GvEvent& event) {
  // Reports 0 whatever the controls hold; an empty choice of columns is refused in addKey() and
  // changeKey() instead.
  event.setResult(0);
  return false;
}

bool QdrumtpuPnl::validateControls(GvEvent& event) {
  event.setResult(0);
  return false;
}
