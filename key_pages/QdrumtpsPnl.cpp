/*
 * Edits a table's foreign keys as definitions attached to the items of one list, and queues
 * actions for the changes until a save performs them. Item 0 is the new-key entry, so loops over
 * the definitions start at 1. Choosing an item leads through selected to showKey, which rebuilds
 * the rows pairing a parent key column with a child column; for a new key, buildViewport makes
 * them from the search result. Create, Modify and Delete keep the definition, the columns'
 * foreign-key counts and the queue in step. zemgSave adopts the keys it made, and the columns
 * page's events are carried into rows, definitions and queued actions alike.
 */
#include "qdrum/key_pages/QdrumtpsPnl.h"

#include <algorithm>

#include "qdrum/framework/QdrumxUtil.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/key_pages/KeyPlaceholder.h"
#include "qdrum/key_pages/ZEMGForeignKeyAction.h"
#include "qdrum/key_pages/resources/KeyPagesTexts.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMPrimaryKey.h"
#include "qdrum/repository/YvModelCollection.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/resources/ServicesTexts.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/YvRepositoryQuery.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/services/ZEMFKProp.h"
#include "qdrum/services/popOrSearchData.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
constexpr std::size_t nameLimit = 8;
constexpr std::size_t parentLimit = 255;
// The one version code for which the No action rule is offered; it is then the default rule too.
constexpr int noActionVersion = 259;

bool isBlank(const GvString& text) {
  return text.stripped().isEmpty();
}
}  // namespace

QdrumtpsPnl* QdrumtpsPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtpsPnl>(notebook, handle, data);
}

// The data pointer is cast to the presentor without a check, and the version and the table are
// both read from it. The invoker is kept as a handle, not as a pointer, so that sendToInvoker can
// find out whether it still exists.
QdrumtpsPnl::QdrumtpsPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      invokerHandle(invoker ? invoker->handle() : 0),
      presentor(static_cast<QdrumtPresentor*>(data)),
      versionCode(QdrumtPresentor::versionOf(presentor)),
      table(QdrumtPresentor::tableOf(presentor)),
      groupBox(QDRUMTPS_GROUP, this, this),
      definitionArea(QDRUMTPS_CANVAS_DEFINITION, this, this),
      listArea(QDRUMTPS_CANVAS_LIST, &definitionArea, this),
      nameArea(QDRUMTPS_CANVAS_NAME, &definitionArea, this),
      headingArea(QDRUMTPS_CANVAS_HEADINGS, &definitionArea, this),
      viewPort(QDRUMTPS_VIEWPORT, &definitionArea, this),
      rowCanvas(QDRUMTPS_CANVAS_ROWS, &viewPort, this),
      ruleSet(QDRUMTPS_SET_RULES, this, this),
      buttonRow(QDRUMTPS_SET_BUTTONS, this, this),
      listHeading(QDRUMTPS_TEXT_KEYS, &listArea, this),
      keyList(QDRUMTPS_LIST_KEYS, &listArea, this),
      createButton(QDRUMTPS_PUSH_CREATE, &buttonRow, this),
      modifyButton(QDRUMTPS_PUSH_MODIFY, &buttonRow, this),
      deleteButton(QDRUMTPS_PUSH_DELETE, &buttonRow, this),
      nameLabel(QDRUMTPS_TEXT_NAME, &nameArea, this),
      nameField(QDRUMTPS_ENTRY_NAME, &nameArea, this),
      parentLabel(QDRUMTPS_TEXT_PARENT, &nameArea, this),
      parentField(QDRUMTPS_ENTRY_PARENT, &nameArea, this),
      searchButton(QDRUMTPS_PUSH_SEARCH, &nameArea, this),
      parentKeyHeading(QDRUMTPS_TEXT_PARENT, &headingArea, this),
      secondHeading(QDRUMTPS_TEXT_HEADING2, &headingArea, this),
      childHeading(QDRUMTPS_TEXT_CHILD, &headingArea, this),
      restrictButton(QDRUMTPS_RADIO_RESTRICT, &ruleSet, this),
      cascadeButton(QDRUMTPS_RADIO_CASCADE, &ruleSet, this),
      setNullButton(QDRUMTPS_RADIO_SETNULL, &ruleSet, this),
      noActionButton(QDRUMTPS_RADIO_NOACTION, &ruleSet, this) {
  QDR_TRACE("QdrumtpsPnl::QdrumtpsPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  // The controls are filled before any handler is attached, so adding the first list entry does
  // not reach the page's own event methods.
  setupControls();
  YvSearchResultsHandler::handleEventsFor(this);
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvSelectHandler::handleEventsFor(this);
  GvSelectHandler::handleEventsFor(&definitionArea);
  GvSelectHandler::handleEventsFor(&keyList);
  GvCommandHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(this);
  GvEditHandler::handleEventsFor(&definitionArea);
  GvEditHandler::handleEventsFor(&nameField);
  // The parent's name has to agree with currentPrimaryTable, which typed text would not change.
  // The name comes from a search result or from a definition.
  YvNoCharactersAllowed::handleEventsFor(&parentField);
}

QdrumtpsPnl::~QdrumtpsPnl() {
  QDR_TRACE("QdrumtpsPnl::~QdrumtpsPnl()");
}

void QdrumtpsPnl::setupControls() {
  groupBox.setText(GvResourceLibrary::text(KeyPagesTexts::foreignKey));
  listHeading.setText(GvResourceLibrary::text(KeyPagesTexts::foreignKeys));
  createButton.setText(GvResourceLibrary::text(KeyPagesTexts::create));
  modifyButton.setText(GvResourceLibrary::text(KeyPagesTexts::modify));
  deleteButton.setText(GvResourceLibrary::text(DesignerTexts::deleteButton));
  nameLabel.setText(GvResourceLibrary::text(KeyPagesTexts::foreignKeyName));
  nameLabel.setRequired();
  nameField.setLimit(nameLimit);
  parentLabel.setText(GvResourceLibrary::text(KeyPagesTexts::parentTable));
  parentLabel.setRequired();
  parentKeyHeading.setText(GvResourceLibrary::text(KeyPagesTexts::parentKeyColumn));
  parentField.setLimit(parentLimit);
  searchButton.setText(GvResourceLibrary::text(ServicesTexts::search));
  secondHeading.setText(GvResourceLibrary::text(KeyPagesTexts::ofParentsKey));
  childHeading.setText(GvResourceLibrary::text(KeyPagesTexts::childColumn));
  childHeading.setRequired();
  ruleSet.setText(GvResourceLibrary::text(KeyPagesTexts::deleteRule));
  restrictButton.setText(GvResourceLibrary::text(KeyPagesTexts::restrict));
  cascadeButton.setText(GvResourceLibrary::text(KeyPagesTexts::cascade));
  setNullButton.setText(GvResourceLibrary::text(KeyPagesTexts::setNull));
  noActionButton.setText("No action");
  // Hidden by default; the end of this method shows it again only for the version that has the
  // rule.
  noActionButton.hide();
  long fieldHeight = parentField.minimumSize().height;
  // The view is at least nine field heights wide and three high: with fields 20 high, 180 by 60.
  // More rows than fit are reached by scrolling.
  viewPort.setMinimumSize({9 * fieldHeight, 3 * fieldHeight});

  GvSize cell = defaultCell();
  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&groupBox, 2, 2, 3, 4);
  addToCell(&definitionArea, 3, 4);
  addToCell(&ruleSet, 2, 7, 3, 1);
  addToCell(&buttonRow, 2, 9, 3, 1);
  for (unsigned long column : {1ul, 3ul, 5ul}) setColumnWidth(column, cell.width, true);
  setRowHeight(1, 0, false);
  setRowHeight(4, cell.height, true);
  cells.end();

  Batch definitionCells(definitionArea);
  definitionArea.addToCell(&listArea, 1, 1);
  definitionArea.addToCell(&nameArea, 1, 3);
  definitionArea.addToCell(&headingArea, 1, 5);
  definitionArea.addToCell(&viewPort, 1, 6);
  definitionArea.setColumnWidth(1, cell.width, true);
  definitionArea.setRowHeight(1, cell.height, true);
  definitionArea.setRowHeight(6, cell.height, true);
  definitionCells.end();

  Batch listCells(listArea);
  listArea.addToCell(&listHeading, 1, 1, 3, 1);
  listArea.addToCell(&keyList, 1, 2);
  listArea.setColumnWidth(1, cell.width, true);
  listArea.setRowHeight(2, cell.height, true);
  listCells.end();

  Batch nameCells(nameArea);
  nameArea.addToCell(&nameLabel, 1, 1);
  nameArea.addToCell(&nameField, 3, 1);
  nameArea.addToCell(&parentLabel, 1, 4);
  nameArea.addToCell(&parentField, 3, 4);
  nameArea.addToCell(&searchButton, 5, 3, 1, 2);
  nameArea.setColumnWidth(3, cell.width, true);
  nameArea.setRowHeight(2, cell.height / 2, false);
  nameCells.end();

  Batch headingCells(headingArea);
  headingArea.addToCell(&parentKeyHeading, 1, 1);
  headingArea.addToCell(&secondHeading, 1, 2);
  headingArea.addToCell(&childHeading, 3, 1);
  headingArea.setColumnWidth(2, cell.width, true);
  // Leaves the scroll bar's width free at the right, as addRowForViewport does when it halves the
  // view, so that the headings stand above their columns.
  headingArea.setColumnWidth(4, YvViewPort::scrollBarWidth(), false);
  headingCells.end();

  if (versionCode == noActionVersion) noActionButton.show();
  // This entry must stay the first item, index 0. The rest of the page takes index 0 to mean a new
  // key and expects definitions from index 1 on.
  keyList.addAsLast(GvResourceLibrary::text(KeyPagesTexts::newKey));
}

int QdrumtpsPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

// The window is looked up anew for each event, so an invoker closed in the meantime simply gets
// none. A caller waiting for an answer must therefore cope with getting nothing back.
void QdrumtpsPnl::sendToInvoker(unsigned long eventId, GvParam p1, GvParam p2) {
  if (GvWindow* invoker = GvWindow::windowWithHandle(invokerHandle)) invoker->sendEvent(eventId, p1, p2);
}

char QdrumtpsPnl::defaultRule() const {
  return versionCode == noActionVersion ? ZEMRCEnum::NoAction : ZEMRCEnum::Restrict;
}

// ---- the rows ----

bool QdrumtpsPnl::matchColumns(const ZEMColumn* parentColumn, const Qdrumtdc* childColumn) {
  return qdr::ForeignKeyMatching::matchColumns(parentColumn, childColumn);
}

GvString QdrumtpsPnl::labelOf(const ZEMColumn& column) {
  GvString name = column.get_SQLIdentifier();
  // A column without a name is shown by its repository name.
  return name.isEmpty() ? column.get_FullName() : name;
}

// Works from comboList, so it has to run before removeRows clears that list.
void QdrumtpsPnl::detachFromCombos() {
  for (YvComboBox* combo : comboList) {
    GvSelectHandler::stopHandlingEventsFor(combo);
    GvEditHandler::stopHandlingEventsFor(combo);
  }
}

// Empties the three row lists together, because entry k of columnList belongs to combo k. The
// controls were set to delete themselves with their windows, so the pointers are of no use after
// destroyWindow, and each control leaves its cell before that.
void QdrumtpsPnl::removeRows() {
  for (YvComboBox* combo : comboList) {
    rowCanvas.removeFromCell(combo);
    combo->destroyWindow();
  }
  for (YvStaticText* label : staticTextList) {
    rowCanvas.removeFromCell(label);
    label->destroyWindow();
  }
  comboList.clear();
  columnList.clear();
  staticTextList.clear();
}

// Clears the rows but keeps currentPrimaryKeyColumns and does not detach the handlers: selected
// calls detachFromCombos first.
void QdrumtpsPnl::cleanupMatchingColViewPort() {
  removeRows();
  rowCanvas.layout();
}

// The full clearing, for when the parent itself changes or goes: handlers first, while the combos
// still exist, then the rows, then the parent's key columns. It does no layout; buildViewport does
// one when its new rows are in.
void QdrumtpsPnl::cleanupPkeyColsAndMatchingColViewPort() {
  detachFromCombos();
  removeRows();
  currentPrimaryKeyColumns.clear();
}

