// What the columns page does when the column designer hands a row back (zemgChangedObject) and when it
// closes (ZemgObjectClosed): renames, nullability changes, edits of existing columns and new columns,
// each reported to the other pages and performed on save. The test plays the column designer's pages:
// they write into the row and set its change flags, then hand it back.

#include <gtest/gtest.h>

#include "support/ColumnsPageFixture.h"

namespace {
using Names = std::vector<GvString>;

class ColumnDesignerReturnTest : public ColumnsPageFixture {
 protected:
  // The general page's part of a rename.
  void rename(QdrumtccObject& row, const GvString& newName) {
    GvString oldName;
    row.get_ColumnName(oldName);
    row.set_OldName(oldName);
    row.set_ColumnName(newName);
    row.set_NameChanged(1);
  }
  // The options page's part of a nullability change.
  void changeNulls(QdrumtccObject& row, ZEMColumnEnum::Nullable nullable) {
    row.set_Nulls(nullable);
    row.set_NullsChanged(1);
  }
  // The designer closes: its frame posts ZemgObjectClosed to the page.
  void closeDesigner(QdrumtccObject& row) {
    page().postEvent(ZEMGEventId::ZemgObjectClosed, gvParam(&row), 0);
    driver.runUntilIdle();
  }
};
}  // namespace

TEST_F(ColumnDesignerReturnTest, RenameReportsTheNamesAndRekeysTheRecord) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}, {"C"}});
  open(table);
  QdrumtccObject& b = row(2);
  rename(b, "X");
  returnRow(b);
  rename(b, "Y");
  returnRow(b);
  returnRow(b);  // Apply again without a further change

  auto renames = recorder.of(ZEMGEventId::zemgColumnNameChanged);
  ASSERT_EQ(renames.size(), 2u) << "the handled flag is cleared";
  EXPECT_EQ(renames[0].first, "B");
  EXPECT_EQ(renames[0].second, "X");
  EXPECT_EQ(renames[1].first, "X");
  EXPECT_EQ(renames[1].second, "Y");
  EXPECT_EQ(b.get_NameChanged(), 0);
  ZEMGColumnData& data = page().columnDataSet();
  EXPECT_FALSE(data.containsElementWithKey("B"));
  EXPECT_FALSE(data.containsElementWithKey("X"));
  ASSERT_TRUE(data.containsElementWithKey("Y"));
  EXPECT_EQ(data.elementWithKey("Y")->get_PositionInList(), 2);
  EXPECT_EQ(shownNames(), (Names{"A", "Y", "C"}));

  apply();
  EXPECT_EQ(modelNames(table), (Names{"A", "Y", "C"}));
}

TEST_F(ColumnDesignerReturnTest, MoveQueuedBeforeARenameStillMovesTheColumn) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}, {"C"}});
  open(table);
  selectRow(2);
  press(QdrumtpcPnl::QDRUMTPC_PUSH_UP);
  // The model column keeps its old name until the rename's modify action, queued after the move, runs.
  QdrumtccObject& b = row(1);
  rename(b, "BB");
  returnRow(b);
  EXPECT_EQ(shownNames(), (Names{"BB", "A", "C"}));

  apply();
  EXPECT_EQ(modelNames(table), (Names{"BB", "A", "C"}));
  EXPECT_EQ(namesByPosition(), (Names{"BB", "A", "C"}));
}

TEST_F(ColumnDesignerReturnTest, NullabilityChangeIsReportedOnceWithItsDirection) {
  open(sample.table("T", {{"A", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull}}));
  QdrumtccObject& a = row(1);
  changeNulls(a, ZEMColumnEnum::Null);
  returnRow(a);
  returnRow(a);
  changeNulls(a, ZEMColumnEnum::NotNullWithDefault);
  returnRow(a);

  auto nulls = recorder.of(ZEMGEventId::zemgColumnNullsChanged);
  ASSERT_EQ(nulls.size(), 2u);
  EXPECT_EQ(nulls[0].first, "A");
  EXPECT_EQ(nulls[0].p2, 0) << "the column allows nulls again";
  EXPECT_EQ(nulls[1].p2, 1);
  EXPECT_EQ(page().columnDataSet().elementWithKey("A")->get_Nullable(), ZEMColumnEnum::NotNullWithDefault);
}

