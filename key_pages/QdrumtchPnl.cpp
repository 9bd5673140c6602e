/*
 * Runs the check-constraint page: records_ owns the constraints as edited, and the list items from
 * index 1 on point at those records. Selecting an item leads to show, which fills the fields and
 * sets the buttons; Create, Modify and Delete change only the records and their state. The model
 * is changed on save, where zemgSave creates, updates or removes constraints according to that
 * state. zemgSetPDO changes the table, and the zemgInit that follows reads the records anew and
 * refills the list.
 */
#include "qdrum/key_pages/QdrumtchPnl.h"

#include <algorithm>
#include <iterator>

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/key_pages/resources/KeyPagesTexts.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/resources/ServicesTexts.h"
#include "qdrum/services/HVException.h"
#include "qdrum/table_designer/shared/NotebookSupport.h"
#include "qdrum/table_designer/shared/NumberText.h"
#include "qdrum/table_designer/shared/PageCheck.h"

namespace {
constexpr std::size_t nameLimit = 18;
constexpr std::size_t conditionLimit = 254;

// The number that follows the prefix, read as a base-10 integer reads it (leading blanks and a sign, the
// digits up to the first other character), as its digits without leading zeros; empty when it is not
// a number above 0.
std::string numberAfter(const GvString& rest) {
  // The number stays text, so comparing and incrementing it cannot overflow an integer type. A
  // negative number such as -5 gives an empty string.
  qdr::NumberText::Scan read = qdr::NumberText::scan(rest, qdr::NumberText::asLong);
  return read.negative ? std::string() : read.significant;
}

// Works only on digits without leading zeros, where the longer text is the larger number: "10"
// beats "9", which a plain text comparison would get wrong.
bool greater(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() > b.size() : a > b;
}

// One more than a number given by its digits, however long.
std::string successor(std::string digits) {
  // Carries from the last digit leftwards: "199" becomes "200". When all digits are 9 the loop
  // runs out, so "99" is left as "00" and the line after it makes "100".
  for (std::size_t at = digits.size(); at-- > 0;) {
    if (digits[at] != '9') {
      ++digits[at];
      return digits;
    }
    digits[at] = '0';
  }
  return "1" + digits;
}
}  // namespace

QdrumtchPnl* QdrumtchPnl::asPage(GvNotebook* notebook, GvPageHandle& handle, void* data) {
  return qdr::NotebookSupport::asPage<QdrumtchPnl>(notebook, handle, data);
}

QdrumtchPnl::QdrumtchPnl(GvWindow* parent, GvWindow* owner, GvWindow* notebook, void* data)
    : YvMultiCellCanvas(pageId, parent, owner),
      ownerHandle(notebook ? notebook->handle() : 0),
      table(static_cast<ZEMTable*>(data)),
      buttonSet(QDRUMTCH_SET_BUTTONS, this, this),
      listLabel(QDRUMTCH_TEXT_LIST, this, this),
      nameLabel(QDRUMTCH_TEXT_NAME, this, this),
      conditionLabel(QDRUMTCH_TEXT_CONDITION, this, this),
      constraintList(QDRUMTCH_LIST_CONSTRAINTS, this, this),
      nameField(QDRUMTCH_ENTRY_NAME, this, this),
      conditionField(QDRUMTCH_MLE_CONDITION, this, this),
      createButton(QDRUMTCH_PUSH_CREATE, &buttonSet, this),
      modifyButton(QDRUMTCH_PUSH_MODIFY, &buttonSet, this),
      deleteButton(QDRUMTCH_PUSH_DELETE, &buttonSet, this),
      groupBox(QDRUMTCH_GROUP_DEFINITION, this, this) {
  QDR_TRACE("QdrumtchPnl::QdrumtchPnl(GvWindow*,GvWindow*,GvWindow*,void*)");
  setupControls();
  // The handlers are attached only after the controls have their texts, limits, cells and first
  // selection.
  ZEMGEventHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvCommandHandler::handleEventsFor(this);
  GvSelectHandler::handleEventsFor(this);
}

