/*
 * Adds to a key the parent table, the constraint name and the delete rule. Columns and the link to
 * the child table are left to ZEMKey. Delete rules pass through one table of options and words,
 * which serves both the setter, turning a letter into the stored word, and the getter, turning the
 * word back.
 */
#include "qdrum/model/ZEMForeignKey.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvRTRDTable.h"

namespace {
struct Rule {
  char option;
  const char* word;
};
// Both lookups search these rows, so a new rule needs one row here; an option of 0 would be taken
// for no match.
constexpr Rule rules[] = {{ZEMRCEnum::Restrict, "restrict"},
                          {ZEMRCEnum::Cascade, "cascade"},
                          {ZEMRCEnum::SetNull, "set null"},
                          {ZEMRCEnum::NoAction, "no action"}};

YvRTRDTable* parentOf(ZEMTable* parent) {
  if (!parent || parent->isNull()) throw GvInvalidRequest("A foreign key needs the table it refers to");
  return parent->repositoryTable();
}
}  // namespace

ZEMForeignKey::ZEMForeignKey(const ZEMKeyUOName& name, ZEMTable* child, ZEMTable* parent)
    : ZEMKey(kClassName, name, child, YvRTRDTable::kHasForeignKeys) {
  live().setOnlyRelated(kReferencesTable, parentOf(parent));
}

// While no constraint name is held, the answer follows the key's name, so set_Name changes it too.
GvString ZEMForeignKey::get_ConstraintName() const {
  const YvHalvernObject& key = live();
  return key.attribute(kConstraintName) ? key.attributeText(kConstraintName) : get_Name();
}

void ZEMForeignKey::set_ConstraintName(const GvString& name) {
  live().setAttribute(kConstraintName, name);
}

const char* ZEMForeignKey::deleteRuleWord(char option) {
  for (const Rule& rule : rules)
    if (rule.option == option) return rule.word;
  return nullptr;
}

char ZEMForeignKey::deleteRuleOf(const GvString& word) {
  for (const Rule& rule : rules)
    if (word == rule.word) return rule.option;
  return 0;
}

ZEMRCEnum::DeleteOption ZEMForeignKey::get_DeleteOption() const {
  char option = deleteRuleOf(live().attributeText(kDeleteRule));
  // A missing word and one that is not in the table both read as Restrict.
  return option ? static_cast<ZEMRCEnum::DeleteOption>(option) : ZEMRCEnum::Restrict;
}

// SetNull, for example, is stored as "set null", and get_DeleteOption finds SetNull again from
// that word.
void ZEMForeignKey::set_DeleteOption(char option) {
  const char* word = deleteRuleWord(option);
  if (!word) throw GvInvalidRequest(std::string("No delete rule '") + option + "'");
  live().setAttribute(kDeleteRule, word);
}

void ZEMForeignKey::set_Name(const GvString& name) {
  // set_FullName takes all four parts, so the other three are read first and passed back.
  ZEMYvUserObjectName current = get_UOName();
  set_FullName(current.get_Prefix(), name, current.get_Variation(), current.get_Revision());
}

ZEMTable ZEMForeignKey::get_PrimaryTable() const {
  auto* parent = dynamic_cast<YvRTRDTable*>(live().firstRelated(kReferencesTable));
  return parent ? ZEMTable(parent, 1) : ZEMTable();
}

// Only the order of calls pairs the columns: for a parent key (A, B), add the child of A first,
// then the child of B.
void ZEMForeignKey::addColumn(const ZEMColumn& child, const ZEMColumn&) {
  ZEMKey::addColumn(child);
}