TEST_F(ColumnDesignerReturnTest, EditedColumnUpdatesItsRecordAndRowAndIsWrittenOnSave) {
  ZEMTable table = sample.table("T", {{"A"}, {"B", ZEMColumnEnum::CHAR, 4}});
  open(table);
  QdrumtccObject& b = row(2);
  b.set_DataType(ZEMColumnEnum::VARCHAR);
  b.set_Length(30);
  b.set_Default(ZEMColumnEnum::Constant);
  GvString constant = "none";
  b.set_DefaultConstant(constant);
  unsigned long redrawsBefore = container().rowRefreshCount();
  returnRow(b);

  EXPECT_GT(container().rowRefreshCount(), redrawsBefore);
  EXPECT_EQ(shownRow(2)[1], "VARCHAR");
  Qdrumtdc& record = *page().columnDataSet().elementWithKey("B");
  EXPECT_EQ(record.get_DataType(), ZEMColumnEnum::VARCHAR);
  EXPECT_EQ(record.get_Length(), 30);
  GvString kept;
  record.get_DefaultConstant(kept);
  EXPECT_EQ(kept, "none");
  EXPECT_TRUE(recorder.of(ZEMGEventId::zemgChangedColumn).empty()) << "no column was added";
  EXPECT_EQ(SampleRepository::column(table, "B").get_Type(), ZEMColumnEnum::CHAR);

  apply();
  ZEMColumn saved = SampleRepository::column(table, "B");
  EXPECT_EQ(saved.get_Type(), ZEMColumnEnum::VARCHAR);
  EXPECT_EQ(saved.get_Length(), 30);
  EXPECT_EQ(saved.get_initialValue(), "none");
}

TEST_F(ColumnDesignerReturnTest, NewColumnEntersAtTheEndAndIsCreatedOnceOnSave) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}});
  open(table);
  QdrumtccObject& created = newRow("N", ZEMColumnEnum::CHAR, 8);
  returnRow(created);

  EXPECT_EQ(shownNames(), (Names{"A", "B", "N"}));
  EXPECT_EQ(container().cursoredRow(), &created);
  EXPECT_TRUE(container().isInUse(&created)) << "its designer is still open";
  Qdrumtdc* record = page().columnDataSet().elementWithKey("N");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->get_PositionInList(), 3);
  EXPECT_EQ(record->get_Column(), nullptr);
  ASSERT_EQ(recorder.sent.size(), 2u);
  EXPECT_EQ(recorder.sent[0].id, ZEMGEventId::zemgSetColumnData);
  EXPECT_EQ(recorder.sent[0].p1, gvParam(&page().columnDataSet()));
  EXPECT_EQ(recorder.sent[1].id, ZEMGEventId::zemgChangedColumn);
  EXPECT_EQ(recorder.sent[1].first, "N");
  EXPECT_EQ(recorder.sent[1].p2, 1);

  // Apply in the designer once more, then close it.
  created.set_Length(12);
  returnRow(created);
  closeDesigner(created);
  EXPECT_FALSE(container().isInUse(&created));
  EXPECT_EQ(page().actionList().numberOfElements(), 2u) << "a create, then a modify";

  apply();
  EXPECT_EQ(modelNames(table), (Names{"A", "B", "N"}));
  ZEMColumn saved = SampleRepository::column(table, "N");
  EXPECT_EQ(saved.get_Type(), ZEMColumnEnum::CHAR);
  EXPECT_EQ(saved.get_Length(), 12);
  EXPECT_EQ(record->get_Column(), created.get_Column()) << "the record points to the new model column";
  EXPECT_EQ(page().columnDataSet().numberOfElementsWithKey("N"), 1u);
}

TEST_F(ColumnDesignerReturnTest, NewColumnsAmongDeletesAndMovesEndUpInTheirPlaces) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}, {"C"}});
  open(table);
  deleteRow(2);
  returnRow(newRow("N", ZEMColumnEnum::INTEGER));
  press(QdrumtpcPnl::QDRUMTPC_PUSH_UP);  // the new row is selected
  returnRow(newRow("M", ZEMColumnEnum::INTEGER));
  EXPECT_EQ(shownNames(), (Names{"A", "N", "C", "M"}));

  apply();
  EXPECT_EQ(modelNames(table), (Names{"A", "N", "C", "M"}));
  EXPECT_EQ(namesByPosition(), (Names{"A", "N", "C", "M"}));
}
