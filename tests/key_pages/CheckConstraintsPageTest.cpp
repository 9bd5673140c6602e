// The check-constraints page: present for target versions 258 and 259 only, the default name, Create,
// Modify and Delete with their messages, what a save makes of them, and a new table's constraints.

#include <gtest/gtest.h>

#include "key_pages/KeyPagesFixture.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/key_pages/QdrumtchPnl.h"
#include "qdrum/key_pages/resources/KeyPagesTexts.h"
#include "qdrum/model/ZEMCheckConstraint.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/table_designer/shared/DesignerWin.h"
#include "support/TempFile.h"

namespace {
using Constraints = std::vector<std::pair<GvString, GvString>>;

// Drives the page through its list, its two fields and its buttons, and compares what the list
// shows, what the page's records hold and what the model stores. These three differ until a save:
// a deletion leaves the list at once, while the record of a stored constraint stays until apply()
// or ok(). Entry 0 of the list is "<new>", so the first constraint is entry 1. A test stores its
// constraints before it opens the table, since the page reads them as it opens.
class CheckConstraintsPageTest : public KeyPagesFixture {
 protected:
  static GvString prefix() { return GvResourceLibrary::text(KeyPagesTexts::checkPrefix); }
  // Puts a constraint into the model without the page: it is made on the table, and storing the
  // table's cache object then writes it to the sample repository.
  void constraint(ZEMTable& table, const GvString& name, const GvString& condition) {
    ZEMCheckConstraint made(name, &table);
    made.set_SearchCondition(condition);
    sample.repository().store(table.getCacheObject());
  }
  // Reads the constraints in the order the model hands them out, so the comparisons check the
  // order too. One object is filled again by each step of the walk, which is why name and
  // condition are copied out before the next.
  static Constraints constraintsOf(const ZEMTable& table) {
    Constraints held;
    ZEMCheckConstraint constraint;
    for (bool more = table.get_FirstCheckConstraint(constraint); more;
         more = table.get_NextCheckConstraint(constraint)) {
      GvString name, condition;
      constraint.get_ConstraintName(name);
      constraint.get_SearchCondition(condition);
      held.emplace_back(name, condition);
    }
    return held;
  }
  QdrumtchPnl& checkPage() { return onPage<QdrumtchPnl>(); }
  GvWindow& field(unsigned long id) { return on(checkPage(), id); }
  void pick(long entry) { driver.select(checkPage().constraints(), entry); }
  void write(const GvString& name, const GvString& condition) {
    driver.type(field(QdrumtchPnl::QDRUMTCH_ENTRY_NAME), name);
    driver.type(field(QdrumtchPnl::QDRUMTCH_MLE_CONDITION), condition);
  }
  void pressButton(unsigned long id) { driver.press(field(id)); }
  // Picking "<new>" comes first, because it prepares the fields and proposes a name, which write()
  // then replaces. An empty name makes Create fall back on the default. A test that expects a
  // message has to announce it before this call, as the box comes up while the button is pressed.
  void create(const GvString& name, const GvString& condition) {
    pick(0);
    write(name, condition);
    pressButton(QdrumtchPnl::QDRUMTCH_PUSH_CREATE);
  }
  Names listed() { return items(pageOf<QdrumtchPnl>().constraints()); }
  GvString shown(unsigned long id) { return field(id).text(); }
  // On the columns page: the search for a table definition, and the table chosen in its dialog.
  void takeDefinitionOf(const GvString& fullName) {
    // Posting only queues the command, so the queue has to run before the dialog can be found. The
    // second run, after the choice, lets the designer take the definition before the test goes on.
    page().postEvent(GvEventId::command, QdrumtpcPnl::QDRUMTPC_PUSH_SEARCH);
    driver.runUntilIdle();
    YvSearchRepositoryDialog* dialog = YvSearchRepositoryDialog::current();
    ASSERT_NE(dialog, nullptr);
    dialog->choose(dialog->search(fullName));
    driver.runUntilIdle();
  }
  ZEMTable twoColumns() { return sample.table("T", {{"A"}, {"B"}}); }
};
}  // namespace

