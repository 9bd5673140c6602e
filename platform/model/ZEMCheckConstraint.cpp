/*
 * Creates a table's check constraint in the repository and gives access to its three texts. The
 * getters share read, which tells a text that was never set from one that was; the setters write
 * straight to the repository object.
 */
#include "qdrum/model/ZEMCheckConstraint.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

ZEMCheckConstraint::ZEMCheckConstraint(const GvString& name, ZEMTable* table) {
  if (!table || table->isNull()) throw GvInvalidRequest("A check constraint needs the table it belongs to");
  YvRTRDTable* onTable = table->repositoryTable();
  // The constraint takes the version of its table.
  object_ = onTable->repository().create(kClassName, onTable->versionString());
  // Comes after object_ is set, because the name is written through live().
  set_ConstraintName(name);
  onTable->addRelated(YvRTRDTable::kHasCheckConstraints, object_);
}

bool ZEMCheckConstraint::read(const char* attribute, GvString& value) const {
  // A null pointer means the attribute was never set. The caller's value is then left untouched,
  // so a default put there beforehand survives.
  const std::string* held = live().attribute(attribute);
  if (!held) return false;
  value = GvString(*held);
  return true;
}

bool ZEMCheckConstraint::get_ConstraintName(GvString& value) const {
  return read(kConstraintName, value);
}

bool ZEMCheckConstraint::get_SearchCondition(GvString& value) const {
  return read(kSearchCondition, value);
}

bool ZEMCheckConstraint::get_Comment(GvString& value) const {
  return read(kComment, value);
}

// The name is held twice, as an attribute and as the object's full name; both must change together
// or look-ups by full name would go by the old one.
void ZEMCheckConstraint::set_ConstraintName(const GvString& name) {
  YvHalvernObject& constraint = live();
  constraint.setAttribute(kConstraintName, name);
  constraint.setFullName(name);
}

void ZEMCheckConstraint::set_SearchCondition(const GvString& condition) {
  live().setAttribute(kSearchCondition, condition);
}

void ZEMCheckConstraint::set_Comment(const GvString& comment) {
  live().setAttribute(kComment, comment);
}
