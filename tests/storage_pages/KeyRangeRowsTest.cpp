// The key-range container's bookkeeping of range columns and value slots, seen on the partitions page,
// and the reading of a partitioned index's limit-key texts.

#include <gtest/gtest.h>

#include "PartitionPagesFixture.h"
#include "qdrum/storage_pages/QdrumicrObject.h"

namespace {
class KeyRangeRowsTest : public PartitionPagesFixture {};

// Reads the slots from 1 upward and stops at the first empty one, so a value behind an empty slot
// never shows here. That is why ",5" is checked below on a row of its own, slot by slot.
std::vector<GvString> valuesOf(const char* limitKey) {
  QdrumicrObject row(limitKey, 1);
  row.init(nullptr);
  std::vector<GvString> values;
  for (int slot = 1; slot < QdrumtcrObject::slotCount && !row.get_Value(slot).isEmpty(); ++slot)
    values.push_back(row.get_Value(slot));
  return values;
}
}  // namespace

TEST_F(KeyRangeRowsTest, AFreedSlotIsReusedButTheNewColumnComesLast) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}, {"C"}, {"D"}});
  open(table);
  turnTo(TableDesignerTexts::partitionsTab);
  // The three columns take slots 1, 2 and 3 in this order, which is what the slot numbers further
  // down rest on.
  for (const char* name : {"A", "B", "C"}) chooseRangeColumn(name);
  acceptPartitions(1);
  editLimitKey(1, {"1", "2", "3"});
  auto& twoList = partitionsPage().columnChoice();
  driver.select(twoList.selectedList(), "B");
  driver.press(UserDriver::find(twoList, ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON));
  chooseRangeColumn("D");

  EXPECT_EQ(headings(rangeContainer()), (std::vector<GvString>{"Partition", "A", "C", "D"}));
  // D took B's slot, emptied when B left.
  EXPECT_EQ(shownRow(rangeContainer(), 1), (std::vector<GvString>{"1", "1", "3", ""}));
  // The sequence runs in display order and holds slot numbers. A reads slot 1, C slot 3 and D slot
  // 2, so a row is shown as "1", "3", "" although its slots hold "1", "", "3".
  GvSequence<int>& positions = rangeContainer().rangePositions();
  EXPECT_EQ((std::vector<int>{positions.elementAtPosition(1), positions.elementAtPosition(2),
                              positions.elementAtPosition(3)}),
            (std::vector<int>{1, 3, 2}));
  // get_Info goes by slot, not by place on the screen: D is the third column shown but answers for
  // slot 2.
  EXPECT_EQ(rangeContainer().get_Info(2)->get_ColumnName(), "D");
  EXPECT_EQ(rangeContainer().get_Info(4), nullptr);

  // The limit-key window lists the columns in the order they were chosen.
  driver.selectRow(rangeContainer(), 1);
  // The script for the modal window has to be in place before the Modify button is pressed below,
  // because that press opens the window.
  driver.onModal(QdrumtxeWin::frameResource, [this](GvFrameWindow& window) {
    EXPECT_EQ(UserDriver::find(window, QdrumtxePnl::columnLabelBase + 1).text(), "A");
    EXPECT_EQ(UserDriver::find(window, QdrumtxePnl::columnLabelBase + 2).text(), "C");
    EXPECT_EQ(UserDriver::find(window, QdrumtxePnl::columnLabelBase + 3).text(), "D");
    // Value entry 3 belongs to the third column shown, so the "4" must find its way to slot 2.
    driver.type(UserDriver::find(window, QdrumtxePnl::valueEntryBase + 3), "4");
    driver.press(UserDriver::find(window, QdrumtxePnl::okButton));
  });
  press(QdrumtprPnl::pageId, QdrumtprPnl::QDRUMTPR_PUSH_MODIFY);
  EXPECT_EQ(shownRow(rangeContainer(), 1), (std::vector<GvString>{"1", "1", "3", "4"}));
  saveWithOk();
  // The saved key follows the display order; in slot order D would stand before C.
  EXPECT_EQ(limitKeyOf(table, 1), (std::vector<GvString>{"A=1", "C=3", "D=4"}));
}

TEST_F(KeyRangeRowsTest, CleaningUpKeepsTheNumberColumnAndNoRows) {
  open(orders(3));
  rangeContainer().cleanUpLists();
  EXPECT_EQ(headings(rangeContainer()), (std::vector<GvString>{"Partition"}));
  EXPECT_EQ(rangeContainer().rowCount(), 0);
  EXPECT_TRUE(rangeContainer().rangePositions().isEmpty());
}

TEST(KeyRangeLimitKeyText, ValuesAreSplitAtCommasOutsideQuotes) {
  struct Case {
    const char* text;
    std::vector<GvString> values;
  };
  // Quotes and blanks stay part of a value, and a comma at the end adds nothing that valuesOf
  // would count. In the fourth text three quote marks, two single and one double, stand before the
  // comma, and the text comes back as one value.
  const Case cases[] = {
      {"'A,B',C", {"'A,B'", "C"}},
      {"100, 200", {"100", " 200"}},
      {"100,", {"100"}},
      {"'x\"y',z", {"'x\"y',z"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(valuesOf(c.text), c.values) << c.text;

  QdrumicrObject leadingEmpty(",5", 1);
  leadingEmpty.init(nullptr);
  EXPECT_EQ(leadingEmpty.get_Value(1), "");
  EXPECT_EQ(leadingEmpty.get_Value(2), "5");

  // Values past the last slot have no place; the text is read no further.
  std::string many;
  for (int i = 1; i <= 25; ++i) many += (i > 1 ? "," : "") + std::to_string(i);
  QdrumicrObject full(many, 1);
  full.init(nullptr);
  EXPECT_EQ(full.get_Value(19), "19");
  // Slot 0 is no place for a limit value: it stays empty even when the text has more values than
  // there are slots.
  EXPECT_EQ(full.get_Value(0), "");
}
