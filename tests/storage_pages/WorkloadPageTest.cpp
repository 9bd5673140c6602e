// The workload page: one row per partition with its expected workload, and the table's random updates.

#include <gtest/gtest.h>

#include "PartitionPagesFixture.h"
#include "qdrum/detail_windows/QdrumtxwPnl.h"

namespace {
// Both accessors look their window up on each call and keep nothing, so they are used after open()
// and asked again when a test opens a second designer.
class WorkloadPageTest : public PartitionPagesFixture {
 protected:
  qdr::PartitionCnr& rows() const { return workloadPage().container(); }
  GvWindow& randomBox() const { return control(QdrumtpwPnl::pageId, QdrumtpwPnl::QDRUMTPW_CHECK_RANDOM); }
};
}  // namespace

// Six partitions pair a concurrency code with a Select count. A code matches by exact case, so 'h'
// reads "Not specified" just like 'N' and 0, while a count of 0 is a real value and the negative
// ones read "Not set".
TEST_F(WorkloadPageTest, RowsShowConcurrencyAndFrequencies) {
  ZEMTable table = orders(6);
  const char concurrencies[] = {'H', 'L', 'M', 'N', 'h', 0};
  const short selects[] = {0, 7, -1, -5, 10, 3};
  for (int i = 0; i < 6; ++i) {
    ZEMTablePartition partition = partitionOf(table, i + 1);
    ZEMWorkLoad4Table& work = *partition.get_WorkLoad();
    work.set_Concurrency(static_cast<ZEMTableEnum::Concurrency>(concurrencies[i]));
    work.set_Select(selects[i]);
  }
  partitionOf(table, 1).get_WorkLoad()->set_AlterTable(2);
  open(table);
  turnTo(TableDesignerTexts::workloadTab);
  EXPECT_EQ(headings(rows()), (std::vector<GvString>{"Partition", "Concurrency", "Select", "Update", "Delete",
                                                     "Insert", "Unload/reload", "Reorg", "Alter table"}));
  EXPECT_EQ(shownRow(rows(), 1), (std::vector<GvString>{"1", "High", "0", "Not set", "Not set", "Not set",
                                                        "Not set", "Not set", "2"}));
  const char* concurrencyTexts[] = {"High",          "Low",           "Medium",
                                    "Not specified", "Not specified", "Not specified"};
  const char* selectTexts[] = {"0", "7", "Not set", "Not set", "10", "3"};
  for (int i = 0; i < 6; ++i) {
    // Cell 0 holds the partition number, so 1 is Concurrency and 2 is Select; i = 4 checks row 5,
    // where 'h' and 10 show as "Not specified" and "10".
    EXPECT_EQ(shownRow(rows(), i + 1)[1], concurrencyTexts[i]) << i;
    EXPECT_EQ(shownRow(rows(), i + 1)[2], selectTexts[i]) << i;
  }
  saveWithOk();
  // Saving without an edit must keep stored values the page shows alike: partition 4 holds -5,
  // shown like -1, and partition 5 holds 'h', shown like 'N'.
  EXPECT_EQ(partitionOf(table, 4).get_WorkLoad()->get_Select(), -5);
  EXPECT_EQ(partitionOf(table, 5).get_WorkLoad()->get_Concurrency(), 'h');
}

TEST_F(WorkloadPageTest, RandomUpdatesAreLoadedShownAndSaved) {
  ZEMTable table = orders(1);
  table.set_randomUpdate(1);
  open(table);
  turnTo(TableDesignerTexts::workloadTab);
  EXPECT_TRUE(UserDriver::as<YvCheckBox>(randomBox()).isSelected());
  driver.check(randomBox(), false);
  saveWithOk();
  EXPECT_EQ(table.get_randomUpdate(), 0);
}

