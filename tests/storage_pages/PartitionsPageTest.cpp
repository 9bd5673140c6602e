// The partitions page: choosing the partitioning columns, the number of partitions and the limit keys,
// loading them from the table or its partitioned index, following column changes, and saving them into
// the table's partitions.

#include <gtest/gtest.h>

#include "PartitionPagesFixture.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMIndex.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/table_designer/QdrumtpcPnl.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"
#include "support/TempFile.h"

namespace {
class PartitionsPageTest : public PartitionPagesFixture {
 protected:
  // Keeps the order of the list box, since the tests compare the order of the columns as well as
  // their names.
  std::vector<GvString> listItems(const GvListBox& list) const {
    std::vector<GvString> items;
    for (long i = 0; i < list.count(); ++i) items.push_back(list.itemText(i));
    return items;
  }
  std::vector<GvString> selectedColumns() {
    return listItems(partitionsPage().columnChoice().selectedList());
  }
  std::vector<GvString> availableColumns() {
    return listItems(partitionsPage().columnChoice().availableList());
  }
  // Takes the container's state as the measure and checks that the number text, the spin field and
  // both buttons agree with it. One answer thus stands for all five, and a control that differs is
  // reported by its id.
  bool rangeControlsEnabled() {
    bool enabled = rangeContainer().isEnabled();
    for (unsigned long id : {QdrumtprPnl::QDRUMTPR_TEXT_NUMBER, QdrumtprPnl::QDRUMTPR_SPIN_NUMBER,
                             QdrumtprPnl::QDRUMTPR_PUSH_ACCEPT, QdrumtprPnl::QDRUMTPR_PUSH_MODIFY}) {
      EXPECT_EQ(control(QdrumtprPnl::pageId, id).isEnabled(), enabled) << id;
    }
    return enabled;
  }
  // Picks the events of one kind and keeps the order in which they arrived.
  std::vector<PartitionEventRecorder::Sent> sentOf(unsigned long id) const {
    std::vector<PartitionEventRecorder::Sent> found;
    for (const auto& sent : recorder.sent)
      if (sent.id == id) found.push_back(sent);
    return found;
  }
};

using Sent = PartitionEventRecorder::Sent;
}  // namespace

TEST_F(PartitionsPageTest, RangeControlsAreEnabledWhileARangeColumnIsChosen) {
  open(orders(0));
  turnTo(TableDesignerTexts::partitionsTab);
  EXPECT_FALSE(rangeControlsEnabled());
  chooseRangeColumn("REGION");
  EXPECT_TRUE(rangeControlsEnabled());
  EXPECT_EQ(selectedColumns(), (std::vector<GvString>{"REGION"}));
  EXPECT_EQ(headings(rangeContainer()), (std::vector<GvString>{"Partition", "REGION"}));

  auto& twoList = partitionsPage().columnChoice();
  driver.select(twoList.selectedList(), "REGION");
  driver.press(UserDriver::find(twoList, ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON));
  EXPECT_FALSE(rangeControlsEnabled());
  // A column taken out goes to the end of the available list, not back to its place in the table:
  // REGION now follows QUANTITY.
  EXPECT_EQ(availableColumns(), (std::vector<GvString>{"ORDERNO", "QUANTITY", "REGION"}));
  EXPECT_EQ(headings(rangeContainer()), (std::vector<GvString>{"Partition"}));
}

