// The data-load page: one row per partition with its expected data load, kept in step with the
// partitions page, edited in the data-load window and written into the partitions on save.

#include <gtest/gtest.h>

#include "PartitionPagesFixture.h"
#include "qdrum/detail_windows/QdrumtxdPnl.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/storage_pages/resources/StoragePagesTexts.h"

namespace {
class DataLoadPageTest : public PartitionPagesFixture {
 protected:
  qdr::PartitionCnr& rows() const { return dataLoadPage().container(); }
  void sendToNotebook(unsigned long id, GvParam p1, GvParam p2) {
    designer().notebookWindow()->sendEvent(id, p1, p2);
  }
};
}  // namespace

TEST_F(DataLoadPageTest, RowsShowEachPartitionsDataLoadByItsCodes) {
  ZEMTable table = orders(6);
  // 0, 1 and 2 have texts of their own; 3, 254 and 255 do not. In the periods the lower-case 'd'
  // does not count as 'D', so it and 0 read as not specified.
  const int confidences[] = {0, 1, 2, 3, 254, 255};
  const char periods[] = {'D', 'W', 'M', 'Q', 'd', 0};
  for (int i = 0; i < 6; ++i) {
    ZEMTablePartition partition = partitionOf(table, i + 1);
    ZEMDataLoad4Table& load = *partition.get_DataLoad();
    load.set_ConfidenceFactor(static_cast<ZEMTableEnum::ConfidenceFactor>(confidences[i]));
    load.set_GrowthPeriod(static_cast<ZEMTableEnum::Period>(periods[i]));
    // The delete periods run backwards so that a mix-up of the two period columns would show: row
    // 5 has growth period 'd' and delete period 'W'.
    load.set_DeletePeriod(static_cast<ZEMTableEnum::Period>(periods[5 - i]));
  }
  ZEMTablePartition firstPartition = partitionOf(table, 1);
  ZEMDataLoad4Table& first = *firstPartition.get_DataLoad();
  first.set_MaintenancePeriod(10);
  first.set_SecurityOption(-3);
  first.set_InitialNoOfRows(-5);
  first.set_GrowthRate(100);
  first.set_DeleteRate(-1);
  ZEMTablePartition secondPartition = partitionOf(table, 2);
  ZEMDataLoad4Table& second = *secondPartition.get_DataLoad();
  second.set_MaintenancePeriod(-4);
  open(table);
  turnTo(TableDesignerTexts::dataLoadTab);

  EXPECT_EQ(headings(rows()), (std::vector<GvString>{"Partition", "Confidence", "Maintenance period",
                                                     "Security", "Initial rows", "Growth rate",
                                                     "Growth period", "Delete rate", "Delete period"}));
  // Negative figures read as 0; a security option other than 0 is on.
  EXPECT_EQ(shownRow(rows(), 1),
            (std::vector<GvString>{"1", "Low", "10", "Yes", "0", "100", "Day", "0", "Not specified"}));
  EXPECT_EQ(shownRow(rows(), 2)[2], "0");
  const char* confidenceTexts[] = {"Low",           "Medium",        "High",
                                   "Not specified", "Not specified", "Not specified"};
  const char* periodTexts[] = {"Day", "Week", "Month", "Quarter", "Not specified", "Not specified"};
  for (int i = 0; i < 6; ++i) {
    std::vector<GvString> shown = shownRow(rows(), i + 1);
    EXPECT_EQ(shown[1], confidenceTexts[i]) << i;
    EXPECT_EQ(shown[6], periodTexts[i]) << i;
    EXPECT_EQ(shown[8], periodTexts[5 - i]) << i;
  }

  // The save writes what the rows hold: the figures as read, the security option unchanged.
  saveWithOk();
  EXPECT_EQ(first.get_InitialNoOfRows(), 0);
  EXPECT_EQ(first.get_DeleteRate(), 0);
  // The row shows Yes but keeps the code itself, so -3 is written back and not turned into 1. The
  // 'd' below survives in the same way although its text is Not specified.
  EXPECT_EQ(first.get_SecurityOption(), -3);
  EXPECT_EQ(second.get_MaintenancePeriod(), 0);
  EXPECT_EQ(ZEMTablePartition(partitionOf(table, 5)).get_DataLoad()->get_GrowthPeriod(), 'd');
}

