// The column commands of the columns page: button states, Delete with its confirmation and its refusal
// for columns a key or an index uses, Up and Down, and what a save does with them.

#include <gtest/gtest.h>

#include "qdrum/column_designer/QdrumcnwWin.h"
#include "qdrum/resources/ServicesTexts.h"
#include "qdrum/services/HVStoreProgressIndicator.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"
#include "support/ColumnsPageFixture.h"

namespace {
using Names = std::vector<GvString>;

// The tests work the page through its buttons and compare three things: the rows shown, the
// model's columns, and the action list of edits queued until the save. An edit changes the rows at
// once and the model when apply() performs the queue.
class ColumnCommandsTest : public ColumnsPageFixture {
 protected:
  // Enabled state of Create, Open, Delete, Up, Down.
  std::vector<bool> buttons() const {
    std::vector<bool> states;
    // The ids stand in the order the expected vectors are written in, so a new button needs its
    // place in both.
    for (unsigned long id : {102ul, 103ul, 104ul, 106ul, 107ul}) states.push_back(control(id).isEnabled());
    return states;
  }
  ZEMTable fourColumns() { return sample.table("T", {{"A"}, {"B"}, {"C"}, {"D"}}); }
};
}  // namespace

TEST_F(ColumnCommandsTest, ButtonsFollowTheRowCountAndTheSelectedRow) {
  open(fourColumns());
  using B = std::vector<bool>;
  EXPECT_EQ(buttons(), (B{true, true, true, false, true})) << "the first row is selected after loading";
  selectRow(2);
  EXPECT_EQ(buttons(), (B{true, true, true, true, true}));
  selectRow(4);
  EXPECT_EQ(buttons(), (B{true, true, true, true, false}));

  UserDriver::destroyAllWindows();
  open(sample.table("ONE", {{"ID"}}));
  // A single row is both the first and the last, so neither Up nor Down has anywhere to move it.
  EXPECT_EQ(buttons(), (B{true, true, true, false, false}));

  UserDriver::destroyAllWindows();
  openNew();
  EXPECT_EQ(container().rowCount(), 0);
  EXPECT_EQ(buttons(), (B{true, false, false, false, false}));
}

TEST_F(ColumnCommandsTest, DeleteAsksThenTakesTheRowAtOnceAndTheModelColumnOnSave) {
  ZEMTable table = fourColumns();
  open(table);
  selectRow(2);
  driver.expectBox("QDR2015I")
      .withTitle(DesignerTexts::deleteColumnTitle)
      .withType(1)
      .withButtons(ServicesTexts::deleteButton, 2, 0, 2)
      .answer(5);
  press(QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);

  EXPECT_EQ(shownNames(), (Names{"A", "C", "D"}));
  EXPECT_EQ(modelNames(table), (Names{"A", "B", "C", "D"})) << "the model waits for the save";
  auto changed = recorder.of(ZEMGEventId::zemgChangedColumn);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].first, "B");
  EXPECT_EQ(changed[0].p2, 0);
  // selectRow counts from 1 and rowAt from 0: B was position 2, index 1, and once it is gone C
  // stands at index 1.
  EXPECT_EQ(container().cursoredRow(), container().rowAt(1)) << "the cursor moves to the next row";

  apply();
  EXPECT_EQ(modelNames(table), (Names{"A", "C", "D"}));
  EXPECT_EQ(namesByPosition(), (Names{"A", "C", "D"}));
  EXPECT_EQ(page().actionList().numberOfElements(), 0u);
}

TEST_F(ColumnCommandsTest, DeleteNotConfirmedChangesNothing) {
  ZEMTable table = fourColumns();
  open(table);
  // The row selected on loading is still there after an unconfirmed Delete, so the second round
  // asks about the same column. The box has to be expected before each press.
  for (int answer : {2, 0}) {
    driver.expectBox("QDR2015I").answer(answer);
    press(QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);
  }
  EXPECT_EQ(shownNames(), (Names{"A", "B", "C", "D"}));
  EXPECT_EQ(page().actionList().numberOfElements(), 0u);
  EXPECT_TRUE(recorder.of(ZEMGEventId::zemgChangedColumn).empty());
}