TEST_F(PartitionsPageTest, ATenthRangeColumnStaysAvailable) {
  std::vector<SampleColumn> columns;
  const char* names[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"};
  ZEMTable wide = sample.table("WIDE", {{names[0]},
                                        {names[1]},
                                        {names[2]},
                                        {names[3]},
                                        {names[4]},
                                        {names[5]},
                                        {names[6]},
                                        {names[7]},
                                        {names[8]},
                                        {names[9]}});
  open(wide);
  turnTo(TableDesignerTexts::partitionsTab);
  // The tenth round selects C10 and presses Add like the others, but the page already holds its
  // nine range columns and leaves C10 where it is.
  for (const char* name : names) chooseRangeColumn(name);
  EXPECT_EQ(selectedColumns().size(), 9u);
  EXPECT_EQ(availableColumns(), (std::vector<GvString>{"C10"}));
  // Nine range columns and the Partition column make ten headings.
  EXPECT_EQ(headings(rangeContainer()).size(), 10u);
}

TEST_F(PartitionsPageTest, DoubleClickOnAListMovesTheColumn) {
  open(orders(0));
  turnTo(TableDesignerTexts::partitionsTab);
  auto& twoList = partitionsPage().columnChoice();
  // A double click needs a position in the list, so the text is looked up first; in the selected
  // list QUANTITY is the only entry, at position 0.
  driver.doubleClick(twoList.availableList(), twoList.availableList().locateText("QUANTITY"));
  EXPECT_EQ(selectedColumns(), (std::vector<GvString>{"QUANTITY"}));
  driver.doubleClick(twoList.selectedList(), 0);
  EXPECT_TRUE(selectedColumns().empty());
}

TEST_F(PartitionsPageTest, AcceptAddsOrTakesOutRowsAndTellsTheOtherPagesFirst) {
  ZEMTable table = orders(3);
  open(table);
  turnTo(TableDesignerTexts::partitionsTab);
  // Growing from 3 to 64 rows keeps the limit values of the first three rows and adds the others
  // with empty values.
  acceptPartitions(64);
  ASSERT_EQ(rangeContainer().rowCount(), 64);
  EXPECT_EQ(shownRow(rangeContainer(), 3), (std::vector<GvString>{"3", "'R3'", "3000"}));
  EXPECT_EQ(shownRow(rangeContainer(), 64), (std::vector<GvString>{"64", "", ""}));
  EXPECT_EQ(dataLoadPage().container().rowCount(), 64);
  EXPECT_EQ(workloadPage().container().rowCount(), 64);
  // The rows of the partitions the table has are the data-load page's rows of those partitions.
  EXPECT_TRUE(dataLoadPage().container().partitionRow(2)->hasRecord());
  EXPECT_FALSE(dataLoadPage().container().partitionRow(3)->hasRecord());

  acceptPartitions(2);
  EXPECT_EQ(rangeContainer().rowCount(), 2);
  EXPECT_EQ(dataLoadPage().container().rowCount(), 2);
  // Each Accept sends a single event with the new number of rows, first 64 and then 2, whether
  // rows are added or taken out.
  EXPECT_EQ(
      sentOf(ZEMGEventId::zemgSetPartition),
      (std::vector<Sent>{{ZEMGEventId::zemgSetPartition, 64, 0}, {ZEMGEventId::zemgSetPartition, 2, 0}}));
  // Nothing reaches the model before the save.
  EXPECT_EQ(table.get_NoOfPartitions(), 3);

  // A typed number beyond the range shows as the number the page takes.
  GvWindow& number = control(QdrumtprPnl::pageId, QdrumtprPnl::QDRUMTPR_SPIN_NUMBER);
  // The number is brought down to 64 as soon as it is typed, so Accept never works with 99.
  driver.type(number, "99");
  EXPECT_EQ(number.text(), "64");
  press(QdrumtprPnl::pageId, QdrumtprPnl::QDRUMTPR_PUSH_ACCEPT);
  EXPECT_EQ(rangeContainer().rowCount(), 64);
}

TEST_F(PartitionsPageTest, OpenShowsTheCursoredRowsLimitKeyAndOkBringsTheValuesBack) {
  ZEMTable table = orders(2);
  open(table);
  turnTo(TableDesignerTexts::partitionsTab);
  // Without a cursored row nothing opens (no modal window is scripted).
  press(QdrumtprPnl::pageId, QdrumtprPnl::QDRUMTPR_PUSH_MODIFY);

  driver.selectRow(rangeContainer(), 2);
  driver.onModal(QdrumtxeWin::frameResource, [this](GvFrameWindow& window) {
    EXPECT_EQ(UserDriver::find(window, QdrumtxePnl::QDRUMTXE_ENTRY_NUMBER).text(), "2");
    EXPECT_EQ(UserDriver::find(window, QdrumtxePnl::columnLabelBase + 1).text(), "REGION");
    // The second entry is ORDERNO's. It is not typed over, so its 2000 has to come back unchanged
    // next to the new 'S'.
    EXPECT_EQ(UserDriver::find(window, QdrumtxePnl::valueEntryBase + 2).text(), "2000");
    driver.type(UserDriver::find(window, QdrumtxePnl::valueEntryBase + 1), "'S'");
    driver.press(UserDriver::find(window, QdrumtxePnl::okButton));
  });
  // Enter on the container opens the window, as the Open button does.
  driver.enterRow(rangeContainer(), 2);
  EXPECT_EQ(shownRow(rangeContainer(), 2), (std::vector<GvString>{"2", "'S'", "2000"}));

  // Cancel drops what was typed: row 1 keeps 'R1'.
  editLimitKey(1, {"'X'"}, QdrumtxePnl::cancelButton);
  EXPECT_EQ(shownRow(rangeContainer(), 1), (std::vector<GvString>{"1", "'R1'", "1000"}));
  // OK in the limit-key window changes the row on the page, while the model still holds 'R2' until
  // the table itself is saved.
  EXPECT_EQ(limitKeyOf(table, 2), (std::vector<GvString>{"REGION='R2'", "ORDERNO=2000"}));
}

// ---- loading ----

TEST_F(PartitionsPageTest, LoadsTheRangeColumnsOfTheFirstPartitionAndARowPerPartition) {
  open(orders(3));
  turnTo(TableDesignerTexts::partitionsTab);
  // The order comes from the key ranges, REGION before ORDERNO, although the table has ORDERNO
  // first.
  EXPECT_EQ(selectedColumns(), (std::vector<GvString>{"REGION", "ORDERNO"}));
  EXPECT_EQ(availableColumns(), (std::vector<GvString>{"QUANTITY"}));
  EXPECT_EQ(headings(rangeContainer()), (std::vector<GvString>{"Partition", "REGION", "ORDERNO"}));
  ASSERT_EQ(rangeContainer().rowCount(), 3);
  EXPECT_EQ(shownRow(rangeContainer(), 1), (std::vector<GvString>{"1", "'R1'", "1000"}));
  EXPECT_EQ(shownRow(rangeContainer(), 3), (std::vector<GvString>{"3", "'R3'", "3000"}));
  EXPECT_EQ(control(QdrumtprPnl::pageId, QdrumtprPnl::QDRUMTPR_SPIN_NUMBER).text(), "3");
  EXPECT_TRUE(rangeControlsEnabled());

  // Loading from the table's own partitions tells the other pages nothing.
  pressPad(designer(), ZEMGNoteBookButton5Pad::resetButton);
  EXPECT_TRUE(recorder.sent.empty());
  EXPECT_EQ(rangeContainer().rowCount(), 3);
}

TEST_F(PartitionsPageTest, WithoutKeyRangesThePartitionedIndexGivesColumnsAndRows) {
  // The partitions exist but have no key ranges, which is what sends the page to the indexes for
  // its columns and rows.
  ZEMTable table = orders(2, false);
  // This index comes first but is given no number of partitions, so the page must pass it over and
  // go on to ORDIX2.
  sample.index(table, "ORDIX1", {"QUANTITY"});
  ZEMIndex partitioned = sample.index(table, "ORDIX2", {"REGION", "ORDERNO"});
  partitioned.set_NUMPARTS(4);
  const char* keys[] = {"'A',100", "'G',200", "'P',300", "'Z',999"};
  // Limit keys are numbered from 1 and the array from 0. Each text is split at its comma:
  // "'G',200" becomes 'G' under REGION and 200 under ORDERNO in row 2.
  for (int i = 1; i <= 4; ++i) partitioned.set_Values(i, keys[i - 1]);
  sample.repository().store(table.getCacheObject());

  open(table);
  turnTo(TableDesignerTexts::partitionsTab);
  EXPECT_EQ(selectedColumns(), (std::vector<GvString>{"REGION", "ORDERNO"}));
  ASSERT_EQ(rangeContainer().rowCount(), 4);
  EXPECT_EQ(shownRow(rangeContainer(), 2), (std::vector<GvString>{"2", "'G'", "200"}));
  EXPECT_EQ(shownRow(rangeContainer(), 4), (std::vector<GvString>{"4", "'Z'", "999"}));
  // The data-load page keeps the four rows the partitions page announced through its init.
  EXPECT_EQ(dataLoadPage().container().rowCount(), 4);
  pressPad(designer(), ZEMGNoteBookButton5Pad::resetButton);
  // The table has two partitions but the index four, so this loading has to tell the other pages
  // the number, unlike loading from the table's own key ranges.
  EXPECT_EQ(recorder.sent, (std::vector<Sent>{{ZEMGEventId::zemgSetPartition, 4, 42}}));
  EXPECT_EQ(dataLoadPage().container().rowCount(), 4);

  // Saved, the index's limit keys become the partitions' key ranges, with partitions for rows 3 and 4.
  saveWithOk();
  // The table started with two partitions; the save adds the two that the index's rows call for.
  ASSERT_EQ(table.get_NoOfPartitions(), 4);
  EXPECT_EQ(limitKeyOf(table, 1), (std::vector<GvString>{"REGION='A'", "ORDERNO=100"}));
  EXPECT_EQ(limitKeyOf(table, 4), (std::vector<GvString>{"REGION='Z'", "ORDERNO=999"}));
}

TEST_F(PartitionsPageTest, WithoutKeyRangesOrPartitionedIndexTheRowsHaveNoValues) {
  // An index of one partition is not partitioned.
  ZEMTable table = orders(2, false);
  ZEMIndex single = sample.index(table, "ORDIX1", {"REGION"});
  single.set_NUMPARTS(1);
  // The limit value is there to show that it is not used: neither REGION nor 'Z' may appear on the
  // page.
  single.set_Values(1, "'Z'");
  sample.repository().store(table.getCacheObject());
  open(table);
  turnTo(TableDesignerTexts::partitionsTab);
  EXPECT_TRUE(selectedColumns().empty());
  EXPECT_EQ(headings(rangeContainer()), (std::vector<GvString>{"Partition"}));
  // The two rows come from the table's own partitions, which are shown even though they have no
  // limit values.
  EXPECT_EQ(rangeContainer().rowCount(), 2);
  EXPECT_FALSE(rangeControlsEnabled());
}

TEST_F(PartitionsPageTest, ANewTableHasOneRowWithoutPartition) {
  openNew();
  turnTo(TableDesignerTexts::partitionsTab);
  // The page starts with one row although the new table has no partition yet, and announces that
  // number to the other pages when it is loaded.
  EXPECT_EQ(rangeContainer().rowCount(), 1);
  EXPECT_EQ(shownRow(rangeContainer(), 1), (std::vector<GvString>{"1"}));
  EXPECT_TRUE(availableColumns().empty());
  pressPad(designer(), ZEMGNoteBookButton5Pad::resetButton);
  EXPECT_EQ(recorder.sent, (std::vector<Sent>{{ZEMGEventId::zemgSetPartition, 1, 0}}));
  EXPECT_EQ(dataLoadPage().container().rowCount(), 1);
}

// ---- column changes ----

TEST_F(PartitionsPageTest, ADeletedRangeColumnLeavesTheContainerAndItsSlotEmpties) {
  open(orders(2));
  turnTo(TableDesignerTexts::columnsTab);  // the columns page
  auto& columns = UserDriver::findAs<QdrumtpcPnl>(designer(), QdrumtpcPnl::pageId);
  driver.selectRow(columns.columnsContainer(), 2);  // REGION
  // The answer has to be ready before Delete is pressed, since the box comes up during that press.
  driver.expectBox("QDR2015I").answer(5);
  press(QdrumtpcPnl::pageId, QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);
  turnTo(TableDesignerTexts::partitionsTab);
  EXPECT_EQ(selectedColumns(), (std::vector<GvString>{"ORDERNO"}));
  EXPECT_EQ(headings(rangeContainer()), (std::vector<GvString>{"Partition", "ORDERNO"}));
  // A column chosen later takes the freed slot, empty in every row.
  chooseRangeColumn("QUANTITY");
  // REGION's slot held 'R1' in this row. Had it not been emptied, the old value would now show
  // under QUANTITY.
  EXPECT_EQ(shownRow(rangeContainer(), 1), (std::vector<GvString>{"1", "1000", ""}));
}

TEST_F(PartitionsPageTest, ARenamedRangeColumnKeepsItsValues) {
  open(orders(1));
  // The event carries the addresses of these two strings, so they must live until it has been
  // handled.
  GvString oldName = "REGION", newName = "AREA";
  designer().notebookWindow()->sendEvent(ZEMGEventId::zemgColumnNameChanged, gvParam(&oldName),
                                         gvParam(&newName));
  EXPECT_EQ(headings(rangeContainer()), (std::vector<GvString>{"Partition", "AREA", "ORDERNO"}));
  EXPECT_EQ(selectedColumns(), (std::vector<GvString>{"AREA", "ORDERNO"}));
  // The new name replaces the heading in place: the column keeps its position, and the value 'R1'
  // entered under the old name stays with it.
  EXPECT_EQ(shownRow(rangeContainer(), 1), (std::vector<GvString>{"1", "'R1'", "1000"}));
}

// ---- saving ----

TEST_F(PartitionsPageTest, SaveMakesTheMissingPartitionsAndAnnouncesThemInRowOrder) {
  TempFile file;
  {
    SampleRepository stored(file.path());
    ZEMTable table = orders(stored, 3, true);
    open(table);
    turnTo(TableDesignerTexts::partitionsTab);
    acceptPartitions(5);
    editLimitKey(4, {"'R4'", "4000"});
    editLimitKey(5, {"'R5'", "5000"});
    // Accept has already sent its own event. It is cleared away so that the comparison below sees
    // nothing but what the save sends.
    recorder.sent.clear();
    saveWithOk();
    // The first number is the row counted from 0, the second the partition's number at the moment
    // of sending. Row 4 thus gives 3 and 4, and row 5 gives 4 and 5; the three partitions already
    // there are not announced.
    EXPECT_EQ(recorder.sent, (std::vector<Sent>{{ZEMGEventId::zemgAddPartition, 3, 4},
                                                {ZEMGEventId::zemgAddPartition, 4, 5}}));
  }
  // The checks read a repository opened anew from the file, so they prove that the new partitions
  // and their key ranges were written.
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  ZEMTable stored(
      static_cast<YvRTRDTable*>(YvRepository::current().objectsOfClass("HalvernTRDTable").front()), 1);
  ASSERT_EQ(stored.get_NoOfPartitions(), 5);
  EXPECT_EQ(partitionOf(stored, 5).get_PartitionNumber(), 5);
  // A partition that was there before and was not edited has to come through the save with its
  // limit key unchanged.
  EXPECT_EQ(limitKeyOf(stored, 2), (std::vector<GvString>{"REGION='R2'", "ORDERNO=2000"}));
  EXPECT_EQ(limitKeyOf(stored, 5), (std::vector<GvString>{"REGION='R5'", "ORDERNO=5000"}));
}

TEST_F(PartitionsPageTest, SaveTakesTheSurplusPartitionsFromTheEnd) {
  ZEMTable table = orders(5);
  // These are taken before the save so that the test can tell afterwards which of the partitions
  // stayed. Comparing the count alone would not show whether the last ones or the first ones were
  // removed.
  ZEMTablePartition first = partitionOf(table, 1), second = partitionOf(table, 2),
                    fifth = partitionOf(table, 5);
  open(table);
  turnTo(TableDesignerTexts::partitionsTab);
  acceptPartitions(2);
  saveWithOk();
  ZEMPDOList<ZEMTablePartition> left = table.get_Partitions();
  ASSERT_EQ(left.noOfElements(), 2u);
  EXPECT_EQ(*left.atIndex(1), first);
  EXPECT_EQ(*left.atIndex(2), second);
  // The object taken earlier still refers to the fifth partition, and it turns null once the save
  // has deleted that partition.
  EXPECT_TRUE(fifth.isNull());
}

TEST_F(PartitionsPageTest, SaveWritesEditedLimitValuesAndRebuildsChangedRangeColumns) {
  ZEMTable table = orders(2);
  open(table);
  turnTo(TableDesignerTexts::partitionsTab);
  // With the range columns unchanged, this first save has to bring the new values into the key
  // ranges of partition 1.
  editLimitKey(1, {"'NORTH'", "1500"});
  expectSaveOptions();
  // Apply keeps the designer open, so the second half works on a page whose table has been saved
  // once already.
  pressPad(designer(), ZEMGNoteBookButton5Pad::applyButton);
  driver.runUntilIdle();
  EXPECT_EQ(limitKeyOf(table, 1), (std::vector<GvString>{"REGION='NORTH'", "ORDERNO=1500"}));

  // REGION out, QUANTITY in: the key ranges follow the range columns, values with them.
  auto& twoList = partitionsPage().columnChoice();
  driver.select(twoList.selectedList(), "REGION");
  driver.press(UserDriver::find(twoList, ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON));
  chooseRangeColumn("QUANTITY");
  // After the change ORDERNO is the first column and QUANTITY the second, so 2500 and 77 go to
  // them in that order. Row 1 is left alone on purpose.
  editLimitKey(2, {"2500", "77"});
  saveWithOk();
  // A range column without a value still gets its key range, with an empty limit. The 1500 saved
  // before moves along with ORDERNO, now first in the key.
  EXPECT_EQ(limitKeyOf(table, 1), (std::vector<GvString>{"ORDERNO=1500", "QUANTITY="}));
  EXPECT_EQ(limitKeyOf(table, 2), (std::vector<GvString>{"ORDERNO=2500", "QUANTITY=77"}));
}

TEST_F(PartitionsPageTest, WithoutRangeColumnsTheSaveDeletesTheStoredKeyRanges) {
  ZEMTable table = orders(2);
  open(table);
  turnTo(TableDesignerTexts::partitionsTab);
  auto& twoList = partitionsPage().columnChoice();
  // Both columns have to go: the stored key ranges are deleted when no range column is left on the
  // page.
  for (const char* name : {"REGION", "ORDERNO"}) {
    driver.select(twoList.selectedList(), name);
    driver.press(UserDriver::find(twoList, ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON));
  }
  saveWithOk();
  EXPECT_TRUE(limitKeyOf(table, 1).empty());
  EXPECT_TRUE(limitKeyOf(table, 2).empty());
  // Deleting a key range must not take its column with it, so REGION is looked up in the table
  // once more.
  EXPECT_EQ(SampleRepository::column(table, "REGION").get_SQLIdentifier(), "REGION");
}