// Adds one label and one combo box. The row number gives both the grid row and the two window ids,
// so callers step it by rowStep from firstRow to keep the rows and the ids apart. The caller also
// adds the parent column to columnList and does the layout after the last row.
void QdrumtpsPnl::addRowForViewport(int row, const GvString& label, const ZEMGColumnList& candidates,
                                    const GvString& chosen) {
  auto gridRow = static_cast<unsigned long>(row);
  rowCanvas.setRowHeight(gridRow, 10, false);
  // Both are windows of the row canvas and go with their windows.
  auto* text = new YvStaticText(static_cast<unsigned long>(row + labelOffset), &rowCanvas, this);
  text->setAutoDeleteObject();
  text->setText(label);
  // Label and combo box share the view's width without the scroll bar: 300 wide with a bar of 20
  // gives 140 each. The lower bound of 0 covers a view that has no size yet.
  long half = std::max(0L, (viewPort.size().width - YvViewPort::scrollBarWidth()) / 2);
  text->setMinimumSize({half, 12});
  auto* combo = new YvComboBox(static_cast<unsigned long>(row + choiceOffset), &rowCanvas, this,
                               GvRectangle(), YvComboBox::Style::dropDownList);
  combo->setAutoDeleteObject();
  combo->setMinimumSize({half, 50});
  GvSelectHandler::handleEventsFor(combo);
  GvEditHandler::handleEventsFor(combo);
  // The blank entry at index 0 stands for no choice. pairsOfRows relies on it and reads the
  // candidates from index 1.
  combo->addAsLast(GvString());
  for (const GvString& candidate : candidates) combo->addAsLast(candidate);
  comboList.push_back(combo);
  long found = combo->locateText(chosen);
  // A chosen name that is not among the entries leaves the combo box without a selection.
  if (found != YvComboBox::noSelection) combo->select(found);
  rowCanvas.addToCell(text, 1, gridRow, 1, 2);
  rowCanvas.addToCell(combo, 2, gridRow, 1, 7);
  staticTextList.push_back(text);
}

// Builds empty rows for a new key from the parent's primary key, one for each key column in key
// order.
void QdrumtpsPnl::buildViewport(const ZEMTable* parentTable) {
  QDR_TRACE("QdrumtpsPnl::buildViewport(ZEMTable*)");
  int row = firstRow;
  // Clearing comes before the checks, so a parent without a primary key leaves no rows at all;
  // refusedByChecks then refuses to create the key.
  cleanupPkeyColsAndMatchingColViewPort();
  ZEMPrimaryKey key;
  if (!parentTable || parentTable->isNull() || !parentTable->get_PrimaryKey(key)) return;
  ZEMPDOList<ZEMColumn> keyColumns = key.get_ListOfColumns();
  for (ZEMColumn* column = keyColumns.first(); column; column = keyColumns.next()) {
    if (column->isNull()) continue;
    // The column is kept twice: columnList goes with the rows, while currentPrimaryKeyColumns lets
    // zemgChangedColumn match a new column for a key that has no definition yet.
    currentPrimaryKeyColumns.push_back(*column);
    columnList.push_back(*column);
    addRowForViewport(row, column->get_SQLIdentifier(), *matching.candidatesFor(*column), GvString());
    row += rowStep;
  }
  rowCanvas.layout();
}

// ---- checks ----

bool QdrumtpsPnl::isDuplicateFK() const {
  if (!currentPrimaryTable || currentPrimaryTable->isNull()) return false;
  GvString parentName = currentPrimaryTable->get_FullName();
  for (long index = 1; index < keyList.count(); ++index) {
    const ZEMGConstraint* other = keyList.getConstraint(index);
    // The key being shown is passed over, or an unchanged key would count as its own duplicate.
    // For a new key selectedConstraint is null and all definitions are compared.
    if (!other || other == selectedConstraint) continue;
    if (!other->parentTable || other->parentTable->isNull() ||
        other->parentTable->get_FullName() != parentName)
      continue;
    if (other->columnPairs.numberOfElements() != comboList.size()) continue;
    bool same = true;
    // The combo boxes count from 0 and elementAtPosition from 1, hence k + 1. The sizes were found
    // equal above, so both stay in range.
    for (std::size_t k = 0; same && k < comboList.size(); ++k)
      same = comboList[k]->text() == other->columnPairs.elementAtPosition(k + 1).childColumnName;
    if (same) return true;
  }
  return false;
}

// With A, B, A chosen, the third row finds A already seen. Two rows without a choice count as
// duplicates too, so callers ask first whether every row has one.
bool QdrumtpsPnl::hasDuplicateColumns() const {
  std::vector<GvString> seen;
  bool duplicate = false;
  for (const YvComboBox* combo : comboList) {
    GvString chosen = combo->text();
    if (std::find(seen.begin(), seen.end(), chosen) != seen.end())
      duplicate = true;
    else
      seen.push_back(chosen);
  }
  return duplicate;
}

void QdrumtpsPnl::setButtons() {
  GvString name = nameField.text();
  bool exists = !name.isEmpty() && keyList.locateText(name) != GvListBox::noSelection;
  bool rowsChosen =
      !comboList.empty() && std::all_of(comboList.begin(), comboList.end(),
                                        [](YvComboBox* combo) { return !combo->text().isEmpty(); });
  bool possible = !parentField.text().isEmpty() && !name.isEmpty() && rowsChosen && !isDuplicateFK() &&
                  !hasDuplicateColumns();
  bool itemSelected = keyList.selection() >= 0;
  if (!itemSelected) restrictButton.select();
  createButton.enable(possible && !exists);
  modifyButton.enable(possible && itemSelected);
  deleteButton.enable(itemSelected);
}

void QdrumtpsPnl::replaceColumnNameinCombos(const GvString& oldName, const GvString& newName) {
  for (YvComboBox* combo : comboList) {
    // The entries and the shown text are changed separately, so that a chosen column keeps its
    // place as the choice under its new name.
    for (long index = 0; index < combo->count(); ++index)
      if (combo->itemText(index) == oldName) combo->setItemText(index, newName);
    if (combo->text() == oldName) combo->setText(newName);
  }
}

// ---- selection ----

void QdrumtpsPnl::enableFKDefinition(bool enable) {
  for (GvWindow* control : std::initializer_list<GvWindow*>{
           &nameLabel, &nameField, &parentLabel, &parentField, &searchButton, &parentKeyHeading,
           &childHeading, &restrictButton, &noActionButton, &setNullButton, &cascadeButton, &createButton,
           &modifyButton, &deleteButton})
    control->enable(enable);
}

