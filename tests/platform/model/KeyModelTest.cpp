// The model's keys and check constraints: what a table may hold, what goes with a table or a column,
// and keys as files written before the model held them keep them.

#include <gtest/gtest.h>

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMCheckConstraint.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMPrimaryKey.h"
#include "qdrum/model/ZEMUniqueKey.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "support/SampleModelTest.h"

namespace {
// Checks how keys and check constraints hang on tables and columns in a sample repository. The key
// and table objects are handles, so a key is also read through its table, and a handle turns null
// when the object behind it is deleted. One test builds a foreign key from raw repository objects
// and relations and then reads it with the model's own calls. Refused requests sit among the
// accepted ones, and later reads show that they left nothing behind.
ZEMKeyUOName named(const GvString& name) {
  return ZEMKeyUOName("", name, "", "", "", "", "", "");
}

class KeyModel : public SampleModelTest {};
}  // namespace

TEST_F(KeyModel, TableHoldsOnePrimaryKeyOfItsOwnColumns) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}});
  ZEMTable other = sample.table("O", {{"X"}});
  ZEMPrimaryKey key(named("T_primKey"), &table);
  EXPECT_THROW(ZEMPrimaryKey(named("AGAIN"), &table), GvInvalidRequest);
  // X belongs to another table. The count of 2 further down shows that the refused column was not
  // added.
  EXPECT_THROW(key.addColumn(SampleRepository::column(other, "X")), GvInvalidRequest);
  key.addColumn(SampleRepository::column(table, "B"));
  key.addColumn(SampleRepository::column(table, "A"));
  // An empty handle that the call below fills; the answer tells whether the table has such a key.
  ZEMPrimaryKey read;
  ASSERT_TRUE(table.get_PrimaryKey(read));
  EXPECT_EQ(read, key);
  EXPECT_EQ(read.get_ListOfColumns().noOfElements(), 2u);
  EXPECT_FALSE(key.isNotChangeable());
  // The handle is a temporary and ends with this statement, while the key stays in the model. The
  // first table holds it, the second is the one referred to.
  ZEMForeignKey(named("FK"), &other, &table);
  EXPECT_TRUE(key.isNotChangeable()) << "a foreign key refers to the table";
  // The key can still be deleted although it has just answered that it is not changeable.
  key.deletePrimaryKey();
  EXPECT_FALSE(table.get_PrimaryKey(read));
}

TEST_F(KeyModel, ColumnsAndTablesTakeWhatHoldsThemWithThem) {
  ZEMTable parent = sample.table("P", {{"ID"}});
  ZEMTable table = sample.table("T", {{"A"}, {"B"}});
  ZEMUniqueKey unique(named("A!B"), &table);
  unique.addColumn(SampleRepository::column(table, "A"));
  unique.addColumn(SampleRepository::column(table, "B"));
  ZEMForeignKey foreign(named("FK"), &table, &parent);
  ZEMCheckConstraint check("CHK", &table);
  table.removeColumn(SampleRepository::column(table, "A"));
  // The key loses the column and lives on with B alone.
  EXPECT_EQ(unique.get_ListOfColumns().noOfElements(), 1u);

  // Deleted before the table that holds the foreign key, to show that the key outlives its parent.
  parent.deleteFromModel();
  EXPECT_TRUE(foreign.get_PrimaryTable().isNull()) << "a deleted parent leaves the key without one";
  table.deleteFromModel();
  // The casts give the three pointers one common type, without which the braced list has none to
  // deduce.
  for (const ZEMPhysicalDesignObject* part : {static_cast<const ZEMPhysicalDesignObject*>(&unique),
                                              static_cast<const ZEMPhysicalDesignObject*>(&foreign),
                                              static_cast<const ZEMPhysicalDesignObject*>(&check)})
    EXPECT_TRUE(part->isNull());
}

TEST_F(KeyModel, ForeignKeyAsFilesWrittenBeforeHoldIt) {
  ZEMTable parent = sample.table("P", {{"ID"}});
  ZEMTable table = sample.table("T", {{"PID"}});
  YvRepository& repository = sample.repository();
  // One round with the rule as text, one with no such attribute. The casts are needed because a
  // string literal and nullptr have no common type in a braced list.
  for (const char* rule : {static_cast<const char*>("set null"), static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(rule ? rule : "no rule");
    YvHalvernObject* old = repository.create(ZEMForeignKey::kClassName, "QDR:R1:MAIN");
    old->setFullName("OLDFK");
    if (rule) old->setAttribute(ZEMForeignKey::kDeleteRule, rule);
    old->addRelated(ZEMKey::kHasKeyColumns, SampleRepository::column(table, "PID").getCacheObject());
    old->setOnlyRelated(ZEMForeignKey::kReferencesTable, parent.getCacheObject());
    // Replaces the relation and does not add to it, so the second round drops the key of the first
    // and `get_NextForeignKey` finds nothing.
    table.getCacheObject()->setOnlyRelated(YvRTRDTable::kHasForeignKeys, old);
    ZEMForeignKey key;
    ASSERT_TRUE(table.get_FirstForeignKey(key));
    EXPECT_EQ(key.get_ConstraintName(), "OLDFK");
    // The text "set null" reads as SetNull, and an absent rule as Restrict.
    EXPECT_EQ(key.get_DeleteOption(), rule ? ZEMRCEnum::SetNull : ZEMRCEnum::Restrict);
    EXPECT_EQ(key.get_PrimaryTable(), parent);
    EXPECT_EQ(key.get_ListOfColumns().noOfElements(), 1u);
    EXPECT_FALSE(table.get_NextForeignKey(key));
  }
  ZEMForeignKey key;
  table.get_FirstForeignKey(key);
  // A value that is no delete option is refused with an exception.
  EXPECT_THROW(key.set_DeleteOption('X'), GvInvalidRequest);
}