TEST_F(ColumnCommandsTest, DeleteIsRefusedForAColumnAnIndexOrAKeyUses) {
  ZEMTable table = fourColumns();
  // A is held by an index in the model, while B, C and D are held by the key marks set on the
  // page's records below, so both sources of a refusal are covered.
  sample.index(table, "TIX", {"A"});
  open(table);
  // The key pages keep the records' key membership; here the test plays them.
  ZEMGColumnData& data = page().columnDataSet();
  data.elementWithKey("B")->set_PrimaryKey();
  data.elementWithKey("C")->add_UniqueKey();
  data.elementWithKey("D")->add_ForeignKey();

  // A refused Delete leaves the rows in place, so the positions stay valid through the loop and
  // position 1 keeps naming A, position 4 D.
  for (long position : {1, 2, 3, 4}) {
    selectRow(position);
    GvString name = shownNames()[static_cast<std::size_t>(position - 1)];
    driver.expectBox("QDR2034I").withInserts({name}).withTitle(DesignerTexts::deleteColumnTitle).withType(0);
    press(QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);
  }
  EXPECT_EQ(shownNames(), (Names{"A", "B", "C", "D"}));
  EXPECT_EQ(page().actionList().numberOfElements(), 0u);

  // A unique key that was dropped again (count back to 0) no longer holds the column.
  data.elementWithKey("C")->remove_UniqueKey();
  selectRow(3);
  driver.expectBox("QDR2015I").answer(5);
  press(QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);
  EXPECT_EQ(shownNames(), (Names{"A", "B", "D"}));
}

TEST_F(ColumnCommandsTest, ColumnCreatedSinceTheSaveCanBeDeletedWhateverUsesIt) {
  ZEMTable table = sample.table("T", {{"A"}});
  open(table);
  returnRow(newRow("NEW", ZEMColumnEnum::INTEGER));
  // The same mark makes Delete refuse the stored column B in the test above; here the confirmation
  // comes up, because the column has not been saved yet.
  page().columnDataSet().elementWithKey("NEW")->set_PrimaryKey();
  selectRow(2);
  driver.expectBox("QDR2015I").answer(5);
  press(QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);
  EXPECT_EQ(shownNames(), (Names{"A"}));

  apply();
  EXPECT_EQ(modelNames(table), (Names{"A"})) << "created, then removed, in the save";
  EXPECT_EQ(namesByPosition(), (Names{"A"}));
}

TEST_F(ColumnCommandsTest, UpAndDownMoveTheRowAtOnceAndTheModelColumnOnSave) {
  ZEMTable table = fourColumns();
  open(table);
  selectRow(3);
  // Up on position 3 turns A B C D into A C B D; Down on position 1 then gives C A B D. The save
  // has to perform the moves in that order to bring the model to the same result.
  press(QdrumtpcPnl::QDRUMTPC_PUSH_UP);
  EXPECT_EQ(shownNames(), (Names{"A", "C", "B", "D"}));
  EXPECT_EQ(container().cursoredRow(), container().rowAt(1)) << "the moved row stays selected";
  EXPECT_EQ(container().rowInView(), container().rowAt(1));
  selectRow(1);
  press(QdrumtpcPnl::QDRUMTPC_PUSH_DOWN);
  EXPECT_EQ(shownNames(), (Names{"C", "A", "B", "D"}));
  EXPECT_EQ(modelNames(table), (Names{"A", "B", "C", "D"}));

  apply();
  EXPECT_EQ(modelNames(table), (Names{"C", "A", "B", "D"}));
  EXPECT_EQ(namesByPosition(), (Names{"C", "A", "B", "D"}));
}

TEST_F(ColumnCommandsTest, MovesAtTheEndsQueueNothingAndUpThenDownQueuesTwo) {
  ZEMTable table = fourColumns();
  open(table);
  // Posted as a person cannot (the buttons are disabled there), to reach the commands' own checks.
  page().postEvent(GvEventId::command, QdrumtpcPnl::QDRUMTPC_PUSH_UP);
  driver.runUntilIdle();
  selectRow(4);
  page().postEvent(GvEventId::command, QdrumtpcPnl::QDRUMTPC_PUSH_DOWN);
  driver.runUntilIdle();
  EXPECT_EQ(shownNames(), (Names{"A", "B", "C", "D"}));
  EXPECT_EQ(page().actionList().numberOfElements(), 0u);

  selectRow(2);
  press(QdrumtpcPnl::QDRUMTPC_PUSH_UP);
  press(QdrumtpcPnl::QDRUMTPC_PUSH_DOWN);
  EXPECT_EQ(shownNames(), (Names{"A", "B", "C", "D"}));
  // Opposite moves are not cancelled against each other: both stay queued, and the save takes the
  // model through B A C D and back to A B C D.
  EXPECT_EQ(page().actionList().numberOfElements(), 2u);
  apply();
  EXPECT_EQ(modelNames(table), (Names{"A", "B", "C", "D"}));
  EXPECT_EQ(namesByPosition(), (Names{"A", "B", "C", "D"}));
}