// The one table tying each rule to its button and control id. selectRule, setControls and
// queryControls all work from it, so a further rule needs its entry here and a larger array.
std::array<QdrumtpsPnl::RuleButton, 4> QdrumtpsPnl::ruleButtons() {
  return {{{QDRUMTPS_RADIO_RESTRICT, ZEMRCEnum::Restrict, &restrictButton},
           {QDRUMTPS_RADIO_CASCADE, ZEMRCEnum::Cascade, &cascadeButton},
           {QDRUMTPS_RADIO_SETNULL, ZEMRCEnum::SetNull, &setNullButton},
           {QDRUMTPS_RADIO_NOACTION, ZEMRCEnum::NoAction, &noActionButton}}};
}

void QdrumtpsPnl::selectRule(char rule) {
  // A rule that is none of the four leaves every button cleared.
  for (const RuleButton& entry : ruleButtons()) {
    if (entry.rule == rule)
      entry.button->select();
    else
      entry.button->deselect();
  }
}

bool QdrumtpsPnl::selected(GvControlEvent& event) {
  if (event.controlId() != QDRUMTPS_LIST_KEYS) return false;
  QDR_TRACE("QdrumtpsPnl::selected(GvControlEvent&)");
  // Handlers are detached while comboList still holds the combo boxes; the next call destroys them
  // and clears the list.
  detachFromCombos();
  cleanupMatchingColViewPort();
  long index = keyList.selection();
  // With nothing selected the index is negative, and the rows are only cleared.
  if (index >= 0) showKey(index);
  return true;
}

void QdrumtpsPnl::showKey(long index) {
  // Comes first because it enables all the buttons; the lines below then switch off those that do
  // not suit the item.
  enableFKDefinition(true);
  if (index == 0) {
    searchButton.enable();
    nameField.setText(GvString());
    parentField.setText(GvString());
    selectRule(defaultRule());
    modifyButton.disable();
    createButton.enable();
    deleteButton.disable();
    // A null selectedConstraint marks a new key for isDuplicateFK and zemgChangedColumn.
    selectedConstraint = nullptr;
    return;
  }
  // A listed key keeps its parent, so no other can be searched for while it is shown.
  searchButton.disable();
  modifyButton.enable();
  createButton.disable();
  deleteButton.enable();
  selectedConstraint = keyList.getConstraint(index);
  currentPrimaryTable = selectedConstraint->parentTable;
  parentField.setText(currentPrimaryTable && !currentPrimaryTable->isNull()
                          ? currentPrimaryTable->get_FullName()
                          : GvString());
  nameField.setText(selectedConstraint->name);
  int row = firstRow;
  // The rows come from the definition's own pairs and stored candidates, not from the model, so
  // changes not saved yet are shown as they were left.
  for (const ZEMGRefKeys_MatchCols& pair : selectedConstraint->columnPairs) {
    columnList.push_back(pair.parentKeyColumn);
    addRowForViewport(row, labelOf(pair.parentKeyColumn), pair.candidates(), pair.childColumnName);
    row += rowStep;
  }
  rowCanvas.layout();
  selectRule(selectedConstraint->deleteRule);
}

// Builds the selection event itself and calls selected directly, so the fields and rows of the
// item are in place when this returns.
void QdrumtpsPnl::selectKey(long index) {
  keyList.select(index);
  GvControlEvent event(
      GvEvent(GvEventId::selected, static_cast<GvParam>(QDRUMTPS_LIST_KEYS), gvParam(&keyList)));
  selected(event);
}

bool QdrumtpsPnl::edit(GvControlEvent&) {
  return false;
}

// ---- commands ----

bool QdrumtpsPnl::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumtpsPnl::command(GvCommandEvent&)");
  switch (event.commandId()) {
    case QDRUMTPS_PUSH_SEARCH:
      search();
      return true;
    case QDRUMTPS_PUSH_CREATE:
      createKey();
      return true;
    case QDRUMTPS_PUSH_MODIFY:
      modifyKey();
      return true;
    case QDRUMTPS_PUSH_DELETE:
      deleteKey();
      return true;
    default:
      return false;
  }
}

void QdrumtpsPnl::message(const char* messageId, unsigned long title, std::vector<GvString> inserts) {
  YvMessageBox box(HVException(messageId, std::move(inserts)), this, 0);
  // A title of 0 leaves the message box with the title it has.
  if (title) box.setTitle(title);
  box.show();
}

// Opens the search window for a parent table on the system the invoker names. The result comes
// later, through getRepSearchResults.
void QdrumtpsPnl::search() {
  GvString systemName;
  // The invoker writes its answer into the local string through the pointer, so the event has to
  // be handled before the call returns. If the invoker is gone, the string stays empty and the
  // message below is shown.
  sendToInvoker(ZEMGEventId::zemgGetSystemName, gvParam(&systemName), 0);
  if (systemName.isEmpty()) return message("QDR2427E", 0);
  popOrSearchData request;
  request.objectClass = YvRTRDTable::kClassName;
  request.nameFormat = "%:%:%:%:%<%:%>";
  request.target = &parentField;
  request.owner = this;
  request.flag = 0;
  request.versionContext = QdrumxUtil::sGetVersionContext(this);
  // The person's pattern enters only through the placeholder, the system only as a literal.
  request.query =
      GvString("select obj from ") + YvRTRDTable::kClassName +
      " obj where obj.VantrelTolvarTableName like '" + YvSearchRepositoryDialog::placeholder +
      "' and obj.hasCreatorID..onRelationalSystem..wbName = " + YvRepositoryQuery::quoted(systemName) + ";";
  // The dialog keeps its own copy of the request and goes with its window.
  auto* dialog = new YvSearchRepositoryDialog(&request);
  dialog->show();
}