TEST_F(CheckConstraintsPageTest, PageExistsOnlyForTargetVersions258And259) {
  std::size_t without = 0;  // the notebook's pages where the version has no check constraints
  for (int version : {257, 258, 259, 513, 514, 769}) {
    SCOPED_TRACE(version);
    // Closes the designer of the version before, so that findPage() and the page count meet the
    // notebook opened below.
    UserDriver::destroyAllWindows();
    SampleRepository local;
    local.system("PRODSYS", version);
    open(local.table("T", {{"A"}}));
    bool expected = version == 258 || version == 259;
    EXPECT_EQ(findPage<QdrumtchPnl>() != nullptr, expected);
    std::size_t pages = designerWindow()->notebookWindow()->pages().size();
    // 257 has to stay first in the list of versions: its page count is the measure for all that
    // follow, with one page more for 258 and 259.
    if (version == 257) without = pages;
    EXPECT_EQ(pages, expected ? without + 1 : without) << "no other page depends on the version";
  }
}

TEST_F(CheckConstraintsPageTest, DefaultNameFollowsTheLargestNumberAfterThePrefix) {
  // The numbers are compared as numbers, not as text: of 1, 7 and 12 the largest is 12, which
  // gives 13, and 0012 counts as 12. Letters after the digits are passed over, so 5Z counts as 5
  // and gives 6. A bare prefix, another name or -4 counts for nothing, which leaves 1. The last
  // number is too large for a 64-bit integer and is still raised by one.
  const struct {
    std::vector<GvString> names;
    GvString expected;
  } cases[] = {
      {{}, prefix() + "1"},
      {{prefix() + "1", prefix() + "7", prefix() + "12", prefix() + "7X"}, prefix() + "13"},
      {{prefix(), "OTHER9", prefix() + "-4"}, prefix() + "1"},
      {{prefix() + "-A", prefix() + "5Z", prefix() + " 3"}, prefix() + "6"},
      {{prefix() + "0012", prefix() + "9"}, prefix() + "13"},
      {{prefix() + "99999999999999999999999"}, prefix() + "100000000000000000000000"},
  };
  for (const auto& names : cases) {
    SCOPED_TRACE(names.expected.str());
    UserDriver::destroyAllWindows();
    SampleRepository local;
    ZEMTable table = local.table("T", {{"A"}});
    for (const GvString& name : names.names) constraint(table, name, "A > 0");
    open(table);
    pick(0);
    EXPECT_EQ(field(QdrumtchPnl::QDRUMTCH_ENTRY_NAME).text(), names.expected);
  }
}

TEST_F(CheckConstraintsPageTest, NewConstraintEntryPreparesTheDefinition) {
  open(twoColumns());
  pick(0);
  auto& name = UserDriver::as<YvEntryField>(field(QdrumtchPnl::QDRUMTCH_ENTRY_NAME));
  EXPECT_EQ(name.selectedText(), name.text()) << "the proposed name is selected";
  EXPECT_TRUE(field(QdrumtchPnl::QDRUMTCH_MLE_CONDITION).hasFocus()) << "the first constraint of the table";
  EXPECT_TRUE(field(QdrumtchPnl::QDRUMTCH_PUSH_CREATE).isEnabled());
  EXPECT_FALSE(field(QdrumtchPnl::QDRUMTCH_PUSH_MODIFY).isEnabled());
  EXPECT_FALSE(field(QdrumtchPnl::QDRUMTCH_PUSH_DELETE).isEnabled());
}