TEST_F(ColumnCommandsTest, SaveWithoutRowsShowsTheMessageAndIsRefused) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}});
  open(table);
  deleteRow(1);
  // Position 1 again: B moved up when A went, so this empties the page.
  deleteRow(1);
  // Taken before the save, as the stores are compared by count and not by content.
  std::size_t storesBefore = HVStoreProgressIndicator::journal().size();
  expectSaveOptions();
  driver.expectBox("QDR2019I").withTitle(DesignerTexts::pageCheckTitle).withType(0);
  pressPad(*designerWindow(), ZEMGNoteBookButton5Pad::applyButton);

  EXPECT_EQ(modelNames(table), (Names{"A", "B"}));
  EXPECT_EQ(HVStoreProgressIndicator::journal().size(), storesBefore);
  EXPECT_EQ(page().actionList().numberOfElements(), 2u) << "the refused save keeps its edits";
}

TEST_F(ColumnCommandsTest, NewTableWithoutColumnsCannotBeSaved) {
  openNew();
  expectSaveOptions();
  driver.expectBox("QDR2019I").withTitle(DesignerTexts::pageCheckTitle);
  pressPad(*designerWindow(), ZEMGNoteBookButton5Pad::applyButton);
  EXPECT_TRUE(HVStoreProgressIndicator::journal().empty());
}

TEST_F(ColumnCommandsTest, ResetDropsTheQueuedEditsAndShowsTheModelAgain) {
  ZEMTable table = fourColumns();
  open(table);
  // Without A the rows are B C D, so position 2 is C and Down gives B D C. Reset has to drop a
  // deletion and a move together.
  deleteRow(1);
  selectRow(2);
  press(QdrumtpcPnl::QDRUMTPC_PUSH_DOWN);
  pressPad(*designerWindow(), ZEMGNoteBookButton5Pad::resetButton);

  EXPECT_EQ(shownNames(), (Names{"A", "B", "C", "D"}));
  EXPECT_EQ(page().actionList().numberOfElements(), 0u);
  EXPECT_EQ(namesByPosition(), (Names{"A", "B", "C", "D"}));
  // Saving after the reset shows that no dropped edit still reaches the model.
  apply();
  EXPECT_EQ(modelNames(table), (Names{"A", "B", "C", "D"}));
}

TEST_F(ColumnCommandsTest, EnterOnARowOpensItInTheColumnDesigner) {
  open(fourColumns());
  GvString title;
  // Registered before the row is entered, because the handler runs while the column designer is
  // open. It has to close that window itself, here with Cancel; the row counts as in use until
  // then.
  driver.onModal(QdrumcnwWin::frameResource, [&](GvFrameWindow& designer) {
    title = designer.text();
    EXPECT_TRUE(container().isInUse(&row(3)));
    driver.press(UserDriver::find(designer, ZEMGNoteBookButton5Pad::cancelButton));
  });
  driver.enterRow(container(), 3);
  EXPECT_EQ(title, "C - Vantrel/Tolvar Designer");
  EXPECT_FALSE(container().isInUse(&row(3)));
}

// A failure half-way through the pages' save: the person hears it, and neither the model nor the
// next store keeps half of the save.
TEST_F(ColumnCommandsTest, ModelFailureHalfWayThroughTheSaveGivesTheTableBackAsItWas) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}, {"C"}});
  open(table);
  selectRow(2);
  press(QdrumtpcPnl::QDRUMTPC_PUSH_UP);
  // After Up the rows are B A C, so position 3 is still C. Its edit is queued behind the move,
  // which is therefore already performed when writing C fails.
  QdrumtccObject& c = row(3);
  c.set_Comment("edited");
  returnRow(c);
  // The column goes from the model behind the page's back: writing the row into it fails.
  SampleRepository::column(table, "C").deleteFromModel();
  expectSaveOptions();
  driver.expectBox("QDR0031E").withTitle(TableDesignerTexts::repositoryTitle);
  std::size_t stores = HVStoreProgressIndicator::journal().size();
  pressPad(*designerWindow(), ZEMGNoteBookButton5Pad::applyButton);

  // C stays away, since the test deleted it outside the save; what is taken back is the move, from
  // B A to A B.
  EXPECT_EQ(modelNames(table), (Names{"A", "B"})) << "the move that was performed is undone";
  EXPECT_EQ(shownNames(), (Names{"A", "B"})) << "the page shows the model again";
  EXPECT_EQ(page().actionList().numberOfElements(), 0u);
  EXPECT_EQ(HVStoreProgressIndicator::journal().size(), stores) << "nothing is stored";
}
