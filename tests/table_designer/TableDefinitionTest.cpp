// The table definition on the columns page: the entry and its Open button, and the repository search
// that gives a new table the definition of another table.

#include <gtest/gtest.h>

#include "support/ColumnsPageFixture.h"
#include "qdrum/framework/QdrumxUtil.h"
#include "qdrum/framework/QdrumxpgPnl.h"
#include "qdrum/gavel/GvClock.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/services/HVOpenProgressIndicator.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"

namespace {
using Names = std::vector<GvString>;

// Drives the columns page through its controls and through posted commands, then checks the entry
// text, the button states and the table the page holds. In the search tests the command has to run
// before the current dialog is read. The choice made in that dialog then has to be delivered by
// running the driver until idle, and only after that is the page's model table looked at. The
// opened definitions, the search requests and the clock readings are reached through static calls,
// not through the page.
class TableDefinitionTest : public ColumnsPageFixture {
 protected:
  YvEntryField& definitionEntry() const {
    return UserDriver::as<YvEntryField>(control(QdrumtpcPnl::QDRUMTPC_ENTRY_TABLEDEF));
  }
  // The Search button is never shown: the command comes as the page itself would receive it.
  void search() {
    // A posted event only waits in the queue, so nothing has happened until the driver has run.
    page().postEvent(GvEventId::command, QdrumtpcPnl::QDRUMTPC_PUSH_SEARCH);
    driver.runUntilIdle();
  }
  // The number a temporary name carries after its prefix.
  static long long numberAfter(const GvString& prefix, const GvString& name) {
    // EXPECT is used here because the ASSERT macros return without a value and so cannot stand in
    // a function that returns one.
    EXPECT_TRUE(name.startsWith(prefix)) << name;
    bool ok = false;
    // With "Dummyt86399" and the six characters of "Dummyt", the text read is "86399". The flag
    // tells a real 0 from text that is no number.
    long long value = name.subString(prefix.length()).asInt(&ok);
    EXPECT_TRUE(ok) << name;
    return value;
  }
};
}  // namespace

TEST_F(TableDefinitionTest, ExistingTableShowsItsDefinitionAndOpensIt) {
  ZEMTable table = sample.table("T", {{"A"}});
  open(table);
  YvRPersistentRelDef* definition = table.get_TableDefinition();
  EXPECT_EQ(definitionEntry().text(), definition->getFullName());
  GvWindow& search = control(QdrumtpcPnl::QDRUMTPC_PUSH_SEARCH);
  EXPECT_FALSE(search.isVisible());
  EXPECT_FALSE(search.isEnabled());

  EXPECT_FALSE(definitionEntry().userType("x"));
  EXPECT_EQ(definitionEntry().text(), definition->getFullName()) << "the entry takes no typing";

  press(QdrumtpcPnl::QDRUMTPC_PUSH_OPENDEF);
  // The size is asserted because the next line indexes the first element.
  ASSERT_EQ(HVOpenProgressIndicator::opened().size(), 1u);
  EXPECT_EQ(HVOpenProgressIndicator::opened()[0], definition);
}

TEST_F(TableDefinitionTest, OpenIsDisabledWithoutADefinitionOrAName) {
  open(sample.tableWithoutDefinition("BARE"));
  EXPECT_FALSE(control(QdrumtpcPnl::QDRUMTPC_PUSH_OPENDEF).isEnabled());
  // Posting the command goes past the disabled button, so this shows that the page itself opens
  // nothing when there is no definition.
  page().postEvent(GvEventId::command, QdrumtpcPnl::QDRUMTPC_PUSH_OPENDEF);
  driver.runUntilIdle();
  EXPECT_TRUE(HVOpenProgressIndicator::opened().empty());

  UserDriver::destroyAllWindows();
  open(sample.table("T", {{"A"}}));
  definitionEntry().setText("");
  // The empty text is put in by code, so the page is told directly to work out the state of this
  // one button again.
  page().sendEvent(KStandardEventId::setControls, QdrumtpcPnl::QDRUMTPC_PUSH_OPENDEF, 0);
  EXPECT_FALSE(control(QdrumtpcPnl::QDRUMTPC_PUSH_OPENDEF).isEnabled());
  apply();
  EXPECT_FALSE(definitionEntry().text().isEmpty()) << "the save fills the empty entry";
  EXPECT_TRUE(control(QdrumtpcPnl::QDRUMTPC_PUSH_OPENDEF).isEnabled());
}