TEST_F(CheckConstraintsPageTest, CreateTakesTheDefaultNameAndRefusesNoConditionOrATakenName) {
  ZEMTable table = twoColumns();
  constraint(table, "POSITIVE", "A > 0");
  open(table);
  pick(0);
  // Clears the proposed name, so Create has to supply the default itself.
  write("", "B < 9");
  pressButton(QdrumtchPnl::QDRUMTCH_PUSH_CREATE);
  EXPECT_EQ(listed(), (Names{"<new>", "POSITIVE", prefix() + "1"}));
  driver.expectBox("QDR2377E")
      .withInserts({GvResourceLibrary::text(KeyPagesTexts::searchCondition)})
      .withTitle(KeyPagesTexts::keysTitle)
      .withType(0);
  create("EMPTY", "");
  driver.expectBox("QDR2409E").withTitle(KeyPagesTexts::keysTitle).withType(0);
  create("POSITIVE", "B > 0");
  // Both refused attempts added nothing: "<new>", POSITIVE and the one with the default name
  // remain.
  EXPECT_EQ(listed().size(), 3u);
  ok();
  EXPECT_EQ(constraintsOf(table), (Constraints{{"POSITIVE", "A > 0"}, {prefix() + "1", "B < 9"}}));
}

TEST_F(CheckConstraintsPageTest, ModifyChangesNameAndConditionAndRefusesAnotherRecordsName) {
  ZEMTable table = twoColumns();
  constraint(table, "C1", "A > 0");
  constraint(table, "C2", "B > 0");
  open(table);
  pick(1);
  // C2 is the name of the other record, so Modify refuses it. The same two fields with the free
  // name C9 then go through, and the record keeps its place in the list.
  write("C2", "A > 1");
  driver.expectBox("QDR2409E").withTitle(KeyPagesTexts::keysTitle);
  pressButton(QdrumtchPnl::QDRUMTCH_PUSH_MODIFY);
  write("C9", "A > 1");
  pressButton(QdrumtchPnl::QDRUMTCH_PUSH_MODIFY);
  EXPECT_EQ(listed(), (Names{"<new>", "C9", "C2"}));
  create("C3", "B < 2");
  // No entry is picked between Create and this Modify: the constraint just created is still the
  // current one. It is changed before it was ever saved, so the model gets C4 and never sees C3.
  write("C4", "B < 3");
  pressButton(QdrumtchPnl::QDRUMTCH_PUSH_MODIFY);
  ok();
  EXPECT_EQ(constraintsOf(table), (Constraints{{"C9", "A > 1"}, {"C2", "B > 0"}, {"C4", "B < 3"}}));
}

TEST_F(CheckConstraintsPageTest, DeleteAsksAndTakesTheRecordByItsIdentity) {
  ZEMTable table = twoColumns();
  constraint(table, "TWIN", "A > 0");
  constraint(table, "TWIN", "B > 0");
  open(table);
  create("NEW", "A < 5");
  // The list is "<new>", TWIN, TWIN, NEW, so 3 is the constraint that was never saved. Its record
  // goes at once, as the model holds nothing to delete.
  pick(3);
  driver.expectBox("QDR2015I")
      .withTitle(KeyPagesTexts::keysTitle)
      .withType(1)
      .withButtons(1, 2, 0, 2)
      .answer(1);
  pressButton(QdrumtchPnl::QDRUMTCH_PUSH_DELETE);
  pick(2);
  // Answer 2 keeps the constraint and leaves it selected, so the next press asks about the same
  // one.
  driver.expectBox("QDR2015I").answer(2);
  pressButton(QdrumtchPnl::QDRUMTCH_PUSH_DELETE);
  driver.expectBox("QDR2015I").answer(1);
  pressButton(QdrumtchPnl::QDRUMTCH_PUSH_DELETE);
  EXPECT_EQ(listed(), (Names{"<new>", "TWIN"}));
  EXPECT_EQ(pageOf<QdrumtchPnl>().records().size(), 2u) << "the stored one waits for the save";
  EXPECT_FALSE(field(QdrumtchPnl::QDRUMTCH_MLE_CONDITION).isEnabled());
  apply();
  // The names are equal, so only the condition tells which one went. The second was picked; a
  // search by name would have met the first and left "B > 0".
  EXPECT_EQ(constraintsOf(table), (Constraints{{"TWIN", "A > 0"}}));
  ASSERT_EQ(pageOf<QdrumtchPnl>().records().size(), 1u);
  EXPECT_EQ(pageOf<QdrumtchPnl>().records()[0]->condition, "A > 0");
}

