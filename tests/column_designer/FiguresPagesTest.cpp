// The column designer's value-distribution, workload and statistics pages: figures left empty are held
// as -1, the workload categories follow the spin buttons, statistics are shown and never written.

#include <gtest/gtest.h>

#include "column_designer/ColumnDesignerFixture.h"
#include "qdrum/gavel/GvEditControl.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvTextSpinButton.h"
#include "qdrum/storage_pages/rows/resources/PartitionRowsTexts.h"

namespace {
// Reads the workload page's texts by frequency. The enum value is the index into both id arrays,
// so the arrays and the enum must keep the same order.
class FiguresPagesTest : public ColumnDesignerFixture {
 protected:
  GvString workloadSpin(QdrumcnwWin& designer, QdrumcpwPnl::Frequency which) {
    return text(designer, QdrumcpwPnl::pageId, QdrumcpwPnl::spinIds[which]);
  }
  GvString category(QdrumcnwWin& designer, QdrumcpwPnl::Frequency which) {
    return text(designer, QdrumcpwPnl::pageId, QdrumcpwPnl::categoryIds[which]);
  }
  static GvString resource(unsigned long id) { return GvResourceLibrary::text(id); }
};
}  // namespace

// A figure of 0 and a missing figure must stay apart: 0 is shown as "0", while a missing one is
// shown empty and held as -1. The figures typed here, 500 and 17, reach the row on OK and the
// model on apply().
TEST_F(FiguresPagesTest, DistributionFiguresLeftEmptyAreHeldAsMinusOne) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}});
  // Written before the designer opens, so that the page has a real 0 to show.
  SampleRepository::column(table, "A").set_NoOfDistinctValues(0);
  open(table);
  openRow(1, [&](QdrumcnwWin& designer) {
    turnTo(designer, 3);
    EXPECT_EQ(text(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_DISTINCT), "0");
    EXPECT_EQ(text(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_AVERAGE), "") << "none given";
    // The count takes digits only, and a number beyond its range fails the check.
    auto& distinct =
        controlAs<GvEditControl>(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_DISTINCT);
    distinct.userClear();
    // The letter makes the typing report false, yet the digits before it have been taken, which
    // leaves "12".
    EXPECT_FALSE(distinct.userType("12a"));
    EXPECT_EQ(distinct.text(), "12");
    typeIn(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_DISTINCT, "3000000000");
    driver.expectBox("QDR2289E").answer(1);
    // The failed check keeps the designer open, so the script can correct the number and press OK
    // once more.
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
    typeIn(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_DISTINCT, "500");
    typeIn(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_AVERAGE, "17");
    // Sends the page the event that disables the average length entry and its label but leaves the
    // distinct count alone. The 17 typed before stays in the disabled entry and is still saved.
    designer.notebookWindow()
        ->window(designer.notebookWindow()->distributionPageHandle())
        ->sendEvent(ZEMGEventId::zemgColDisableVarField, 0, 0);
    EXPECT_FALSE(control(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_AVERAGE).isEnabled());
    EXPECT_FALSE(control(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_TEXT_AVERAGE).isEnabled());
    EXPECT_TRUE(control(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_DISTINCT).isEnabled());
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_EQ(row(1).get_initialNumberOfDistinctValues(), 500);
  EXPECT_EQ(row(1).get_averageLength(), 17);
  openRow(2, [&](QdrumcnwWin& designer) {
    turnTo(designer, 3);
    typeIn(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_DISTINCT, "8");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  // Only the distinct count was typed, so the untouched average is saved as -1 and not as 0.
  EXPECT_EQ(row(2).get_averageLength(), -1);

  apply();
  EXPECT_EQ(SampleRepository::column(table, "A").get_NoOfDistinctValues(), 500);
  EXPECT_EQ(SampleRepository::column(table, "A").get_AverageLength(), 17);
  EXPECT_EQ(SampleRepository::column(table, "B").get_NoOfDistinctValues(), 8);
  EXPECT_EQ(SampleRepository::column(table, "B").get_AverageLength(), -1);
}

// Ties each frequency to its category: 2 gives low, 5 medium, 7 and 10 high. A frequency of -1 has
// no category, and both its spin button and its category show the "not set" text.
TEST_F(FiguresPagesTest, WorkloadFrequenciesShowTheirCategory) {
  ZEMTable table = sample.table("T", {{"A"}});
  ZEMColumn column = SampleRepository::column(table, "A");
  // Four frequencies get a value; sorting gets none and serves as the unset case in the list
  // below.
  column.set_UpdateFreq(5);
  column.set_UsedAsJoinColFreq(2);
  column.set_UsedInWhereClauseFreq(7);
  column.set_UsageWithRangePredicateFreq(10);
  open(table);
  openRow(1, [&](QdrumcnwWin& designer) {
    turnTo(designer, 4);
    struct Shown {
      QdrumcpwPnl::Frequency which;
      GvString item;
      unsigned long category;
    };
    const Shown shown[] = {
        {QdrumcpwPnl::update, "5", PartitionRowsTexts::levelMedium},
        {QdrumcpwPnl::join, "2", PartitionRowsTexts::levelLow},
        {QdrumcpwPnl::whereClause, "7", PartitionRowsTexts::levelHigh},
        {QdrumcpwPnl::rangePredicates, "10", PartitionRowsTexts::levelHigh},
        {QdrumcpwPnl::sorting, resource(PartitionRowsTexts::notSet), PartitionRowsTexts::notSet}};
    for (const Shown& s : shown) {
      // The checks share one loop, so a failure message needs this to tell which frequency it is
      // about.
      SCOPED_TRACE(s.which);
      EXPECT_EQ(workloadSpin(designer, s.which), s.item);
      EXPECT_EQ(category(designer, s.which), resource(s.category));
    }
    // Going from 2 to 7 changes the category from low to high at once, while the row keeps 2 until
    // OK.
    driver.spinTo(control(designer, QdrumcpwPnl::pageId, QdrumcpwPnl::spinIds[QdrumcpwPnl::join]), 7);
    EXPECT_EQ(category(designer, QdrumcpwPnl::join), resource(PartitionRowsTexts::levelHigh));
    EXPECT_EQ(row(1).get_JoinFreq(), 2) << "the row has it only when the designer saves";
    // A frequency of 0 is a value of its own: the category becomes low, not "not set", and the row
    // is given 0 where the untouched sorting keeps -1.
    driver.spinTo(control(designer, QdrumcpwPnl::pageId, QdrumcpwPnl::spinIds[QdrumcpwPnl::update]), 0);
    EXPECT_EQ(category(designer, QdrumcpwPnl::update), resource(PartitionRowsTexts::levelLow));
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_EQ(row(1).get_UpdateFreq(), 0);
  EXPECT_EQ(row(1).get_JoinFreq(), 7);
  EXPECT_EQ(row(1).get_SortingFreq(), -1) << "unset stays unset";

  apply();
  EXPECT_EQ(SampleRepository::column(table, "A").get_UsedAsJoinColFreq(), 7);
  EXPECT_EQ(SampleRepository::column(table, "A").get_UsageInSortingClauseFreq(), -1);
}

// Types over a statistics entry and also renames the column, so that OK has a real change to save.
// The typed "QQQ" must be dropped all the same: the row, the reopened designer and the model go on
// holding "ZZY".
TEST_F(FiguresPagesTest, StatisticsAreShownAndNeverWritten) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}});
  sample.statistics(table, "A", 1000, "AAB", "ZZY");
  open(table);
  auto statistics = [&](QdrumcnwWin& designer, unsigned long id) {
    return text(designer, QdrumcpbPnl::pageId, id);
  };
  openRow(1, [&](QdrumcnwWin& designer) {
    turnTo(designer, 5);
    EXPECT_EQ(statistics(designer, QdrumcpbPnl::QDRUMCPB_ENTRY_DISTINCT), "1000");
    EXPECT_EQ(statistics(designer, QdrumcpbPnl::QDRUMCPB_ENTRY_HIGH2KEY), "ZZY");
    EXPECT_EQ(statistics(designer, QdrumcpbPnl::QDRUMCPB_ENTRY_LOW2KEY), "AAB");
    typeIn(designer, QdrumcpbPnl::pageId, QdrumcpbPnl::QDRUMCPB_ENTRY_HIGH2KEY, "QQQ");
    turnTo(designer, 1);
    name(designer, "AA");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  GvString high;
  row(1).get_SecondHighestValue(high);
  EXPECT_EQ(high, "ZZY");
  openRow(1, [&](QdrumcnwWin& designer) {
    // Read without turning to the page first, so the entries have to be filled even while another
    // page is on top.
    EXPECT_EQ(statistics(designer, QdrumcpbPnl::QDRUMCPB_ENTRY_HIGH2KEY), "ZZY");
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
  // A column without statistics, and a column not in the model yet.
  openRow(2, [&](QdrumcnwWin& designer) {
    EXPECT_EQ(statistics(designer, QdrumcpbPnl::QDRUMCPB_ENTRY_DISTINCT), "");
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
  create([&](QdrumcnwWin& designer) {
    // A column not yet in the model shows a count of "0", whereas the existing column without
    // statistics above shows an empty entry.
    EXPECT_EQ(statistics(designer, QdrumcpbPnl::QDRUMCPB_ENTRY_DISTINCT), "0");
    EXPECT_EQ(statistics(designer, QdrumcpbPnl::QDRUMCPB_ENTRY_LOW2KEY), "");
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });

  apply();
  GvString stored;
  // Asked for under the new name, which shows that the statistics stayed with the column through
  // the rename.
  table.get_ColumnHIGH2KEY(SampleRepository::column(table, "AA"), stored);
  EXPECT_EQ(stored, "ZZY");
}

// Figures nobody entered look empty or "not set" on the pages and are saved as -1. The byte count
// differs: it shows "0" as long as no type is chosen.
TEST_F(FiguresPagesTest, ANewColumnStartsWithoutFigures) {
  ZEMTable table = sample.table("T", {{"A"}});
  open(table);
  create([&](QdrumcnwWin& designer) {
    EXPECT_EQ(general(designer, QdrumcpiPnl::QDRUMCPI_ENTRY_BYTES), "0") << "no type yet";
    EXPECT_EQ(text(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_DISTINCT), "");
    EXPECT_EQ(text(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_AVERAGE), "");
    for (unsigned long spin : QdrumcpwPnl::spinIds)
      EXPECT_EQ(text(designer, QdrumcpwPnl::pageId, spin), resource(PartitionRowsTexts::notSet)) << spin;
    name(designer, "N");
    chooseType(designer, "DATE");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  apply();
  ZEMColumn created = SampleRepository::column(table, "N");
  EXPECT_EQ(created.get_NoOfDistinctValues(), -1);
  EXPECT_EQ(created.get_UpdateFreq(), -1);
  EXPECT_EQ(created.get_Subtype(), ZEMColumnEnum::NoKind);
}
