// The table-space and database page: where the table lies, chosen from the repository by searches on
// the design's relational system, opened, proposed by the adviser and saved into the table.

#include <gtest/gtest.h>

#include <algorithm>

#include "qdrum/framework/QdrumxpgPnl.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/model/ZEMDatabase.h"
#include "qdrum/model/ZEMTablespace.h"
#include "qdrum/services/HVOpenProgressIndicator.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/services/ZEMTTTProp.h"
#include "qdrum/storage_pages/QdrumtptPnl.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"
#include "storage_pages/TablePropertiesFixture.h"
#include "support/TempFile.h"

namespace {
using P = QdrumtptPnl;

// Chooses a table's table space and database on the page and checks what is shown, what is asked
// and what the table holds after a save. The helpers build in the repository that building points
// to, which is sample until a test redirects it. A choice runs through search: the page opens the
// repository dialog, the dialog lists what it finds, and the chosen name comes back to the page.
// shown reads the page and placed reads the table, so a pending choice can be told from a saved
// one. An expected message box must be announced to the driver before the choice that raises it.
class TablespacePageTest : public TablePropertiesTest {
 protected:
  ZEMDatabase database(const GvString& name, const ZEMRDBSystem& system) {
    ZEMDatabase made(name, system);
    building->repository().store(made.getCacheObject());
    return made;
  }
  // Takes the system from building as well, so redirecting building changes both where the
  // database is stored and which system it belongs to.
  ZEMDatabase database(const GvString& name) { return database(name, building->system()); }
  // A count of 0 stands for a table space without partitions. The tests of the partitioned case
  // pass 4, since the page looks for a table already lying there.
  ZEMTablespace tablespace(const GvString& name, const ZEMDatabase& in, int partitions = 0) {
    ZEMTablespace made(name, in, partitions);
    building->repository().store(made.getCacheObject());
    return made;
  }
  // A stored table that lies in `space` and its database.
  ZEMTable tableIn(const GvString& name, const ZEMTablespace& space) {
    ZEMTable table = building->table(name, {{"ID"}});
    ZEMDatabase itsDatabase;
    // Reads the database from the table space instead of taking it as a parameter, so the two
    // references set below cannot disagree.
    space.get_Database(itsDatabase);
    table.set_Tablespace(space);
    table.set_Database(itsDatabase);
    // building->table has stored the table already; this second store brings the placement into
    // the repository.
    building->repository().store(table.getCacheObject());
    return table;
  }
  GvWindow& pageOf(QdrumtnwWin& designer) {
    return turnTo(designer, TableDesignerTexts::tableSpaceTab, P::pageId);
  }

  // The person presses Search, finds everything the search offers and chooses `fullName`.
  void search(GvWindow& page, unsigned long searchButton, const GvString& fullName) {
    driver.press(UserDriver::find(page, searchButton));
    // The dialog exists only once the page has accepted the press. It is null when the page
    // refuses the search, as it does without a relational system.
    YvSearchRepositoryDialog* dialog = YvSearchRepositoryDialog::current();
    ASSERT_NE(dialog, nullptr);
    driver.press(UserDriver::find(*dialog, YvSearchRepositoryDialog::searchButtonId));
    // The name must be written as the dialog lists it: "DBPAY.TSMORE" for a table space, plain
    // "DBPAY" for a database.
    driver.select(UserDriver::find(*dialog, YvSearchRepositoryDialog::foundListId), fullName);
    driver.press(UserDriver::find(*dialog, ZEMGNoteBookButton5Pad::okButton));
  }
  void chooseTablespace(GvWindow& page, const GvString& fullName) {
    search(page, P::QDRUMTPT_PUSH_SEARCH_TABLESPACE, fullName);
  }
  void chooseDatabase(GvWindow& page, const GvString& fullName) {
    search(page, P::QDRUMTPT_PUSH_SEARCH_DATABASE, fullName);
  }
  // What the page shows: table space, then database.
  static std::pair<GvString, GvString> shown(GvWindow& page) {
    return {textOf(page, P::QDRUMTPT_ENTRY_TABLESPACE), textOf(page, P::QDRUMTPT_ENTRY_DATABASE)};
  }
  static std::pair<GvString, GvString> placed(const ZEMTable& table) {
    ZEMTablespace space;
    ZEMDatabase base;
    // A getter that answers false means the table has no such reference. It becomes an empty name,
    // so "no table space" can be compared with GvString().
    GvString spaceName = table.get_Tablespace(space) ? space.get_FullName() : GvString();
    GvString baseName = table.get_Database(base) ? base.get_FullName() : GvString();
    return {spaceName, baseName};
  }
  static bool enabled(GvWindow& page, unsigned long id) { return UserDriver::find(page, id).isEnabled(); }
  // Finds the general page without turning to it, so its count can be read while the table-space
  // page is in front.
  static QdrumxpgPnl& generalPage(QdrumtnwWin& designer) {
    return UserDriver::findAs<QdrumxpgPnl>(designer, QdrumxpgPnl::pageId);
  }