QdrumtchPnl::~QdrumtchPnl() {
  QDR_TRACE("QdrumtchPnl::~QdrumtchPnl()");
}

void QdrumtchPnl::setupControls() {
  listLabel.setText(GvResourceLibrary::text(KeyPagesTexts::checkConstraints));
  nameLabel.setText(GvResourceLibrary::text(KeyPagesTexts::constraintName));
  conditionLabel.setText(GvResourceLibrary::text(KeyPagesTexts::searchCondition));
  groupBox.setText(GvResourceLibrary::text(KeyPagesTexts::checkConstraint));
  nameField.setLimit(nameLimit);
  conditionField.setLimit(conditionLimit);
  createButton.setText(GvResourceLibrary::text(KeyPagesTexts::createConstraint));
  modifyButton.setText(GvResourceLibrary::text(KeyPagesTexts::modify));
  deleteButton.setText(GvResourceLibrary::text(ServicesTexts::deleteButton));
  buttonSet.setSpacing({0, 0});
  GvSize cell = defaultCell();
  Batch cells(*this);  // one layout for the cells and sizes below
  addToCell(&listLabel, 2, 2, 3, 1);
  addToCell(&constraintList, 2, 3, 3, 1);
  addToCell(&groupBox, 2, 5, 3, 13);
  addToCell(&nameLabel, 3, 7);
  addToCell(&nameField, 3, 8);
  addToCell(&conditionLabel, 3, 13);
  addToCell(&conditionField, 3, 14);
  addToCell(&buttonSet, 3, 16);
  // The three rows between the name field and the condition label hold no cell and are given no
  // height.
  for (unsigned long row : {10ul, 11ul, 12ul}) setRowHeight(row, 0, false);
  setRowHeight(3, cell.height, true);
  setRowHeight(14, cell.height, true);
  setColumnWidth(3, cell.width, true);
  setColumnWidth(5, cell.width, false);
  cells.end();
  conditionLabel.setRequired();
  // The list has to be filled before the selection below, since index 0 exists only once the entry
  // for a new constraint is added.
  fillCheckConstraintsBox();
  constraintList.select(0);
  // The buttons start as show leaves them for index 0: only Create can be used, as there is no
  // record yet to modify or delete.
  createButton.enable();
  createButton.enableTabStop();
  for (YvPushButton* button : {&modifyButton, &deleteButton}) {
    button->disable();
    button->disableTabStop();
  }
}

int QdrumtchPnl::accept() {
  return qdr::PageCheck::acceptPage(*this);
}

// ---- records ----

UICheckConstraint* QdrumtchPnl::recordOf(long index) const {
  // Index 0 is the entry for a new constraint and has no record; a negative index, meaning no
  // selection, gives null as well.
  return index >= 1 && index < constraintList.count()
             ? static_cast<UICheckConstraint*>(constraintList.itemHandle(index))
             : nullptr;
}

// Records marked Delete are searched too, so their names count as taken until the save has removed
// them.
UICheckConstraint* QdrumtchPnl::findConstraintName(const GvString& name) const {
  auto found = std::find_if(records_.begin(), records_.end(),
                            [&](const auto& record) { return record->name == name; });
  return found == records_.end() ? nullptr : found->get();
}

void QdrumtchPnl::removeRecord(const UICheckConstraint* record) {
  // Cleared before the record is destroyed, so that currentConstraint does not dangle. The
  // caller's own pointer is invalid after the erase.
  if (currentConstraint == record) currentConstraint = nullptr;
  std::erase_if(records_, [record](const auto& held) { return held.get() == record; });
}

// Takes the highest number found after the prefix and adds one: numbers 2 and 10 give 11, gaps are
// not filled, and records marked Delete count as well.
GvString QdrumtchPnl::getDefaultName() const {
  GvString prefix = GvResourceLibrary::text(KeyPagesTexts::checkPrefix);
  std::string largest;
  for (const auto& record : records_) {
    const GvString& name = record->name;
    if (name.length() <= prefix.length() || !name.startsWith(prefix)) continue;
    std::string number = numberAfter(name.subString(prefix.length()));
    if (greater(number, largest)) largest = number;
  }
  // With no numbered name the count starts from "0", so the first default ends in 1.
  return prefix + successor(largest.empty() ? "0" : largest);
}

