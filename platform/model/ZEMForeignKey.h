#pragma once
// A foreign key of a (child) table (class "HalvernTRDForeignKey", relation "pHasForeignKeys" of its
// table): a constraint name, the parent table it refers to ("pReferencesTable"), the child columns in
// the order of the parent's primary key and the delete rule.
//
// The key holds its child columns only: the parent column of each is the parent's primary-key column
// at the same position. The delete rule is held in words ("restrict", "cascade", "set null",
// "no action"); a key without one restricts.

#include "qdrum/model/ZEMKey.h"
#include "qdrum/model/ZEMRCEnum.h"

class ZEMForeignKey : public ZEMKey {
 public:
  static constexpr const char* kClassName = "HalvernTRDForeignKey";
  static constexpr const char* kReferencesTable = "pReferencesTable";
  static constexpr const char* kDeleteRule = "deleteRule";
  static constexpr const char* kConstraintName = "constraintName";

  ZEMForeignKey() = default;
  // Creates a foreign key of `child` that refers to `parent`, without columns, after the child's others.
  // GvInvalidRequest for a null table.
  ZEMForeignKey(const ZEMKeyUOName& name, ZEMTable* child, ZEMTable* parent);

  // The constraint name; a key that was never given one answers its name.
  GvString get_ConstraintName() const;
  void set_ConstraintName(const GvString& name);
  ZEMRCEnum::DeleteOption get_DeleteOption() const;
  // GvInvalidRequest for a letter that is no delete rule.
  void set_DeleteOption(char option);
  // Names the key anew, keeping its prefix, variation and revision.
  void set_Name(const GvString& name);
  // The parent table; a null handle when it was deleted from the model.
  ZEMTable get_PrimaryTable() const;
  // Appends a child column of the key's table; the parent column is the one at the same position of
  // the parent's primary key and is not held.
  void addColumn(const ZEMColumn& child, const ZEMColumn& parent);

  // The words of the delete rules, as the key holds them.
  static const char* deleteRuleWord(char option);
  // The rule of a word; 0 for a word that is none.
  static char deleteRuleOf(const GvString& word);

 private:
  friend class ZEMTable;
  ZEMForeignKey(YvHalvernObject* key, YvRTRDTable* table) : ZEMKey(key, table) {}
};