TEST_F(DataLoadPageTest, RowsFollowTheNumberOfPartitions) {
  open(orders(2));
  turnTo(TableDesignerTexts::partitionsTab);
  unsigned long refreshes = rows().refreshCount();
  acceptPartitions(2);
  EXPECT_EQ(rows().refreshCount(), refreshes);  // the same number changes nothing

  acceptPartitions(3);
  ASSERT_EQ(rows().rowCount(), 3);
  // partitionRow() counts from 0 and shownRow() from 1, so this is the row of partition 2, which
  // keeps its record.
  EXPECT_TRUE(rows().partitionRow(1)->hasRecord());
  // A row that the new number adds is filled with defaults, unlike the blank one that a changed
  // range adds in a later test.
  EXPECT_EQ(shownRow(rows(), 3), (std::vector<GvString>{"3", "Not specified", "0", "No", "0", "0",
                                                        "Not specified", "0", "Not specified"}));
  // Sent as an event, the number replaces the rows: 0 empties the container, and 3 brings back
  // records for the two partitions the table has, leaving the third row without one.
  sendToNotebook(ZEMGEventId::zemgSetPartition, 0, 0);
  EXPECT_EQ(rows().rowCount(), 0);
  sendToNotebook(ZEMGEventId::zemgSetPartition, 3, 0);
  ASSERT_EQ(rows().rowCount(), 3);
  EXPECT_TRUE(rows().partitionRow(0)->hasRecord() && rows().partitionRow(1)->hasRecord());
  EXPECT_FALSE(rows().partitionRow(2)->hasRecord());
}

TEST_F(DataLoadPageTest, RowsFromAPartitionedIndexStayForOneInit) {
  ZEMTable table = orders(1);
  open(table);
  // The second parameter is 42 here and 0 in the test above. Rows set this way must outlive the
  // reset: the table has one partition, yet four rows stay until the next init cuts them back to
  // one.
  sendToNotebook(ZEMGEventId::zemgSetPartition, 4, 42);
  pressPad(designer(), ZEMGNoteBookButton5Pad::resetButton);
  EXPECT_EQ(rows().rowCount(), 4);
  // The table's own partitions rebuild the rows at the next init.
  designer().notebookWindow()->sendEvent(ZEMGEventId::zemgInit, 0, 0);
  EXPECT_EQ(rows().rowCount(), 1);
}

TEST_F(DataLoadPageTest, ChangedRangeAddsABareRowOrTakesOneOut) {
  open(orders(2));
  // With 1 as the first parameter, the second is the number shown in the new row, here 7, and the
  // other cells stay blank.
  sendToNotebook(ZEMGEventId::zemgChangedRange, 1, 7);
  ASSERT_EQ(rows().rowCount(), 3);
  EXPECT_EQ(shownRow(rows(), 3), (std::vector<GvString>{"7", "", "", "", "", "", "", "", ""}));
  // 5 is neither an addition nor a removal, so the rows stay as they are.
  sendToNotebook(ZEMGEventId::zemgChangedRange, 5, 1);
  EXPECT_EQ(rows().rowCount(), 3);
  // -1 takes a row out, and its second parameter is a position counted from 0. Taking out position
  // 0 moves row 2 to the top.
  sendToNotebook(ZEMGEventId::zemgChangedRange, -1, 0);
  EXPECT_EQ(shownRow(rows(), 1)[0], "2");
  // The row without a partition has no record: the save passes it by.
  saveWithOk();
}

TEST_F(DataLoadPageTest, DetailsEditsTheCursoredRowAndTheSaveWritesIt) {
  ZEMTable table = orders(2);
  open(table);
  turnTo(TableDesignerTexts::dataLoadTab);
  // Without a cursored row nothing opens.
  press(QdrumtpdPnl::pageId, QdrumtpdPnl::QDRUMTPD_PUSH_DETAILS);

  driver.selectRow(rows(), 2);
  // The handler has to be in place first, because the modal window runs inside enterRow() and the
  // test regains control only once it closes.
  driver.onModal(QdrumtxdWin::frameResource, [this](GvFrameWindow& window) {
    EXPECT_EQ(UserDriver::find(window, QdrumtxdPnl::QDRUMTXD_ENTRY_NUMBER).text(), "2");
    driver.select(UserDriver::find(window, QdrumtxdPnl::QDRUMTXD_COMBO_CONFIDENCE), "Medium");
    driver.type(UserDriver::find(window, QdrumtxdPnl::QDRUMTXD_ENTRY_INITIALROWS), "25000");
    driver.select(UserDriver::find(window, QdrumtxdPnl::QDRUMTXD_COMBO_DELETEPERIOD), "Week");
    // A period beyond the range shows as the one that is kept.
    GvWindow& maintenance = UserDriver::find(window, QdrumtxdPnl::QDRUMTXD_SPIN_MAINTENANCE);
    // The limit acts on the entry at once: 99 becomes 52 in the field, and 52 is also what the row
    // and later the partition receive.
    driver.type(maintenance, "99");
    EXPECT_EQ(maintenance.text(), "52");
    driver.press(UserDriver::find(window, QdrumtxdPnl::okButton));
  });
  driver.enterRow(rows(), 2);
  EXPECT_EQ(shownRow(rows(), 2),
            (std::vector<GvString>{"2", "Medium", "52", "No", "25000", "0", "Not specified", "0", "Week"}));
  ZEMTablePartition second = partitionOf(table, 2);
  ZEMDataLoad4Table& load = *second.get_DataLoad();
  // OK in the window changes the row alone; the partition still holds its old 0 until the table is
  // saved.
  EXPECT_EQ(load.get_InitialNoOfRows(), 0);  // not before the save
  saveWithOk();
  EXPECT_EQ(load.get_ConfidenceFactor(), ZEMTableEnum::ConfidenceMedium);
  EXPECT_EQ(load.get_InitialNoOfRows(), 25000);
  EXPECT_EQ(load.get_DeletePeriod(), ZEMTableEnum::Weekly);
  EXPECT_EQ(load.get_MaintenancePeriod(), 52);
}