void QdrumtchPnl::fillCheckConstraintsBox() {
  // The items hold plain pointers into records_. These stay good while the vector grows, because
  // it holds owning pointers and the records themselves do not move.
  constraintList.removeAll();
  constraintList.addAsLast(GvResourceLibrary::text(KeyPagesTexts::newKey));
  // A record marked for deletion is gone for the person already.
  for (const auto& record : records_)
    if (record->state != UICheckConstraint::Delete) constraintList.addAsLast(record->name, record.get());
}

void QdrumtchPnl::enableCheckDefinition(bool enable) {
  // Switches all three buttons along with the fields, so a caller that wants only some of them has
  // to set those afterwards, as show does.
  for (GvWindow* control :
       std::initializer_list<GvWindow*>{&groupBox, &nameLabel, &nameField, &conditionLabel, &conditionField,
                                        &deleteButton, &modifyButton, &createButton})
    control->enable(enable);
}

// ---- loading and saving ----

bool QdrumtchPnl::zemgInit(GvEvent&) {
  QDR_TRACE("QdrumtchPnl::zemgInit(GvEvent&)");
  enableCheckDefinition(false);
  // Reset first, because the records it may point at are destroyed below.
  currentConstraint = nullptr;
  // Also for a new table, or after the table's deletion: no record outlives the table it was read from.
  // Only a new table that has just become a table keeps what the person made for it.
  std::vector<std::unique_ptr<UICheckConstraint>> made;
  if (recordsForNewTable) made = std::move(records_);
  // The mark serves a single init; a later one reads everything from the table again.
  recordsForNewTable = false;
  records_.clear();
  if (table && !table->isNull()) load();
  std::move(made.begin(), made.end(), std::back_inserter(records_));
  // The list's items point at the records: it never outlives a reload, whoever sends the init.
  fillCheckConstraintsBox();
  return true;
}

void QdrumtchPnl::load() {
  ZEMCheckConstraint constraint;
  for (bool more = table->get_FirstCheckConstraint(constraint); more;
       more = table->get_NextCheckConstraint(constraint)) {
    // The same constraint object is filled again on each step, so the record takes its values and
    // a copy of it before the loop moves on.
    auto record = std::make_unique<UICheckConstraint>();
    constraint.get_ConstraintName(record->name);
    constraint.get_Comment(record->comment);
    constraint.get_SearchCondition(record->condition);
    record->checkConstraint = constraint;
    records_.push_back(std::move(record));
  }
}

bool QdrumtchPnl::zemgSave(GvEvent&) {
  QDR_TRACE("QdrumtchPnl::zemgSave(GvEvent&)");
  // Without a table nothing is written, and the records keep their states for a later save.
  if (!table || table->isNull()) return true;
  // Walks by index because removing a record shortens records_ during the loop; position moves on
  // only when the record stays.
  for (std::size_t position = 0; position < records_.size();) {
    UICheckConstraint& record = *records_[position];
    switch (record.state) {
      case UICheckConstraint::Added:
        // The model constraint is created here, on the table, under the record's name. Moving to
        // Unchanged keeps the next save from creating it a second time.
        record.checkConstraint = ZEMCheckConstraint(record.name, table);
        record.checkConstraint->set_SearchCondition(record.condition);
        record.checkConstraint->set_Comment(record.comment);
        record.state = UICheckConstraint::Unchanged;
        break;
      case UICheckConstraint::Updated:
        // A record reaches Updated only if it was loaded or already saved, so checkConstraint is
        // set here.
        record.checkConstraint->set_ConstraintName(record.name);
        record.checkConstraint->set_Comment(record.comment);
        record.checkConstraint->set_SearchCondition(record.condition);
        record.state = UICheckConstraint::Unchanged;
        break;
      case UICheckConstraint::Delete:
        if (record.checkConstraint && table->removeCheckConstraint(*record.checkConstraint)) {
          // The reference to the record is dead after this call, so nothing below may read it.
          removeRecord(&record);
          GvTrace::write("Total= " + GvString::number(static_cast<long long>(records_.size())));
          // Skips the increment: with records A, B and C, removing B at position 1 brings C to
          // position 1, which is looked at next.
          continue;
        }
        // A record that could not be removed stays marked Delete, so it remains out of the list
        // and the next save tries again.
        GvTrace::write("Cannot delete check constraint");
        break;
      default:
        GvTrace::write("No Change");
        break;
    }
    ++position;
  }
  return true;
}