TEST_F(TableDefinitionTest, SearchResultGivesANewTableTheChosenDefinition) {
  // A second column with a type and length gives the adopted table more than one name to show, so
  // the order of the columns is checked too.
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}, {"NAME", ZEMColumnEnum::VARCHAR, 40}});
  QdrumtnwWin& designer = openNew();
  EXPECT_TRUE(control(QdrumtpcPnl::QDRUMTPC_PUSH_SEARCH).isEnabled());
  search();

  ASSERT_FALSE(YvSearchRepositoryDialog::requests().empty());
  const popOrSearchData& request = YvSearchRepositoryDialog::requests().back();
  EXPECT_EQ(request.objectClass, "HalvernTRDTable");
  EXPECT_EQ(request.nameFormat, "%:%:%:%:%<%:%>");
  EXPECT_EQ(request.target, &definitionEntry());
  EXPECT_EQ(request.owner, &page());
  EXPECT_EQ(request.flag, 0);
  EXPECT_EQ(request.versionContext, QdrumxUtil::sGetVersionContext(&page()));
  EXPECT_TRUE(request.query.isEmpty());

  YvSearchRepositoryDialog* dialog = YvSearchRepositoryDialog::current();
  ASSERT_NE(dialog, nullptr);
  // The pattern has to match exactly one table, because everything found is handed to the dialog
  // as the choice.
  auto found = dialog->search("SYSADM.EMP%");
  ASSERT_EQ(found.size(), 1u);
  // Cleared after the new window has opened, so the single column load counted below can only come
  // from the choice.
  recorder.clear();
  NotebookRecorder generalPage;
  // The general page is watched from just before the choice for the same reason: its first
  // initialization is not counted.
  generalPage.handleEventsFor(&UserDriver::find(designer, QdrumxpgPnl::pageId));
  dialog->choose(found);
  driver.runUntilIdle();

  ZEMTable* adopted = page().modelTable();
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(designer.table(), adopted) << "the table window took the table over";
  // These are pointers, so the adopted table must share the very definition object of the other
  // table; an equal copy would fail.
  EXPECT_EQ(adopted->get_TableDefinition(), employee.get_TableDefinition());
  // The returned number is not needed: the call itself checks the prefix and that digits follow
  // it.
  numberAfter("Dummyt", adopted->get_Name());
  EXPECT_EQ(shownNames(), (Names{"ID", "NAME"})) << "the page loaded again";
  EXPECT_EQ(recorder.of(ZEMGEventId::zemgSetColumnData).size(), 1u);
  EXPECT_EQ(generalPage.of(ZEMGEventId::zemgInit).size(), 1u) << "every page loaded again";
  EXPECT_EQ(definitionEntry().text(), employee.get_TableDefinition()->getFullName());
  EXPECT_FALSE(control(QdrumtpcPnl::QDRUMTPC_PUSH_SEARCH).isEnabled());
  EXPECT_TRUE(control(QdrumtpcPnl::QDRUMTPC_PUSH_OPENDEF).isEnabled());

  ZEMAuthorizationID collection;
  adopted->get_AuthID(collection);
  long long collectionNumber = numberAfter("Dummyc", collection.get_Name());
  EXPECT_GE(collectionNumber, 0);
  // A day has 24 * 60 * 60 = 86400 seconds, so the highest number possible is 86399, at 23:59:59.
  EXPECT_LT(collectionNumber, 86400);
  numberAfter("Dummys", collection.get_RDBSystem().get_FullName());
}

// Each of the three names takes its own reading of the clock: seconds since midnight, no leading zeros.
TEST_F(TableDefinitionTest, TemporaryNamesCarryTheSecondsSinceMidnightOfTheirOwnReading) {
  sample.table("EMPLOYEE", {{"ID"}});
  struct Case {
    // The last reading is repeated once the list is used up. In the second case the table name
    // takes 23:59:59, which is 23 * 3600 + 59 * 60 + 59 = 86399, the collection takes midnight,
    // and the system gets midnight again, so both end in 0.
    std::vector<GvTimeOfDay> readings;
    const char* table;
    const char* collection;
    const char* system;
  } cases[] = {
      {{{0, 0, 5}}, "Dummyt5", "Dummyc5", "Dummys5"},
      {{{23, 59, 59}, {0, 0, 0}}, "Dummyt86399", "Dummyc0", "Dummys0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    openNew();
    // Set after the window is open and before the search, so that opening cannot use up a reading
    // meant for the names.
    GvClock::setReadings(c.readings);
    search();
    YvSearchRepositoryDialog* dialog = YvSearchRepositoryDialog::current();
    ASSERT_NE(dialog, nullptr);
    dialog->choose(dialog->search("SYSADM.EMPLOYEE"));
    driver.runUntilIdle();
    ZEMTable* adopted = page().modelTable();
    ASSERT_NE(adopted, nullptr);
    ZEMAuthorizationID collection;
    adopted->get_AuthID(collection);
    EXPECT_EQ(adopted->get_Name(), c.table);
    EXPECT_EQ(collection.get_Name(), c.collection);
    EXPECT_EQ(collection.get_RDBSystem().get_FullName(), c.system);
    // Each case needs a new page without a table, since a page that already has one does not adopt
    // a search result.
    UserDriver::destroyAllWindows();
  }
}

TEST_F(TableDefinitionTest, SearchResultLeavesATableThePageAlreadyHas) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  ZEMTable other = sample.table("OTHER", {{"X"}});
  open(employee);
  // The command still brings up the dialog for an existing table, although the button is disabled,
  // so the refusal has to come when the result arrives.
  search();
  YvSearchRepositoryDialog* dialog = YvSearchRepositoryDialog::current();
  ASSERT_NE(dialog, nullptr);
  dialog->choose(dialog->search("SYSADM.OTHER"));
  driver.runUntilIdle();
  EXPECT_EQ(page().modelTable()->get_Name(), "EMPLOYEE");
  EXPECT_EQ(shownNames(), (Names{"ID"}));
  EXPECT_NE(employee.get_TableDefinition(), other.get_TableDefinition());
}