bool QdrumtpsPnl::getRepSearchResults(GvEvent& event) {
  QDR_TRACE("QdrumtpsPnl::getRepSearchResults(GvEvent&)");
  // The search window stays open while the person works on: a result that arrives after another
  // item was chosen, or the definition closed, belongs to no key (Search is disabled for those).
  if (keyList.selection() > 0 || !searchButton.isEnabled()) return true;
  auto* chosen = event.pointer1<YvModelCollection>();
  // Only the first object found is used, and only if it is a table. Anything else leaves the
  // parent and the rows as they were.
  auto* parent = chosen ? dynamic_cast<YvRTRDTable*>(chosen->first()) : nullptr;
  if (!parent) return true;
  currentPrimaryTable = ZEMTable(parent, 1);
  parentNameText = currentPrimaryTable->get_FullName();
  parentField.setText(parentNameText);
  sendToInvoker(ZEMGEventId::zemgUpdateSystemUseCount, 1, 0);
  // The rows of an earlier search are replaced, and with them any child columns already chosen.
  buildViewport(&*currentPrimaryTable);
  return true;
}

// Returns true when the key is refused, after one message for the first check that fails. The
// order matters: the later checks expect a name, a parent and complete rows.
bool QdrumtpsPnl::refusedByChecks(bool creating) {
  GvString name = nameField.text();
  if (isBlank(name)) {
    message("QDR2486E", KeyPagesTexts::foreignKeyTitle);
    return true;
  }
  long named = keyList.locateText(name);
  // A new key may use no name in the list, while a modified one may keep its own. With item 2
  // selected, finding the name at 2 is fine and at 3 is refused. The text of the new-key entry at
  // index 0 is refused as well.
  if (named != GvListBox::noSelection && (creating || named != keyList.selection())) {
    message("QDR2021I", KeyPagesTexts::foreignKeyTitle);
    return true;
  }
  if (creating && parentField.text().isEmpty()) {
    message("QDR2023I", KeyPagesTexts::foreignKeyTitle,
            {GvResourceLibrary::text(KeyPagesTexts::parentTableWord)});
    return true;
  }
  bool rowsChosen =
      !comboList.empty() && std::all_of(comboList.begin(), comboList.end(),
                                        [](YvComboBox* combo) { return !combo->text().isEmpty(); });
  // Incomplete rows are ruled out first, since hasDuplicateColumns would take two empty choices
  // for a duplicate. One message serves all three cases.
  if (!rowsChosen || isDuplicateFK() || hasDuplicateColumns()) {
    message("QDR2485E", KeyPagesTexts::foreignKeyTitle);
    return true;
  }
  return false;
}

// Reads the rows back into pairs; columnList and comboList must have the same length and order.
// The candidates are stored with each pair, so that showKey can offer the same choices again
// without a new match.
ZEMGForeignKeyList QdrumtpsPnl::pairsOfRows() {
  ZEMGForeignKeyList pairs;
  for (std::size_t k = 0; k < comboList.size(); ++k) {
    ZEMGRefKeys_MatchCols pair;
    pair.parentKeyColumn = columnList[k];
    pair.childColumnName = comboList[k]->text();
    ZEMGColumnList& candidates = pair.changeCandidates();
    // Starts at 1 to leave out the blank entry that addRowForViewport put first.
    for (long entry = 1; entry < comboList[k]->count(); ++entry)
      candidates.addAsLast(comboList[k]->itemText(entry));
    pairs.addAsLast(pair);
  }
  return pairs;
}

// Raises or lowers the foreign-key count of every child column in the definition. Whoever changes
// the pairs lowers with the old ones and raises with the new: going from A, B to A, C leaves A as
// it was, B one lower and C one higher. A name without a record is passed over.
void QdrumtpsPnl::count(const ZEMGConstraint& definition, bool up) {
  for (const ZEMGRefKeys_MatchCols& pair : definition.columnPairs) {
    Qdrumtdc* record = columns.record(pair.childColumnName);
    if (!record) continue;
    if (up)
      record->add_ForeignKey();
    else
      record->remove_ForeignKey();
  }
}

// A name is taken if a listed definition has it, not only if a queued action does: definitions
// loaded from the model, or left after a save, have no action in the queue but keep their
// placeholder.
GvString QdrumtpsPnl::uniquePlaceholder(const GvString& name) const {
  return qdr::KeyPlaceholder::unique(name, actions, [this](const GvString& candidate) {
    for (long index = 1; index < keyList.count(); ++index)
      if (const ZEMGConstraint* definition = keyList.getConstraint(index);
          definition && definition->placeholder == candidate)
        return true;
    return false;
  });
}

// Queuing also marks the table as changed, until zemgCheckForTableDefChange asks. A change made
// without queuing has to set the flag itself.
void QdrumtpsPnl::queue(ZEMGForeignKeyAction* action) {
  actions.add(action);
  tableDefChanged = 1;
}

void QdrumtpsPnl::createKey() {
  if (refusedByChecks(true)) return;
  // Runs queryControls for all controls, which copies the name, the parent's name and the rule
  // into the members used below. Without it the definition would get the values of an earlier
  // edit.
  sendEvent(KStandardEventId::queryControls, 0, 0);
  if (!currentPrimaryTable || currentPrimaryTable->isNull()) return;
  // A deleteRule of 0 means that no rule has been read yet, and the version's default is used.
  ZEMGConstraint definition(deleteRule ? deleteRule : defaultRule());
  definition.name = nameText;
  // The placeholder is how the save, and later Modify and Delete actions, find this key until the
  // model has it. It stays the same when the key is renamed.
  definition.placeholder = uniquePlaceholder(nameText);
  definition.parentTable = currentPrimaryTable;
  definition.columnPairs = pairsOfRows();
  count(definition, true);
  long index = keyList.addAsLast(nameText);
  keyList.setConstraint(index, &definition);
  queue(new ZEMGForeignKeyAction(ZEMGAction::Create, definition.placeholder, table, &*currentPrimaryTable,
                                 &definition));
  // Shows the key as a listed one: Modify and Delete become available, Create and Search do not,
  // and the rows are rebuilt from the stored definition.
  selectKey(index);
}

// Compares the rows' columns with the definition's by the model object behind them, not by name,
// so renamed columns still match and equal names in two tables do not. The sizes are compared
// first, which keeps columnList[row++] in range.
bool QdrumtpsPnl::rowsMatchParentOf(const ZEMGConstraint& definition) const {
  if (!currentPrimaryTable || !definition.parentTable ||
      currentPrimaryTable->getCacheObject() != definition.parentTable->getCacheObject())
    return false;
  if (columnList.size() != definition.columnPairs.numberOfElements()) return false;
  std::size_t row = 0;
  for (const ZEMGRefKeys_MatchCols& pair : definition.columnPairs)
    if (columnList[row++].getCacheObject() != pair.parentKeyColumn.getCacheObject()) return false;
  return true;
}