bool QdrumtchPnl::zemgSetPDO(GvEvent& event) {
  auto* given = event.pointer1<ZEMTable>();
  // A table definition taken on the columns page gives a new table its table, and an init follows:
  // the constraints made for the new table are the table's.
  recordsForNewTable = !table && given && event.parameter2() == 0;
  // Assigned last, because the test above needs the old table to tell that there was none before.
  table = given;
  return true;
}

bool QdrumtchPnl::zemgChangedObject(GvEvent&) {
  return false;
}

// ---- selection ----

bool QdrumtchPnl::selected(GvControlEvent& event) {
  // Selections in other controls are left unhandled.
  if (event.controlId() != QDRUMTCH_LIST_CONSTRAINTS) return false;
  QDR_TRACE("QdrumtchPnl::selected(GvControlEvent&)");
  long index = constraintList.selection();
  // No selection is treated as the entry for a new constraint.
  if (index < 0) {
    GvTrace::write("Nothing selected.");
    index = 0;
  }
  show(index);
  return true;
}

void QdrumtchPnl::show(long index) {
  if (index == 0) {
    // Has to come before the button settings below, since it enables Modify and Delete too.
    enableCheckDefinition(true);
    GvTrace::write("<NEW>: Selected ");
    currentConstraint = nullptr;
    createButton.enable();
    createButton.enableTabStop();
    for (YvPushButton* button : {&modifyButton, &deleteButton}) {
      button->disable();
      button->disableTabStop();
    }
    nameField.setText(getDefaultName());
    nameField.selectAll();
    // A count of 1 means that only the entry for a new constraint exists. The name already has a
    // default, so the focus goes to the condition.
    if (constraintList.count() == 1) conditionField.setFocus();
    conditionField.setText(GvString());
    return;
  }
  GvTrace::write("The user selected existing check constraint:" + constraintList.itemText(index));
  UICheckConstraint* record = recordOf(index);
  // The fields and buttons stay as they were when the item has no record.
  if (!record) {
    GvTrace::write("The check constraint is present in listbox but not in data structure:" +
                   constraintList.itemText(index));
    return;
  }
  GvTrace::write("Found the key in the data structure.  Displaying data.");
  enableCheckDefinition(true);
  currentConstraint = record;
  nameField.setText(record->name);
  conditionField.setText(record->condition);
  // An existing constraint turns the buttons round: Create goes off, Modify and Delete come on.
  // Like the branch above, this relies on enableCheckDefinition having run first.
  createButton.disable();
  createButton.disableTabStop();
  for (YvPushButton* button : {&modifyButton, &deleteButton}) {
    button->enable();
    button->enableTabStop();
  }
}

// ---- commands ----

bool QdrumtchPnl::command(GvCommandEvent& event) {
  QDR_TRACE("QdrumtchPnl::command(GvCommandEvent&)");
  switch (event.commandId()) {
    case QDRUMTCH_PUSH_CREATE:
      createConstraint();
      return true;
    case QDRUMTCH_PUSH_MODIFY:
      modifyConstraint();
      return true;
    case QDRUMTCH_PUSH_DELETE:
      deleteConstraint();
      return true;
    default:
      return false;
  }
}

// Returns nothing, which lets the commands report a problem and leave in one statement.
void QdrumtchPnl::message(const char* messageId, std::vector<GvString> inserts) {
  YvMessageBox box(HVException(messageId, std::move(inserts)), this, 0);
  box.setTitle(KeyPagesTexts::keysTitle);
  box.show();
}