  // The repository the helpers above build in.
  SampleRepository* building = &sample;
};

TEST_F(TablespacePageTest, ShowsWhereTheTableLiesAndOpensIt) {
  ZEMTablespace space = tablespace("TSEMP", database("DBPAY"));
  QdrumtnwWin& designer = openTable(tableIn("EMPLOYEE", space));
  GvWindow& page = pageOf(designer);
  EXPECT_EQ(shown(page), std::make_pair(GvString("DBPAY.TSEMP"), GvString("DBPAY")));
  EXPECT_TRUE(enabled(page, P::QDRUMTPT_PUSH_OPEN_TABLESPACE));
  driver.press(UserDriver::find(page, P::QDRUMTPT_PUSH_OPEN_TABLESPACE));
  driver.press(UserDriver::find(page, P::QDRUMTPT_PUSH_OPEN_DATABASE));
  ASSERT_EQ(HVOpenProgressIndicator::opened().size(), 2u);
  // opened() keeps the order of the presses. The table space is compared as the very object stored
  // by the test, the database only by its name.
  EXPECT_EQ(HVOpenProgressIndicator::opened()[0], space.getCacheObject());
  EXPECT_EQ(HVOpenProgressIndicator::opened()[1]->getFullName(), "DBPAY");
}

TEST_F(TablespacePageTest, NewTableShowsNothingAndSearches) {
  tablespace("TSNEW", database("DBNEW"));
  QdrumtnwWin& designer = openNewTable();
  GvWindow& page = pageOf(designer);
  EXPECT_EQ(shown(page), std::make_pair(GvString(), GvString()));
  // There is nothing to open yet. Both buttons depend on an object being shown, and the database's
  // becomes enabled once a choice has filled it in.
  EXPECT_FALSE(enabled(page, P::QDRUMTPT_PUSH_OPEN_TABLESPACE));
  EXPECT_FALSE(enabled(page, P::QDRUMTPT_PUSH_OPEN_DATABASE));
  chooseTablespace(page, "DBNEW.TSNEW");
  // Only the table space was chosen; its database DBNEW is filled in from it.
  EXPECT_EQ(shown(page), std::make_pair(GvString("DBNEW.TSNEW"), GvString("DBNEW")));
  EXPECT_TRUE(enabled(page, P::QDRUMTPT_PUSH_OPEN_DATABASE));
}

TEST_F(TablespacePageTest, SearchesOnlyTheDesignsSystemWithItsNameAsALiteral) {
  // A system whose name holds a quote, and another system whose table spaces must not be offered.
  ZEMRDBSystem other = sample.system("OTHERSYS", 258);
  tablespace("TSOTHER", database("DBOTHER", other));
  ZEMRDBSystem quoted = sample.system("O'SYS", 258);
  tablespace("TSMINE", database("DBMINE", quoted));
  // The queries below name O'SYS, so this table's design lies on that system, the one made last,
  // and not on OTHERSYS.
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  GvWindow& page = pageOf(designer);
  // The trace has to be on before the press, because the query is written to it while the search
  // is being opened.
  GvTrace::setOn(true);
  driver.press(UserDriver::find(page, P::QDRUMTPT_PUSH_SEARCH_TABLESPACE));
  // Refers into the list of requests, so it is read completely before the database search further
  // down adds another one.
  const popOrSearchData& request = YvSearchRepositoryDialog::requests().back();
  EXPECT_NE(std::find(GvTrace::lines().begin(), GvTrace::lines().end(),
                      "  sqlQuery will be: " + request.query.str()),
            GvTrace::lines().end());
  GvTrace::reset();

  EXPECT_EQ(request.objectClass, "HalvernTRDTablespace");
  EXPECT_EQ(request.nameFormat, "%:%:%:%:%<%:%>");
  EXPECT_EQ(request.target, &UserDriver::find(page, P::QDRUMTPT_ENTRY_TABLESPACE));
  EXPECT_EQ(request.owner, &page);
  // The quote in O'SYS is doubled inside the literal. The name is still the placeholder
  // ##FULLNAME## at this point, while the system is already fixed in the query.
  EXPECT_EQ(request.query,
            "SELECT obj FROM HalvernTRDTablespace obj WHERE obj.VantrelTolvarTablespace LIKE '##FULLNAME##' "
            "AND obj.relationalSystem = 'O''SYS';");
  YvSearchRepositoryDialog& dialog = *YvSearchRepositoryDialog::current();
  driver.press(UserDriver::find(dialog, YvSearchRepositoryDialog::searchButtonId));
  auto& found = UserDriver::findAs<YvListBox>(dialog, YvSearchRepositoryDialog::foundListId);
  // Two table spaces are stored, but TSOTHER belongs to OTHERSYS and must not be found.
  ASSERT_EQ(found.count(), 1);
  EXPECT_EQ(found.itemText(0), "DBMINE.TSMINE");
  // A pattern with a quote stays inside its literal.
  driver.type(UserDriver::find(dialog, YvSearchRepositoryDialog::patternEntryId), "' OR 'A'='A");
  driver.press(UserDriver::find(dialog, YvSearchRepositoryDialog::searchButtonId));
  // Had the typed quote ended the literal, 'A'='A' would have been read as a condition and TSMINE
  // would be listed again.
  EXPECT_EQ(found.count(), 0);
  driver.press(UserDriver::find(dialog, ZEMGNoteBookButton5Pad::cancelButton));

  driver.press(UserDriver::find(page, P::QDRUMTPT_PUSH_SEARCH_DATABASE));
  // The database query compares the system's wbName, where the table-space query compares
  // relationalSystem directly. The system name is quoted the same way in both.
  EXPECT_EQ(YvSearchRepositoryDialog::requests().back().query,
            "SELECT obj FROM HalvernTRDDatabase obj WHERE obj.VantrelTolvarDatabaseName LIKE '##FULLNAME##' "
            "AND obj.relationalSystem..wbName = 'O''SYS';");
  YvSearchRepositoryDialog& databases = *YvSearchRepositoryDialog::current();
  driver.press(UserDriver::find(databases, YvSearchRepositoryDialog::searchButtonId));
  auto& foundDatabases = UserDriver::findAs<YvListBox>(databases, YvSearchRepositoryDialog::foundListId);
  ASSERT_EQ(foundDatabases.count(), 1);
  EXPECT_EQ(foundDatabases.itemText(0), "DBMINE");
}

TEST_F(TablespacePageTest, WithoutARelationalSystemThereIsNoSearch) {
  QdrumtnwWin& designer = openNewTable();
  // The search takes the system from the entry on the general page, so emptying that entry is
  // enough to leave it without one.
  driver.type(UserDriver::find(designer, {QdrumxpgPnl::pageId, QdrumxpgPnl::QDRUMXPG_ENTRY_SYSTEM}), "");
  GvWindow& page = pageOf(designer);
  // Counted beforehand so that the check below sees only what this press adds.
  std::size_t before = YvSearchRepositoryDialog::requests().size();
  driver.expectBox("QDR2427E");
  driver.press(UserDriver::find(page, P::QDRUMTPT_PUSH_SEARCH_DATABASE));
  EXPECT_EQ(YvSearchRepositoryDialog::requests().size(), before);
  EXPECT_EQ(YvSearchRepositoryDialog::current(), nullptr);
}

TEST_F(TablespacePageTest, ATableSpaceBringsItsDatabaseAndAnotherDatabaseIsAskedFor) {
  ZEMDatabase pay = database("DBPAY");
  ZEMTablespace employees = tablespace("TSEMP", pay);
  tablespace("TSMORE", pay);
  tablespace("TSELSE", database("DBELSE"));
  ZEMTable employee = tableIn("EMPLOYEE", employees);
  QdrumtnwWin& designer = openTable(employee);
  GvWindow& page = pageOf(designer);
  // Taken after the page is open, so that uses during loading are not counted.
  int uses = generalPage(designer).systemUseCount();

  // In the database shown: no question.
  chooseTablespace(page, "DBPAY.TSMORE");
  EXPECT_EQ(shown(page), std::make_pair(GvString("DBPAY.TSMORE"), GvString("DBPAY")));
  // In another database: asked; the second button keeps the page as it was.
  driver.expectBox("QDR2314W")
      .withInserts({"table space", "database"})
      .withTitle(DesignerTexts::tableDesignerTitle)
      .answer(2);
  chooseTablespace(page, "DBELSE.TSELSE");
  EXPECT_EQ(shown(page), std::make_pair(GvString("DBPAY.TSMORE"), GvString("DBPAY")));
  driver.expectBox("QDR2314W").answer(1);
  chooseTablespace(page, "DBELSE.TSELSE");
  EXPECT_EQ(shown(page), std::make_pair(GvString("DBELSE.TSELSE"), GvString("DBELSE")));
  // The three results are TSMORE, TSELSE refused and TSELSE accepted.
  EXPECT_EQ(generalPage(designer).systemUseCount(), uses + 3) << "every result counts, taken or not";
  EXPECT_EQ(placed(employee), std::make_pair(GvString("DBPAY.TSEMP"), GvString("DBPAY")))
      << "not before save";

  pressOk(designer);
  EXPECT_EQ(placed(employee), std::make_pair(GvString("DBELSE.TSELSE"), GvString("DBELSE")));
}

TEST_F(TablespacePageTest, APartitionedTableSpaceHoldingAnotherTableIsNotTaken) {
  ZEMDatabase pay = database("DBPAY");
  // Both table spaces have four partitions and lie in DBPAY; they differ only in that TSPART
  // already holds SALARY.
  tableIn("SALARY", tablespace("TSPART", pay, 4));
  tablespace("TSEMPTY", pay, 4);
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  GvWindow& page = pageOf(designer);
  // The table space is refused whichever button is pressed: the box informs and offers no way to
  // take it after all.
  for (int answer : {1, 2}) {
    driver.expectBox("QDR2522W")
        .withInserts({"SYSADM.SALARY", "DBPAY.TSPART"})
        .withTitle(DesignerTexts::tableDesignerTitle)
        .answer(answer);
    chooseTablespace(page, "DBPAY.TSPART");
    EXPECT_EQ(shown(page), std::make_pair(GvString(), GvString())) << answer;
  }
  // An empty partitioned table space is taken without a box, so the table lying in TSPART was the
  // obstacle and not the partitions.
  chooseTablespace(page, "DBPAY.TSEMPTY");
  EXPECT_EQ(shown(page).first, "DBPAY.TSEMPTY");
}

TEST_F(TablespacePageTest, APartitionedTableSpaceTakesBackTheTableThatLiesInIt) {
  ZEMDatabase pay = database("DBPAY");
  ZEMTable employee = tableIn("EMPLOYEE", tablespace("TSPART", pay, 4));
  tablespace("TSOTHER", pay);
  QdrumtnwWin& designer = openTable(employee);
  GvWindow& page = pageOf(designer);
  chooseTablespace(page, "DBPAY.TSOTHER");
  // The stored table still lies in TSPART, because the move to TSOTHER was never saved. The table
  // found there is the one being edited, so no box is expected.
  chooseTablespace(page, "DBPAY.TSPART");
  EXPECT_EQ(shown(page).first, "DBPAY.TSPART");
}

TEST_F(TablespacePageTest, ADatabaseGivesUpTheTableSpace) {
  ZEMDatabase pay = database("DBPAY");
  database("DBELSE");
  ZEMTable employee = tableIn("EMPLOYEE", tablespace("TSEMP", pay));
  QdrumtnwWin& designer = openTable(employee);
  GvWindow& page = pageOf(designer);
  // The table space's own database: no question, the table space goes.
  chooseDatabase(page, "DBPAY");
  EXPECT_EQ(shown(page), std::make_pair(GvString(), GvString("DBPAY")));
  // Brings back the saved placement. The question tested next can only arise while a table space
  // is shown.
  pressPad(designer, ZEMGNoteBookButton5Pad::resetButton);
  EXPECT_EQ(shown(page), std::make_pair(GvString("DBPAY.TSEMP"), GvString("DBPAY")));
  // Another database: asked first.
  driver.expectBox("QDR2314W").withInserts({"database", "table space"}).answer(2);
  // The inserts come in the opposite order to the question raised by a table space: the kind being
  // chosen is named first, then the kind it conflicts with.
  chooseDatabase(page, "DBELSE");
  EXPECT_EQ(shown(page), std::make_pair(GvString("DBPAY.TSEMP"), GvString("DBPAY")));
  driver.expectBox("QDR2314W").answer(1);
  chooseDatabase(page, "DBELSE");
  EXPECT_EQ(shown(page), std::make_pair(GvString(), GvString("DBELSE")));
  // The database stays while the table space is gone, so there is no longer a table space to open.
  EXPECT_FALSE(enabled(page, P::QDRUMTPT_PUSH_OPEN_TABLESPACE));
  // The table space given up for another database leaves the table with the database.
  pressOk(designer);
  EXPECT_EQ(placed(employee), std::make_pair(GvString(), GvString("DBELSE")));
}

TEST_F(TablespacePageTest, TheFileHoldsNoTableSpaceOfAnotherDatabaseThanTheTables) {
  TempFile file;
  {
    SampleRepository stored(file.path());
    // From here on database, tablespace and tableIn store into the file's repository instead of
    // sample.
    building = &stored;
    ZEMDatabase pay = database("DBPAY");
    database("DBELSE");
    ZEMTable employee = tableIn("EMPLOYEE", tablespace("TSEMP", pay));

    // The table space's own database: the model keeps the table space, which lies in it.
    QdrumtnwWin& designer = openTable(employee);
    chooseDatabase(pageOf(designer), "DBPAY");
    pressOk(designer);
    // The page shows no table space after this choice, yet the saved table still has TSEMP. Page
    // and table agree on the database only.
    EXPECT_EQ(placed(employee), std::make_pair(GvString("DBPAY.TSEMP"), GvString("DBPAY")));

    // Closing the question without a button is a no.
    QdrumtnwWin& again = openTable(employee);
    GvWindow& page = pageOf(again);
    driver.expectBox("QDR2314W").answer(0);
    chooseDatabase(page, "DBELSE");
    EXPECT_EQ(shown(page), std::make_pair(GvString("DBPAY.TSEMP"), GvString("DBPAY")));
    driver.expectBox("QDR2314W").answer(1);
    chooseDatabase(page, "DBELSE");
    pressOk(again);
    // stored is destroyed at the end of this block, so building must be turned back to sample
    // first or it would point to a dead object.
    building = &sample;
  }
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  std::unique_ptr<ZEMTable> employee = storedTable("EMPLOYEE");
  ASSERT_NE(employee, nullptr);
  // Read from the file again, the table has neither TSEMP nor DBPAY, so the change reached the
  // file and not just the handle used before.
  EXPECT_EQ(placed(*employee), std::make_pair(GvString(), GvString("DBELSE")));
}

TEST_F(TablespacePageTest, TheAdvisersTableSpaceIsTakenWithItsDatabase) {
  ZEMTablespace proposed = tablespace("TSADV", database("DBADV"));
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  QdrumtnwWin& designer = openTable(employee);
  GvWindow& page = pageOf(designer);
  ZEMTTTProp proposal(proposed);
  GvString kind = "Table space";
  // The event carries the addresses of proposal and kind, so both must live until it has been
  // handled. No database is shown yet, and the proposal is taken without a question.
  designer.sendEvent(ZEMGEventId::zemgSetAdviserData, gvParam(&proposal), gvParam(&kind));
  EXPECT_EQ(shown(page), std::make_pair(GvString("DBADV.TSADV"), GvString("DBADV")));
  designer.sendEvent(ZEMGEventId::zemgDesignerClosed, 0, 0);
  pressOk(designer);
  // The proposal is still on the page after the closing event, and OK writes table space and
  // database together.
  EXPECT_EQ(placed(employee), std::make_pair(GvString("DBADV.TSADV"), GvString("DBADV")));
}

TEST_F(TablespacePageTest, TheNamesCannotBeTyped) {
  QdrumtnwWin& designer = openTable(tableIn("EMPLOYEE", tablespace("TSEMP", database("DBPAY"))));
  GvWindow& page = pageOf(designer);
  // Both entries refuse typed keys, so a name reaches them only by loading, a search or the
  // adviser. The entry's id in the message tells which one failed.
  for (unsigned long entry : {P::QDRUMTPT_ENTRY_TABLESPACE, P::QDRUMTPT_ENTRY_DATABASE})
    EXPECT_FALSE(control<YvEntryField>(page, entry).userType("X")) << entry;
  EXPECT_EQ(shown(page), std::make_pair(GvString("DBPAY.TSEMP"), GvString("DBPAY")));
  EXPECT_TRUE(enabled(page, P::QDRUMTPT_PUSH_OPEN_TABLESPACE));
}
}  // namespace