// Finds the Create queued for this definition by its placeholder. After a save the queue is empty,
// so null is the usual answer for a key already made.
ZEMGForeignKeyAction* QdrumtpsPnl::pendingCreation(const ZEMGConstraint& definition) const {
  for (const auto& action : actions)
    if (action->get_ActionType() == ZEMGAction::Create &&
        action->get_PlaceHolderName() == definition.placeholder)
      return static_cast<ZEMGForeignKeyAction*>(action.get());
  return nullptr;
}

void QdrumtpsPnl::modifyKey() {
  long index = keyList.selection();
  // Index 0, the new-key entry, and a negative index for no selection both end here, before any
  // message is shown.
  if (index < 1 || refusedByChecks(false)) return;
  sendEvent(KStandardEventId::queryControls, 0, 0);
  if (!currentPrimaryTable || currentPrimaryTable->isNull()) return;
  // A modified key keeps its parent: rows matched with another parent's key would pair its child
  // columns with columns the key does not refer to.
  if (!rowsMatchParentOf(*keyList.getConstraint(index)))
    return message("QDR2485E", KeyPagesTexts::foreignKeyTitle);
  // Works on a copy, so the list keeps the old definition until setConstraint stores the finished
  // one.
  ZEMGConstraint definition(*keyList.getConstraint(index));
  if (definition.name != nameText) {
    definition.name = nameText;
    keyList.setItemText(index, nameText);
  }
  definition.parentTable = currentPrimaryTable;
  // When no rule has been read, the key keeps the one it had; the version's default is not used
  // here.
  definition.deleteRule = deleteRule ? deleteRule : definition.deleteRule;
  // The order is fixed: lower the counts with the old pairs, replace the pairs, raise the counts
  // with the new ones. Otherwise columns no longer used would stay counted.
  count(definition, false);
  definition.columnPairs = pairsOfRows();
  count(definition, true);
  // A key still to be made is made as it is defined now: a modify would find no key when the creation
  // as first defined cannot be performed (its child column deleted since). The actions carry the
  // definition with its new name: a rename needs nothing more.
  if (ZEMGForeignKeyAction* creation = definition.foreignKey ? nullptr : pendingCreation(definition)) {
    creation->redefine(&definition, &*definition.parentTable);
    // Nothing is queued on this path, so the change flag that queue would set is set here.
    tableDefChanged = 1;
  } else {
    // A key the model has is reached through a wrapper of its own, any other by its placeholder.
    queue(definition.foreignKey
              ? new ZEMGForeignKeyAction(ZEMGAction::Modify,
                                         std::make_unique<ZEMForeignKey>(*definition.foreignKey), table,
                                         &*definition.parentTable, &definition)
              : new ZEMGForeignKeyAction(ZEMGAction::Modify, definition.placeholder, table,
                                         &*definition.parentTable, &definition));
  }
  keyList.setConstraint(index, &definition);
  // The local copy ends with this method, so the page takes the list's own definition as the one
  // it shows.
  selectedConstraint = keyList.getConstraint(index);
}

void QdrumtpsPnl::deleteKey() {
  long index = keyList.selection();
  if (index < 1) return;
  if (!qdr::NotebookSupport::confirmDeletion(*this, KeyPagesTexts::keysTitle)) return;
  // Copied before the item is removed, because the counts and the Delete action still need the
  // pairs, the placeholder and the held key.
  ZEMGConstraint definition(*keyList.getConstraint(index));
  keyList.remove(index);
  // Must not go on pointing to the definition of an item that has left the list.
  selectedConstraint = nullptr;
  count(definition, false);
  // A key still to be made is not taken out of the queue: its Create stays, and this Delete
  // follows it under the same placeholder.
  queue(definition.foreignKey
            ? new ZEMGForeignKeyAction(ZEMGAction::Delete,
                                       std::make_unique<ZEMForeignKey>(*definition.foreignKey), table,
                                       nullptr, &definition)
            : new ZEMGForeignKeyAction(ZEMGAction::Delete, definition.placeholder, table, nullptr,
                                       &definition));
  nameField.setText(GvString());
  nameText = GvString();
  parentField.setText(GvString());
  parentNameText = GvString();
  currentPrimaryTable.reset();
  cleanupPkeyColsAndMatchingColViewPort();
  sendToInvoker(ZEMGEventId::zemgUpdateSystemUseCount, 0, 0);
  modifyButton.disable();
  createButton.disable();
  deleteButton.disable();
  // Leaves the definition closed until an item is chosen again. Search is disabled with it, so a
  // result still to come from an open search window is ignored.
  enableFKDefinition(false);
}

// ---- loading and saving ----

bool QdrumtpsPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtpsPnl::zemgInit(GvEvent&)");
  keyList.removeAll();
  keyList.addAsLast(GvResourceLibrary::text(KeyPagesTexts::newKey));
  // The definitions went with the list's items, so the pointer to the one shown goes too.
  selectedConstraint = nullptr;
  tableDefChanged = 0;
  currentPrimaryTable.reset();
  nameText = GvString();
  parentNameText = GvString();
  nameField.setText(GvString());
  parentField.setText(GvString());
  cleanupPkeyColsAndMatchingColViewPort();
  // Also for a new table: what was queued before a Reset goes with it.
  actions.cleanUp();
  columns.reload();
  if (table && !table->isNull()) {
    // For a table the model has, the page starts with the definition closed; choosing an item
    // opens it. For a new table it is left as it was.
    enableFKDefinition(false);
    ZEMForeignKey key;
    // Both calls fill the same key object, so whatever a definition needs from it is taken before
    // the next round.
    for (bool more = table->get_FirstForeignKey(key); more; more = table->get_NextForeignKey(key)) {
      ZEMTable parent = key.get_PrimaryTable();
      // A key whose parent is not to be had is not listed, and so cannot be changed or deleted on
      // this page.
      if (parent.isNull()) continue;
      ZEMGConstraint definition(key.get_DeleteOption());
      definition.foreignKey = key;
      definition.name = key.get_ConstraintName();
      // Each definition joins the list before the next placeholder is made, so two loaded keys of
      // one name still get different ones.
      definition.placeholder = uniquePlaceholder(definition.name);
      definition.parentTable = parent;
      definition.columnPairs = matching.pairsFor(parent, key.get_ListOfColumns());
      count(definition, true);
      keyList.setConstraint(keyList.addAsLast(definition.name), &definition);
    }
  }
  modifyButton.disable();
  // Comes after enableFKDefinition(false), which would switch Create off again.
  createButton.enable();
  deleteButton.disable();
  return true;
}