TEST_F(CheckConstraintsPageTest, OkLeavesTheFileHoldingWhatThePageShows) {
  TempFile file;
  {
    SampleRepository stored(file.path());
    ZEMTable table = stored.table("T", {{"A"}});
    open(table);
    create("RANGE", "A BETWEEN 1 AND 9");
    ok();
  }
  // Opens the file anew after the first repository has gone out of scope, so the table read next
  // comes from what was written to the file.
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  std::unique_ptr<ZEMTable> reread(
      ZEMTable::retrieveByName(ZEMTableUOName("", "T", "", "", "", "", "SYSADM", "PRODSYS")));
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(constraintsOf(*reread), (Constraints{{"RANGE", "A BETWEEN 1 AND 9"}}));
  open(*reread);
  EXPECT_EQ(listed(), (Names{"<new>", "RANGE"}));
}

TEST_F(CheckConstraintsPageTest, NewTableKeepsItsConstraints) {
  openNew();
  returnRow(newRow("A", ZEMColumnEnum::INTEGER));
  create("", "A > 0");
  ok();
  std::unique_ptr<ZEMTable> made(
      ZEMTable::retrieveByName(ZEMTableUOName("", "NEWTABLE", "", "", "", "", "SYSADM", "PRODSYS")));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(constraintsOf(*made), (Constraints{{prefix() + "1", "A > 0"}}));
}

TEST_F(CheckConstraintsPageTest, TableDeletedFromTheWindowLeavesNoRecordBehind) {
  ZEMTable table = twoColumns();
  constraint(table, "C1", "A > 0");
  open(table);
  pick(1);
  write("C1", "A > 5");
  // The change is left unsaved, so the page holds a pending record when the table is deleted.
  pressButton(QdrumtchPnl::QDRUMTCH_PUSH_MODIFY);
  driver.chooseMenu(*designerWindow(), qdr::DesignerWin::deleteItem);
  EXPECT_TRUE(table.isNull());
  EXPECT_EQ(listed(), (Names{"<new>"}));
  EXPECT_TRUE(pageOf<QdrumtchPnl>().records().empty());
}

TEST_F(CheckConstraintsPageTest, NameAndConditionTakeNoMoreThanTheirLimits) {
  ZEMTable table = twoColumns();
  open(table);
  const GvString name(std::string(18, 'N'));
  // Both texts fill their fields exactly: 18 characters for the name, and 4 + 250 = 254 for the
  // condition. One more key is refused and leaves the text as it was, and the save then has to
  // keep both at full length.
  const GvString condition("A > " + std::string(250, '9'));
  pick(0);
  write(name, condition);
  for (unsigned long id : {QdrumtchPnl::QDRUMTCH_ENTRY_NAME, QdrumtchPnl::QDRUMTCH_MLE_CONDITION}) {
    SCOPED_TRACE(id);
    GvString full = shown(id);
    EXPECT_FALSE(UserDriver::as<GvEditControl>(field(id)).userType("9")) << "one character more";
    EXPECT_EQ(shown(id), full);
  }
  pressButton(QdrumtchPnl::QDRUMTCH_PUSH_CREATE);
  ok();
  EXPECT_EQ(constraintsOf(table), (Constraints{{name, condition}}));
}

