// The statistics page: the catalog statistics held with the table, shown as they are, and their
// extraction from a live database alias chosen by the alias search.

#include <gtest/gtest.h>

#include <algorithm>

#include "qdrum/gavel/GvFrameWindow.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/model/ZEMTableStatistics.h"
#include "qdrum/services/YvAliasSearchPresentor.h"
#include "qdrum/services/YvVantrelTolvarServices.h"
#include "qdrum/storage_pages/QdrumtpbPnl.h"
#include "qdrum/storage_pages/resources/TablePropertiesTexts.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "storage_pages/TablePropertiesFixture.h"

namespace {
using P = QdrumtpbPnl;
using Services = YvVantrelTolvarServices;

// Checks that the statistics page shows the figures held with a table and that Extract replaces
// them with those found through a database alias. This helper makes one set of figures, which
// employeeWith stores with a table and Services::catalogueTable puts behind an alias. shown reads
// the fields back in the order of the page, which differs from the parameter order here, so
// expected texts must follow shown. An extraction needs its steps in order: catalogue the alias,
// choose it with chooseAlias, then call extract.
ZEMTableStatistics statistics(char status, int cardinality, int pages, short pctPages, short pctRowComp,
                              short recLength, const GvString& runstats) {
  ZEMTableStatistics made;
  made.set_Status(status);
  made.set_Cardinality(cardinality);
  made.set_NPages(pages);
  made.set_PCTPages(pctPages);
  made.set_PCTROWCOMP(pctRowComp);
  made.set_RecLength(recLength);
  made.set_RUNSTATSDate(runstats);
  return made;
}

class StatisticsPageTest : public TablePropertiesTest {
 protected:
  // The table is stored a second time once the figures are set, so that the repository has them
  // too. The name can be passed because the status test needs a separate table for each case.
  ZEMTable employeeWith(const ZEMTableStatistics& held, const GvString& name = "EMPLOYEE") {
    ZEMTable employee = sample.table(name, {{"ID"}});
    employee.set_TableStatistics(held);
    sample.repository().store(employee.getCacheObject());
    return employee;
  }
  GvWindow& pageOf(QdrumtnwWin& designer) {
    return turnTo(designer, TableDesignerTexts::statisticsTab, P::pageId);
  }
  // Status, record length, cardinality, pages in use, compressed rows, pages, time, date.
  static std::vector<GvString> shown(GvWindow& page) {
    std::vector<GvString> texts;
    for (unsigned long id :
         {P::QDRUMTPB_ENTRY_STATUS, P::QDRUMTPB_ENTRY_RECLENGTH, P::QDRUMTPB_ENTRY_CARDINALITY,
          P::QDRUMTPB_ENTRY_PCTPAGES, P::QDRUMTPB_ENTRY_PCTROWCOMP, P::QDRUMTPB_ENTRY_NPAGES,
          P::QDRUMTPB_ENTRY_TIME, P::QDRUMTPB_ENTRY_DATE})
      texts.push_back(textOf(page, id));
    return texts;
  }
  static bool enabled(GvWindow& page, unsigned long id) { return UserDriver::find(page, id).isEnabled(); }
  // The person searches for an alias and chooses it.
  void chooseAlias(GvWindow& page, const GvString& alias) {
    driver.press(UserDriver::find(page, P::QDRUMTPB_PUSH_SEARCH));
    GvWindow* window = nullptr;
    // The alias search window is a child of the desktop, not of the page. An earlier search may
    // have left a window with the same id, hence the test for isValid.
    for (GvWindow* open : GvWindow::desktopWindow()->children())
      if (open->id() == YvAliasSearchWindow::windowId && open->isValid()) window = open;
    // A failed ASSERT leaves only this helper. The calling test runs on with no alias chosen, so
    // its later failures may be mere consequences of this one.
    ASSERT_NE(window, nullptr);
    driver.select(UserDriver::find(*window, YvAliasSearchWindow::aliasList), alias);
    driver.press(UserDriver::find(*window, YvAliasSearchWindow::chooseButton));
  }
  void extract(GvWindow& page) { driver.press(UserDriver::find(page, P::QDRUMTPB_PUSH_EXTRACT)); }
};

using Texts = std::vector<GvString>;

TEST_F(StatisticsPageTest, ShowsTheStatisticsHeldWithTheTable) {
  QdrumtnwWin& designer =
      openTable(employeeWith(statistics('I', 1200, 40, 87, 13, 64, "2026-12-27-10.30.15.123456")));
  GvWindow& page = pageOf(designer);
  // One RUNSTATS timestamp feeds the last two fields: "2026-12-27-10.30.15.123456" is shown as
  // time "10.30.15" and date "2026-12-27", and the fraction is dropped.
  EXPECT_EQ(shown(page),
            (Texts{"No primary key index", "64", "1200", "87", "13", "40", "10.30.15", "2026-12-27"}));
  EXPECT_TRUE(enabled(page, P::QDRUMTPB_PUSH_SEARCH));
  // Extract stays disabled as long as no alias is chosen, although the table can already be
  // searched for.
  EXPECT_FALSE(enabled(page, P::QDRUMTPB_PUSH_EXTRACT));
  // userType answers false when the field refuses the key, and the text below it must still be
  // 1200.
  EXPECT_FALSE(control<YvEntryField>(page, P::QDRUMTPB_ENTRY_CARDINALITY).userType("9"));
  EXPECT_EQ(textOf(page, P::QDRUMTPB_ENTRY_CARDINALITY), "1200");
}

TEST_F(StatisticsPageTest, StatusCodesNegativeValuesAndShortTimestamps) {
  struct Case {
    char status;
    const char* text;
  };
  // Code 0 and a blank are different states with different texts. A code the page does not know,
  // here 'A', is shown as a single blank and not as an empty text.
  for (Case c : {Case{0, "Undefined"}, Case{' ', "No primary key"}, Case{'I', "No primary key index"},
                 Case{'X', "Has primary key index"}, Case{'A', " "}}) {
    // The number of the code makes the table name unique and readable even for unprintable codes:
    // 0 gives T0 and a blank gives T32.
    GvString name = "T" + GvString::number(c.status);
    QdrumtnwWin& designer =
        openTable(employeeWith(statistics(c.status, -1, -2, -3, -4, -5, "2026-12-27"), name));
    GvWindow& page = pageOf(designer);
    // Each negative figure is shown as 0. The timestamp ends after the date, so the time field
    // holds eight blanks, the width of "10.30.15", and is not empty.
    EXPECT_EQ(shown(page), (Texts{c.text, "0", "0", "0", "0", "0", "        ", "2026-12-27"}))
        << int(c.status);
    pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  }
}

TEST_F(StatisticsPageTest, NewTableShowsNothingAndOffersNoSearch) {
  QdrumtnwWin& designer = openNewTable();
  GvWindow& page = pageOf(designer);
  // Without a stored table the status and the time are empty texts. That differs from held
  // statistics with code 0, which read "Undefined", and from a short timestamp, which gives eight
  // blanks.
  EXPECT_EQ(shown(page), (Texts{"", "0", "0", "0", "0", "0", "", ""}));
  EXPECT_FALSE(enabled(page, P::QDRUMTPB_PUSH_SEARCH));
  EXPECT_FALSE(enabled(page, P::QDRUMTPB_PUSH_EXTRACT));
}

TEST_F(StatisticsPageTest, AChosenAliasEnablesExtractUntilTheNextLoad) {
  Services::catalogue("DSNPROD", Services::Answer::accepts);
  Services::catalogue("DSNTEST", Services::Answer::accepts);
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  GvWindow& page = pageOf(designer);
  chooseAlias(page, "DSNTEST");
  EXPECT_EQ(textOf(page, P::QDRUMTPB_ENTRY_ALIAS), "DSNTEST");
  EXPECT_TRUE(enabled(page, P::QDRUMTPB_PUSH_EXTRACT));
  // Reset loads the page again, and the load forgets the alias; Extract must go disabled with it.
  pressPad(designer, ZEMGNoteBookButton5Pad::resetButton);
  EXPECT_EQ(textOf(page, P::QDRUMTPB_ENTRY_ALIAS), "");
  EXPECT_FALSE(enabled(page, P::QDRUMTPB_PUSH_EXTRACT));
}

TEST_F(StatisticsPageTest, ExtractReadsTheStatisticsIntoTheTableAndShowsThem) {
  Services::catalogue("DSNPROD", Services::Answer::accepts);
  Services::catalogueTable("DSNPROD", "SYSADM.EMPLOYEE",
                           statistics('X', 5000, 120, 95, 20, 80, "2026-12-28-08.00.00.000000"));
  // Every figure held differs from the one behind the alias, so a field the extraction missed
  // would show its old value.
  ZEMTable employee = employeeWith(statistics(' ', 10, 1, 1, 1, 10, ""));
  QdrumtnwWin& designer = openTable(employee);
  GvWindow& page = pageOf(designer);
  chooseAlias(page, "DSNPROD");
  // Starts as the arrow so that the check for the wait pointer also fails if the callback is never
  // run.
  unsigned long pointerMeanwhile = GvFrameWindow::arrowPointer;
  // The callback has to be set before Extract is pressed, since the pointer is the wait pointer
  // only while the extraction runs and is the arrow again afterwards.
  Services::duringNextConnect([&] { pointerMeanwhile = designer.mousePointer(); });
  extract(page);

  EXPECT_EQ(shown(page),
            (Texts{"Has primary key index", "80", "5000", "95", "20", "120", "08.00.00", "2026-12-28"}));
  ZEMTableStatistics held;
  // No OK has been pressed: the extraction itself writes the figures into the table.
  ASSERT_TRUE(employee.get_TableStatistics(held));
  EXPECT_EQ(held.get_Cardinality(), 5000);
  // The entry is cleared after an extraction, yet Extract stays enabled because the page still
  // keeps the alias. After Reset both are gone.
  EXPECT_EQ(textOf(page, P::QDRUMTPB_ENTRY_ALIAS), "");
  EXPECT_TRUE(enabled(page, P::QDRUMTPB_PUSH_EXTRACT));
  EXPECT_TRUE(enabled(page, P::QDRUMTPB_PUSH_SEARCH));
  EXPECT_EQ(pointerMeanwhile, GvFrameWindow::waitPointer);
  EXPECT_EQ(designer.mousePointer(), GvFrameWindow::arrowPointer);
  // The alias stays: a second Extract connects to it again.
  extract(page);
  ASSERT_EQ(Services::connections().size(), 2u);
  for (const auto& connection : Services::connections()) {
    EXPECT_EQ(connection.alias, "DSNPROD");
    EXPECT_EQ(connection.flag, 1);
    // Each extraction opens its own connection and ends it, so two presses leave two finished
    // entries and no open one.
    EXPECT_TRUE(connection.connected && connection.ended);
  }
}

TEST_F(StatisticsPageTest, FailedConnectionsAndExtractionsAreToldAndChangeNothing) {
  Services::catalogue("REFUSES", Services::Answer::refuses);
  Services::catalogue("FAILS", Services::Answer::fails);
  // NOTABLE accepts the connection but has no table catalogued, so the failure comes one step
  // later than with the other two and has its own message.
  Services::catalogue("NOTABLE", Services::Answer::accepts);
  QdrumtnwWin& designer = openTable(employeeWith(statistics('X', 10, 1, 2, 3, 4, "")));
  GvWindow& page = pageOf(designer);
  Texts before = shown(page);
  struct Case {
    const char* alias;
    const char* message;
  };
  for (Case c : {Case{"REFUSES", "QDR2297E"}, Case{"FAILS", "QDR2297E"}, Case{"NOTABLE", "QDR2298E"}}) {
    chooseAlias(page, c.alias);
    driver.expectBox(c.message).withTitle(TablePropertiesTexts::extractionTitle).withButtons(1, 2, 0, 1);
    extract(page);
    EXPECT_EQ(shown(page), before) << c.alias;
    // A failure keeps the alias and gives the arrow pointer back, so the person can press Extract
    // again at once.
    EXPECT_TRUE(enabled(page, P::QDRUMTPB_PUSH_EXTRACT)) << c.alias;
    EXPECT_EQ(designer.mousePointer(), GvFrameWindow::arrowPointer) << c.alias;
  }
}

TEST_F(StatisticsPageTest, WithoutAnyAliasTheSearchOnlyTraces) {
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  GvWindow& page = pageOf(designer);
  GvTrace::setOn(true);
  driver.press(UserDriver::find(page, P::QDRUMTPB_PUSH_SEARCH));
  // lines refers to the trace's own storage, so it is examined before the reset below. The reset
  // also keeps this trace from reaching later tests.
  const auto& lines = GvTrace::lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  Exception from YvAliasSearchPresentor"), lines.end());
  GvTrace::reset();
  EXPECT_FALSE(enabled(page, P::QDRUMTPB_PUSH_EXTRACT));
}
}  // namespace