bool QdrumtpsPnl::zemgSave(GvEvent&) {
  QDR_TRACE("QdrumtpsPnl::zemgSave(GvEvent&)");
  // Without a table yet the actions wait for the one the window makes. A key that cannot be made is
  // refused by the page check before any save of a store; the adviser's save, which runs no checks,
  // leaves all the page's actions waiting with it.
  if (!table || table->isNull() || firstKeyThatCannotBeMade()) return true;
  actions.set_ColumnData(columns.data());
  // The table may have come through zemgSetPDO after the actions were queued, so all of them get
  // the present one before they run.
  for (const auto& action : actions) static_cast<ZEMGForeignKeyAction&>(*action).set_FromTable(table);
  actions.doAllActions();
  // A key the save made is held by its definition from now on, so that later edits reach it.
  for (long index = 1; index < keyList.count(); ++index) {
    ZEMGConstraint* definition = keyList.getConstraint(index);
    // Definitions that already hold a key need no lookup; only those known by placeholder do.
    if (!definition || definition->foreignKey) continue;
    auto* created = static_cast<ZEMForeignKey*>(actions.getObjectForPlaceHolder(definition->placeholder));
    if (created && !created->isNull()) definition->foreignKey = *created;
  }
  // Only now can the queue go, because the lookups above ask it for the keys made. Emptying it
  // also keeps the next save from doing the same actions again.
  actions.cleanUp();
  return true;
}

// Gives the position, from 0, of the first pair whose child column is missing or no longer has a
// record. Position 0 is a real answer, so callers must test whether there is a value and not the
// value itself.
std::optional<std::size_t> QdrumtpsPnl::pairWithoutChild(const ZEMGConstraint& definition) const {
  std::size_t at = 0;
  for (const ZEMGRefKeys_MatchCols& pair : definition.columnPairs) {
    if (pair.childColumnName.isEmpty() || !columns.record(pair.childColumnName)) return at;
    ++at;
  }
  return std::nullopt;
}

// Compares a new key's pairs with the parent's primary key as it is now, by model object and in
// order. If the parent's key was X, Y when matched and is now Y, X, or has gone, the answer is
// false.
bool QdrumtpsPnl::matchesParentKey(const ZEMGConstraint& definition) {
  // A key in the model keeps its parent's primary key: the parent cannot change it while the key
  // refers to it. A new key was matched with the parent's key as it was then.
  if (definition.foreignKey) return true;
  ZEMPrimaryKey parentKey;
  if (!definition.parentTable || definition.parentTable->isNull() ||
      !definition.parentTable->get_PrimaryKey(parentKey))
    return false;
  ZEMPDOList<ZEMColumn> parentColumns = parentKey.get_ListOfColumns();
  // Equal counts are required first: the loop runs over the pairs only and would not notice
  // further columns in the parent's key.
  if (parentColumns.noOfElements() != definition.columnPairs.numberOfElements()) return false;
  ZEMColumn* parentColumn = parentColumns.first();
  for (const ZEMGRefKeys_MatchCols& pair : definition.columnPairs) {
    if (!parentColumn || parentColumn->getCacheObject() != pair.parentKeyColumn.getCacheObject())
      return false;
    parentColumn = parentColumns.next();
  }
  return true;
}

// Returns the list index of the first such key, or 0 for none. Index 0 is the new-key entry and
// never a definition, so zemgSave can use the result as a condition.
long QdrumtpsPnl::firstKeyThatCannotBeMade() const {
  for (long index = 1; index < keyList.count(); ++index)
    if (const ZEMGConstraint* definition = keyList.getConstraint(index);
        definition && (pairWithoutChild(*definition) || !matchesParentKey(*definition)))
      return index;
  return 0;
}

// ---- the columns page's and the adviser's events ----

bool QdrumtpsPnl::zemgSetPDO(GvEvent& event) {
  table = event.pointer1<ZEMTable>();
  return true;
}

bool QdrumtpsPnl::zemgSetColumnData(GvEvent& event) {
  columns.setData(event.pointer1<ZEMGColumnData>());
  return true;
}

bool QdrumtpsPnl::zemgChangedColumn(GvEvent& event) {
  QDR_TRACE("QdrumtpsPnl::zemgChangedColumn(GvEvent&)");
  const GvString name = *event.pointer1<GvString>();
  bool added = (event.parameter2() & 0xFF) != 0;
  // The listed definitions offer the table's columns as they are now: a new one where it matches, a
  // deleted one nowhere (and chosen by none).
  const Qdrumtdc* record = columns.record(name);
  for (long index = 1; index < keyList.count(); ++index) {
    ZEMGConstraint* definition = keyList.getConstraint(index);
    if (!definition) continue;
    if (added) {
      qdr::ForeignKeyMatching::offerAdded(name, record, definition->columnPairs);
      continue;
    }
    // The counts are lowered while the deleted column is still among the pairs and raised again
    // without it. This has to happen before columnDeleted below, as count finds the records by
    // name.
    count(*definition, false);
    definition->removeColumnName(name);
    count(*definition, true);
  }
  if (!added) {
    // Queued actions carry child column names too. They are cleaned directly, so no further Modify
    // is needed for the deleted column.
    for (const auto& action : actions) static_cast<ZEMGForeignKeyAction&>(*action).removeColumnName(name);
    columns.columnDeleted(name);
  }
  // What follows concerns only the rows on the page; definitions and actions are already up to
  // date.
  if (comboList.empty()) return true;
  if (!added) {
    for (YvComboBox* combo : comboList) {
      // Read before the entries are removed, since the removal could change the shown text.
      bool wasChosen = combo->text() == name;
      // Repeats until the name is no longer found, because each search gives only one entry.
      for (long at = combo->locateText(name); at != YvComboBox::noSelection; at = combo->locateText(name))
        combo->remove(at);
      if (wasChosen) combo->setText(GvString());
    }
    return false;
  }
  // The parent column of row k comes from the shown definition or, for a new key, from the
  // parent's key columns kept by buildViewport.
  for (std::size_t k = 0; k < comboList.size(); ++k) {
    const ZEMColumn* parentColumn = nullptr;
    if (selectedConstraint && k < selectedConstraint->columnPairs.numberOfElements())
      parentColumn = &selectedConstraint->columnPairs.elementAtPosition(k + 1).parentKeyColumn;
    else if (!selectedConstraint && k < currentPrimaryKeyColumns.size())
      parentColumn = &currentPrimaryKeyColumns[k];
    // The second condition keeps a column that is already offered from being listed twice.
    if (qdr::ForeignKeyMatching::matchColumns(parentColumn, record) &&
        comboList[k]->locateText(name) == YvComboBox::noSelection)
      comboList[k]->addAsLast(name);
  }
  return false;
}