TEST_F(DataLoadPageTest, PartitionsMadeOnSaveTakeTheirRowsFigures) {
  ZEMTable table = orders(1);
  open(table);
  turnTo(TableDesignerTexts::partitionsTab);
  // This has to come before the data-load page is edited: the table has one partition, so row 2
  // exists only after the number is accepted. Its 300 is held by the row until the save makes
  // partition 2.
  acceptPartitions(2);
  turnTo(TableDesignerTexts::dataLoadTab);
  driver.selectRow(rows(), 2);
  driver.onModal(QdrumtxdWin::frameResource, [this](GvFrameWindow& window) {
    driver.type(UserDriver::find(window, QdrumtxdPnl::QDRUMTXD_ENTRY_GROWTHRATE), "300");
    driver.press(UserDriver::find(window, QdrumtxdPnl::okButton));
  });
  press(QdrumtpdPnl::pageId, QdrumtpdPnl::QDRUMTPD_PUSH_DETAILS);
  saveWithOk();
  ASSERT_EQ(table.get_NoOfPartitions(), 2);
  EXPECT_EQ(partitionOf(table, 2).get_DataLoad()->get_GrowthRate(), 300);
}

TEST_F(DataLoadPageTest, TheContainersOpenAloneInAFrameOfTheirOwn) {
  // Tracing must be on before the frames close, as the close handler's warning is read from the
  // trace lines.
  GvTrace::setOn(true);
  GvFrameWindow owner(4900, GvWindow::desktopWindow(), nullptr);
  const std::pair<GvCnrCtl*, GvWindow*> opened[] = {{QdrumtcdCnr::invoke(&owner, nullptr), &owner},
                                                    {QdrumtcwCnr::invoke(nullptr, nullptr), nullptr}};
  for (const auto& [container, frameOwner] : opened) {
    auto* frame = dynamic_cast<GvFrameWindow*>(container->parent());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->owner(), frameOwner);
    EXPECT_TRUE(frame->isVisible() && !frame->isModal());
    EXPECT_EQ(container->rowCount(), 0);
    EXPECT_EQ(headings(*container).size(), 9u);
    // Cleared in each round, or the second search could find the first frame's warning.
    GvTrace::clear();
    // The close handler the frame carries only warns and lets the frame close.
    EXPECT_TRUE(frame->close());
    const std::vector<std::string>& lines = GvTrace::lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) {
                             return line.find("NOT to be cleaned up") != std::string::npos;
                           }),
              lines.end());
  }
}

TEST_F(DataLoadPageTest, RowsOfOtherModulesAreMadeFromATextAndAnIconAndStartWithoutPartition) {
  QdrumtcdObject loadByHandle("ROW", GvSystemPointerHandle(7));
  QdrumtcdObject loadByIds(GvResourceId(StoragePagesTexts::partition), GvResourceId(9));
  QdrumtcwObject workByHandle("ROW", GvSystemPointerHandle(7));
  QdrumtcwObject workByIds(GvResourceId(StoragePagesTexts::partition), GvResourceId(9));
  // The list type is spelled out so that rows of two classes can be read through their shared
  // base. The icon id is 7 from the handle and 9 from the resource id.
  for (const GvRowItem* row : std::initializer_list<const GvRowItem*>{&loadByHandle, &workByHandle})
    EXPECT_EQ(std::make_pair(row->text(), row->iconId()), std::make_pair(GvString("ROW"), 7ul));
  for (const GvRowItem* row : std::initializer_list<const GvRowItem*>{&loadByIds, &workByIds})
    EXPECT_EQ(std::make_pair(row->text(), row->iconId()), std::make_pair(GvString("Partition"), 9ul));

  for (QdrumtcdObject* row : {&loadByHandle, &loadByIds}) {
    // Called without a partition, so the codes have to read as their fallback texts.
    row->setData();
    EXPECT_EQ(row->displayText(QdrumtcdObject::Text::confidence), "Not specified");
    EXPECT_EQ(row->displayText(QdrumtcdObject::Text::growthPeriod), "Not specified");
    EXPECT_STREQ(row->blankText(), " ");
  }
  for (QdrumtcwObject* row : {&workByHandle, &workByIds}) {
    row->setData();
    EXPECT_EQ(row->concurrencyText(), "Not specified");
    // Relies on the Frequency values running from 0 to frequencyCount - 1 without gaps, as each
    // index is cast to one.
    for (std::size_t i = 0; i < QdrumtcwObject::frequencyCount; ++i)
      EXPECT_EQ(row->frequencyText(static_cast<QdrumtcwObject::Frequency>(i)), "Not set") << i;
  }
}