void QdrumtchPnl::createConstraint() {
  GvString name = nameField.text();
  GvString condition = conditionField.text();
  // Both checks run before anything is changed, so a refused constraint leaves the records, the
  // list and the fields as they were.
  if (condition.isEmpty())
    return message("QDR2377E", {GvResourceLibrary::text(KeyPagesTexts::searchCondition)});
  if (!name.isEmpty() && findConstraintName(name)) return message("QDR2409E");
  if (name.isEmpty()) name = getDefaultName();
  auto record = std::make_unique<UICheckConstraint>();
  record->state = UICheckConstraint::Added;
  record->name = name;
  record->condition = condition;
  // The plain pointer is taken before the move, which leaves the local owner empty; the record
  // itself keeps its address.
  currentConstraint = record.get();
  records_.push_back(std::move(record));
  long index = constraintList.addAsLast(name, currentConstraint);
  constraintList.select(index);
  // Switches the page from the new entry to the record just made, so that Modify and Delete apply
  // to it.
  show(index);
}

void QdrumtchPnl::modifyConstraint() {
  UICheckConstraint* record = recordOf(constraintList.selection());
  // Nothing to modify when no item, or the entry for a new constraint, is selected.
  if (!record) return;
  currentConstraint = record;
  GvString name = nameField.text();
  GvString condition = conditionField.text();
  // Modify keeps the rules Create sets: a condition, and a name no other record has.
  if (condition.isEmpty())
    return message("QDR2377E", {GvResourceLibrary::text(KeyPagesTexts::searchCondition)});
  // An emptied name field keeps the present name; unlike in Create, no default is made.
  if (name.isEmpty()) name = record->name;
  // The record itself is left out of the search, or changing only the condition would be refused
  // because of its own name.
  bool takenByAnother = std::any_of(records_.begin(), records_.end(), [&](const auto& other) {
    return other.get() != record && other->name == name;
  });
  if (takenByAnother) return message("QDR2409E");
  if (record->name != name) {
    record->name = name;
    record->nameChanged = true;
    // The list shows its own copy of the name, so the item has to follow the record.
    constraintList.setItemText(constraintList.selection(), name);
  }
  if (record->condition != condition) {
    record->condition = condition;
    record->conditionChanged = true;
  }
  // An Added record stays Added after a change: it has no model constraint to update, and the save
  // creates it with the latest name and condition.
  bool changed = record->nameChanged || record->conditionChanged;
  if (changed && record->state != UICheckConstraint::Added && record->state != UICheckConstraint::Delete)
    record->state = UICheckConstraint::Updated;
}

void QdrumtchPnl::deleteConstraint() {
  long index = constraintList.selection();
  UICheckConstraint* record = recordOf(index);
  if (!record) return;
  currentConstraint = record;
  // Declining the question leaves the item, the record and its state unchanged.
  if (!qdr::NotebookSupport::confirmDeletion(*this, KeyPagesTexts::keysTitle)) return;
  // The item goes first, because it points at a record that may be destroyed just below.
  constraintList.remove(index);
  // A record still marked Added was never written to the table and can be dropped at once; others
  // keep their model constraint until zemgSave removes it.
  if (record->state == UICheckConstraint::Added)
    removeRecord(record);
  else
    record->state = UICheckConstraint::Delete;
  // The fields still show the deleted constraint, so they and the buttons are disabled until a
  // selection goes through show.
  enableCheckDefinition(false);
}

// ---- standard events ----

bool QdrumtchPnl::setControls(GvEvent&) {
  // Rebuilds the items from the records, which leaves out those marked Delete; edits not yet saved
  // are kept.
  fillCheckConstraintsBox();
  return false;
}

bool QdrumtchPnl::setDefaults(GvEvent&) {
  return true;
}

bool QdrumtchPnl::queryControls(GvEvent&) {
  return true;
}

bool QdrumtchPnl::requiredControls(GvEvent& event) {
  // Does not look at the fields: the rules on an empty condition and a duplicate name are applied
  // in createConstraint and modifyConstraint, before a record is changed.
  event.setResult(0);
  return false;
}

bool QdrumtchPnl::validateControls(GvEvent& event) {
  event.setResult(0);
  return false;
}