bool QdrumtpsPnl::zemgColumnNameChanged(GvEvent& event) {
  const GvString& oldName = *event.pointer1<GvString>();
  const GvString& newName = *event.pointer2<GvString>();
  // The name lives in three places: queued actions, the combo boxes and the listed definitions.
  // All three have to change, or a later save or comparison would still use the old one.
  for (const auto& action : actions)
    static_cast<ZEMGForeignKeyAction&>(*action).replaceColumnName(oldName, newName);
  replaceColumnNameinCombos(oldName, newName);
  for (long index = 1; index < keyList.count(); ++index)
    if (ZEMGConstraint* definition = keyList.getConstraint(index))
      definition->replaceColumnName(oldName, newName);
  return true;
}

bool QdrumtpsPnl::zemgSetAdviserData(GvEvent& event) {
  QDR_TRACE("QdrumtpsPnl::zemgSetAdviserData(GvEvent&)");
  const auto* proposal = event.pointer1<ZEMFKProp>();
  const ZEMFKProp::ProposedKey* proposed = proposal ? proposal->get_fkprop() : nullptr;
  // The proposal needs a table that is already in the model and a parent that exists; otherwise it
  // is passed over without a message.
  if (!proposed || !table || table->isNull() || proposed->parentTable.isNull()) return true;
  ZEMGConstraint definition(defaultRule());
  definition.name = proposed->name;
  definition.placeholder = uniquePlaceholder(proposed->name);
  definition.parentTable = proposed->parentTable;
  // The pairs come straight from matching, without the checks Create makes, so a pair may lack a
  // child column. requiredControls finds it later, and zemgSave waits for it.
  definition.columnPairs = matching.pairsFor(proposed->parentTable, proposed->childColumns);
  count(definition, true);
  // The key is listed but not selected, so what the person has in the fields stays.
  keyList.setConstraint(keyList.addAsLast(definition.name), &definition);
  queue(new ZEMGForeignKeyAction(ZEMGAction::Create, definition.placeholder, table, &*definition.parentTable,
                                 &definition));
  modifyButton.enable();
  createButton.disable();
  deleteButton.enable();
  return true;
}

bool QdrumtpsPnl::zemgCheckForTableDefChange(GvEvent& event) {
  // Asking clears the flag, so the answer covers only the changes since the last question.
  event.setResult(tableDefChanged);
  tableDefChanged = 0;
  return true;
}

// ---- standard events ----

bool QdrumtpsPnl::setControls(GvEvent& event) {
  // The low word names one control, and 0 stands for all of them; queryControls and both checks
  // read it the same way.
  unsigned short control = event.parameter1Low();
  if (control == 0 || control == QDRUMTPS_ENTRY_NAME) nameField.setText(nameText);
  if (control == 0 || control == QDRUMTPS_ENTRY_PARENT) parentField.setText(parentNameText);
  for (const RuleButton& entry : ruleButtons())
    if ((control == 0 || control == entry.id) && deleteRule == entry.rule) entry.button->select();
  return false;
}

// The reverse of setControls: takes the controls' values into the members. If no rule button is
// selected, deleteRule keeps its last value.
bool QdrumtpsPnl::queryControls(GvEvent& event) {
  unsigned short control = event.parameter1Low();
  if (control == 0 || control == QDRUMTPS_ENTRY_NAME) nameText = nameField.text();
  if (control == 0 || control == QDRUMTPS_ENTRY_PARENT) parentNameText = parentField.text();
  for (const RuleButton& entry : ruleButtons())
    if ((control == 0 || control == entry.id) && entry.button->isSelected()) deleteRule = entry.rule;
  return true;
}

// A listed key the save could not make fails a check: the page shows it (a key shown already keeps
// what the person chose in its rows), and the check answers the control that tells what is wrong.
void QdrumtpsPnl::showIfNotShown(long index) {
  if (keyList.selection() != index) selectKey(index);
}

bool QdrumtpsPnl::validateControls(GvEvent& event) {
  if (qdr::PageCheck::answerFirstInvalid(event, {&nameField, &parentField})) return true;
  unsigned short named = event.parameter1Low();
  // A question about some other control is not for the key check, which answers only for the list
  // or for all controls.
  if (named != 0 && named != QDRUMTPS_LIST_KEYS) return false;
  for (long index = 1; index < keyList.count(); ++index) {
    const ZEMGConstraint* definition = keyList.getConstraint(index);
    if (!definition || matchesParentKey(*definition)) continue;
    // The key is shown before the answer is given, so the person sees the one the message is
    // about.
    showIfNotShown(index);
    event.setResult(static_cast<GvParam>(QDRUMTPS_LIST_KEYS));
    return true;
  }
  return false;
}

// Looks for a listed key with a row that lacks its child column and answers with the id of that
// row's combo box.
bool QdrumtpsPnl::requiredControls(GvEvent& event) {
  event.setResult(0);
  for (long index = 1; index < keyList.count(); ++index) {
    const ZEMGConstraint* definition = keyList.getConstraint(index);
    std::optional<std::size_t> missing = definition ? pairWithoutChild(*definition) : std::nullopt;
    if (!missing) continue;
    unsigned long choice = choiceIdOfPair(*missing);
    unsigned short named = event.parameter1Low();
    // When one control is asked about, a key whose first gap is in another row is passed over and
    // the search goes on with the next key.
    if (named != 0 && named != choice) continue;
    // The combo box with that id belongs to the rows of this key, so the key must be on the page
    // before its id is answered.
    showIfNotShown(index);
    event.setResult(static_cast<GvParam>(choice));
    return true;
  }
  return false;
}