TEST_F(CheckConstraintsPageTest, ANewTableThatTakesADefinitionKeepsItsConstraints) {
  sample.table("EMPLOYEE", {{"ID"}, {"NAME"}});
  openNew();
  onPage<QdrumtchPnl>();
  // Created before the definition is taken, so the constraint exists only as a record of the page
  // when the table underneath is replaced.
  create("", "ID > 0");
  takeDefinitionOf("SYSADM.EMPLOYEE");
  ASSERT_NE(designerWindow()->table(), nullptr) << "the new table is the definition's table now";
  EXPECT_EQ(listed(), (Names{"<new>", prefix() + "1"}));
  // The refilled entry must still lead to its record: name and condition come back and Modify is
  // enabled, not just the name in the list.
  pick(1);
  EXPECT_EQ(shown(QdrumtchPnl::QDRUMTCH_ENTRY_NAME), prefix() + "1");
  EXPECT_EQ(shown(QdrumtchPnl::QDRUMTCH_MLE_CONDITION), "ID > 0");
  EXPECT_TRUE(field(QdrumtchPnl::QDRUMTCH_PUSH_MODIFY).isEnabled());
  apply();
  EXPECT_EQ(constraintsOf(*designerWindow()->table()), (Constraints{{prefix() + "1", "ID > 0"}}));
}

// The columns page's table definition sends the notebook an init of its own, without the refill that
// follows a Reset: the list shows what the records hold then, and each item leads to its record.
TEST_F(CheckConstraintsPageTest, AnInitAloneRefillsTheListFromTheReloadedRecords) {
  ZEMTable table = twoColumns();
  constraint(table, "C1", "A > 0");
  open(table);
  create("C2", "B > 0");
  designerWindow()->notebookWindow()->sendEvent(ZEMGEventId::zemgInit, 0, 0);
  // C2 was never saved, so reloading from the model drops it. C1 is stored and stays.
  EXPECT_EQ(listed(), (Names{"<new>", "C1"}));
  pick(1);
  EXPECT_EQ(shown(QdrumtchPnl::QDRUMTCH_MLE_CONDITION), "A > 0");
}

TEST_F(CheckConstraintsPageTest, ConsecutiveDeletionsAllReachTheModelInOneSave) {
  ZEMTable table = twoColumns();
  for (const char* name : {"C1", "C2", "C3", "C4"}) constraint(table, name, "A > 0");
  open(table);
  // The list starts as "<new>", C1, C2, C3, C4. Three deletions wait together, and the save has to
  // carry out each of them without losing its place as records go.
  for (long item : {2, 2, 2}) {  // C2, C3 and C4, each moving up into the place of the one deleted
    pick(item);
    driver.expectBox("QDR2015I").answer(1);
    pressButton(QdrumtchPnl::QDRUMTCH_PUSH_DELETE);
  }
  apply();
  EXPECT_EQ(constraintsOf(table), (Constraints{{"C1", "A > 0"}}));
  EXPECT_EQ(pageOf<QdrumtchPnl>().records().size(), 1u);
}

// A constraint the person deleted stays out of the list whenever it is filled again before the save
// (here the refill the application asks of the notebook), though its record waits for the save.
TEST_F(CheckConstraintsPageTest, ARefillLeavesOutWhatWasDeleted) {
  ZEMTable table = twoColumns();
  constraint(table, "C1", "A > 0");
  constraint(table, "C2", "B > 0");
  open(table);
  pick(1);
  driver.expectBox("QDR2015I").answer(1);
  pressButton(QdrumtchPnl::QDRUMTCH_PUSH_DELETE);
  // Asks for the refill while the record of C1 still waits for its deletion. The save after it
  // must still delete C1, so the refill may not drop that record either.
  designerWindow()->notebookWindow()->sendEvent(KStandardEventId::setControls, 0, 0);
  EXPECT_EQ(listed(), (Names{"<new>", "C2"}));
  ok();
  EXPECT_EQ(constraintsOf(table), (Constraints{{"C2", "B > 0"}}));
}