TEST_F(WorkloadPageTest, TargetVersionsUpTo257HaveNoRandomUpdateBoxButKeepTheFlag) {
  sample.system("OLDSYS", 257);
  // Needed after a change of system: system() forgets the held collection when the name differs,
  // and the sample's next table would otherwise go into SYSADM.
  sample.collection("OLDCOLL");
  ZEMTable old = orders(1);
  old.set_randomUpdate(1);
  open(old);
  turnTo(TableDesignerTexts::workloadTab);
  EXPECT_FALSE(randomBox().isVisible());
  EXPECT_EQ(randomBox().size(), (GvSize{0, 0}));
  EXPECT_FALSE(workloadPage().cellOf(&randomBox()));
  // The flag is 1 although its box is hidden; a save that wrote the hidden box's state could clear
  // it.
  saveWithOk();
  EXPECT_EQ(old.get_randomUpdate(), 1);

  sample.system("NEWSYS", 258);
  sample.collection("NEWCOLL");
  open(orders(1));
  EXPECT_TRUE(randomBox().isVisible());
  EXPECT_FALSE(UserDriver::as<YvCheckBox>(randomBox()).isSelected());
}

TEST_F(WorkloadPageTest, DetailsEditsTheCursoredRowAndTheSaveWritesIt) {
  ZEMTable table = orders(2);
  open(table);
  turnTo(TableDesignerTexts::workloadTab);
  driver.selectRow(rows(), 1);
  // Scripted before Details is pressed, because the window is answered while that press is still
  // running; if the window never comes, teardown reports the unused script.
  driver.onModal(QdrumtxwWin::frameResource, [this](GvFrameWindow& window) {
    driver.select(UserDriver::find(window, QdrumtxwPnl::QDRUMTXW_COMBO_CONCURRENCY), "Low");
    driver.spinTo(UserDriver::find(window, QdrumtxwPnl::frequencyRows[QdrumtcwObject::reorg].spin), 4);
    driver.press(UserDriver::find(window, QdrumtxwPnl::okButton));
  });
  press(QdrumtpwPnl::pageId, QdrumtpwPnl::QDRUMTPW_PUSH_DETAILS);
  EXPECT_EQ(shownRow(rows(), 1), (std::vector<GvString>{"1", "Low", "Not set", "Not set", "Not set",
                                                        "Not set", "Not set", "4", "Not set"}));
  saveWithOk();
  ZEMTablePartition first = partitionOf(table, 1);
  ZEMWorkLoad4Table& work = *first.get_WorkLoad();
  EXPECT_EQ(work.get_Concurrency(), ZEMTableEnum::ConcurrencyLow);
  EXPECT_EQ(work.get_Reorg(), 4);
  // The untouched Select stays -1: passing through the window must not turn an unset count into 0.
  EXPECT_EQ(work.get_Select(), -1);
}

// The spin buttons show at most 10, so 15 and 12 both appear as 10. Select is spun to 4 and reset,
// so OK keeps 15; Insert is spun to 9 and left there, so 9 replaces 12.
TEST_F(WorkloadPageTest, ACountAboveTenGoesBackOnlyWhenItsLevelIsSpun) {
  ZEMTable table = orders(1);
  ZEMTablePartition first = partitionOf(table, 1);
  ZEMWorkLoad4Table& work = *first.get_WorkLoad();
  work.set_Select(15);
  work.set_Insert(12);
  open(table);
  turnTo(TableDesignerTexts::workloadTab);
  driver.selectRow(rows(), 1);
  // The window's rows follow the order of the page's count columns: 0 is Select, 3 is Insert.
  const unsigned long selectSpin = QdrumtxwPnl::frequencyRows[0].spin;
  const unsigned long insertSpin = QdrumtxwPnl::frequencyRows[3].spin;
  driver.onModal(QdrumtxwWin::frameResource, [&](GvFrameWindow& window) {
    EXPECT_EQ(textOf(window, selectSpin), "10");
    EXPECT_EQ(textOf(window, insertSpin), "10");
    // Reset undoes a spin: the count is untouched again.
    driver.spinTo(UserDriver::find(window, selectSpin), 4);
    driver.press(UserDriver::find(window, QdrumtxwPnl::resetButton));
    EXPECT_EQ(textOf(window, selectSpin), "10");
    driver.spinTo(UserDriver::find(window, insertSpin), 9);
    driver.press(UserDriver::find(window, QdrumtxwPnl::okButton));
  });
  press(QdrumtpwPnl::pageId, QdrumtpwPnl::QDRUMTPW_PUSH_DETAILS);
  EXPECT_EQ(shownRow(rows(), 1)[2], "15");
  saveWithOk();
  EXPECT_EQ(work.get_Select(), 15);
  EXPECT_EQ(work.get_Insert(), 9);
}
