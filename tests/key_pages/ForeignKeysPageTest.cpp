// The foreign-keys page: the parent-table search, the grid of column pairs and its matching rule,
// Create, Modify and Delete with their messages, the delete rules, what a save makes of them, and how
// it follows the columns page and the adviser.

#include <gtest/gtest.h>

#include <functional>

#include "key_pages/KeyPagesFixture.h"
#include "qdrum/framework/QdrumxpgPnl.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/key_pages/QdrumtpsPnl.h"
#include "qdrum/key_pages/resources/KeyPagesTexts.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/services/ZEMFKProp.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "support/TempFile.h"

namespace {
// One foreign key copied out of the model by value, so that a test can compare the whole saved
// state, key order included, in a single EXPECT_EQ. The defaulted comparison takes in the order of
// the columns too: {"D1", "C1"} and {"C1", "D1"} are different keys. The rule is the model's
// character; in these tests a save leaves 'R' for the restrict button, 'C' for cascade and 'N' for
// set null.
struct KeyOfModel {
  GvString name;
  GvString parent;
  Names columns;
  char rule;
  friend bool operator==(const KeyOfModel&, const KeyOfModel&) = default;
  // GoogleTest prints a failed comparison through this operator. A key named FK1 on D1 and C1 with
  // cascade reads as "FK1 -> ", the parent's full name, then " (D1 C1 ) C".
  friend std::ostream& operator<<(std::ostream& out, const KeyOfModel& key) {
    out << key.name << " -> " << key.parent << " (";
    for (const GvString& column : key.columns) out << column << " ";
    return out << ") " << key.rule;
  }
};

// Tests build a parent and a child table, open the designer on the child and then act through
// pick, findParent, name, choose, rule and pressKey. These go through keyPage(), which brings the
// page to the top first. The readers rows(), chosen() and keys() use pageOf instead and leave the
// notebook where it is, so a test can check the grid while the columns page is on top.
class ForeignKeysPageTest : public KeyPagesFixture {
 protected:
  // The parent: a primary key of DECIMAL(7,2) and CHAR(10).
  ZEMTable parentTable(SampleRepository& in, const GvString& name = "P") {
    // NAME stays outside the primary key, so a grid that wrongly showed a row for each parent
    // column would have three rows instead of two.
    ZEMTable parent = in.table(name, {{"DEC", ZEMColumnEnum::DECIMAL, 0, 7, 2, ZEMColumnEnum::NotNull},
                                      {"CODE", ZEMColumnEnum::CHAR, 10, 0, 0, ZEMColumnEnum::NotNull},
                                      {"NAME", ZEMColumnEnum::VARCHAR, 30}});
    // The key order sets the grid order: row 0 stands for DEC and row 1 for CODE. The lists given
    // to choose() rely on this.
    primaryKey(parent, {"DEC", "CODE"});
    return parent;
  }
  // Each column is either a match for a parent key column or misses it by one property. D1 fits
  // DECIMAL(7,2), while D2 differs in scale and D3 in precision. C1 and C3 fit CHAR(10), while C2
  // differs in length and V1 in type. The grid must therefore offer D1 in the first row and C1 and
  // C3 in the second. Tests also address these columns by position (C1 is 4, C2 is 5, C3 is 7), so
  // a column added in between would break them.
  ZEMTable childTable(SampleRepository& in) {
    return in.table("T", {{"D1", ZEMColumnEnum::DECIMAL, 0, 7, 2},
                          {"D2", ZEMColumnEnum::DECIMAL, 0, 7, 3},
                          {"D3", ZEMColumnEnum::DECIMAL, 0, 8, 2},
                          {"C1", ZEMColumnEnum::CHAR, 10},
                          {"C2", ZEMColumnEnum::CHAR, 12},
                          {"V1", ZEMColumnEnum::VARCHAR, 10},
                          {"C3", ZEMColumnEnum::CHAR, 10}});
  }

  QdrumtpsPnl& keyPage() { return onPage<QdrumtpsPnl>(); }
  // Create, Modify and Delete sit inside a button set, so the search goes through the set's id
  // first and then the button's.
  GvWindow& button(unsigned long id) {
    return UserDriver::find(keyPage(), {QdrumtpsPnl::QDRUMTPS_SET_BUTTONS, id});
  }
  void pressKey(unsigned long id) {
    // Search is found by its own id on the page and the other keys inside the button set; this
    // choice lets tests press any of them the same way.
    GvWindow& pressed = id == QdrumtpsPnl::QDRUMTPS_PUSH_SEARCH ? on(keyPage(), id) : button(id);
    driver.press(pressed);
  }
  // Entry 0 is the "<new>" line, so listed keys count from 1.
  void pick(long entry) { driver.select(keyPage().keys(), entry); }
  // A new key: the entry for it, the search, the parent chosen in the search dialog.
  void findParent(const ZEMTable& parent) {
    // Search is disabled while a listed key is selected, so the new-key entry has to be picked
    // before the press.
    pick(0);
    pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_SEARCH);
    YvSearchRepositoryDialog* dialog = YvSearchRepositoryDialog::current();
    // A failed ASSERT leaves this helper alone; the calling test goes on and will then report
    // further failures from an unfilled grid.
    ASSERT_NE(dialog, nullptr);
    dialog->choose({parent.getCacheObject()});
    // Lets the page finish with the chosen table before the caller reads the parent entry or works
    // on the grid rows.
    driver.runUntilIdle();
  }
  void name(const GvString& text) { driver.type(on(keyPage(), QdrumtpsPnl::QDRUMTPS_ENTRY_NAME), text); }
  // The first name goes to row 0, the second to row 1 and so on. An empty string picks the blank
  // entry, which clears the row, and rows beyond the given names keep what they had. More names
  // than rows fails at the call to at().
  void choose(std::initializer_list<const char*> children) {
    std::size_t row = 0;
    for (const char* child : children) driver.select(*keyPage().rowChoices().at(row++), GvString(child));
  }
  void rule(unsigned long radio) { driver.press(on(keyPage(), radio)); }
  // The parent comes first because its search result builds the rows that choose() fills. A
  // successful Create leaves the new key selected, so name(), choose() and Modify that follow
  // directly edit that key and not the new-key entry.
  void create(const GvString& keyName, const ZEMTable& parent, std::initializer_list<const char*> children) {
    findParent(parent);
    name(keyName);
    choose(children);
    pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_CREATE);
  }
  // Gives each row's offered entries as shown, with the leading blank included: a row that matches
  // D1 alone reads as {"", "D1"}.
  std::vector<Names> rows() {
    std::vector<Names> shown;
    for (YvComboBox* combo : pageOf<QdrumtpsPnl>().rowChoices()) {
      Names entries;
      for (long i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i));
      shown.push_back(entries);
    }
    return shown;
  }
  // One text for each grid row, blank for a row with nothing chosen. With no rows on the page the
  // result is an empty list, which is how a test sees that no key is shown.
  Names chosen() {
    Names texts;
    for (YvComboBox* combo : pageOf<QdrumtpsPnl>().rowChoices()) texts.push_back(combo->text());
    return texts;
  }
  // The "<new>" line is included, so a size of 2 means one listed key.
  Names keys() { return items(pageOf<QdrumtpsPnl>().keys()); }
  static std::vector<KeyOfModel> foreignKeysOf(const ZEMTable& table) {
    std::vector<KeyOfModel> keys;
    ZEMForeignKey key;
    // The same key object is filled again at each step, so its values are copied out before the
    // loop moves on. A table without foreign keys gives an empty list.
    for (bool more = table.get_FirstForeignKey(key); more; more = table.get_NextForeignKey(key))
      keys.push_back({key.get_ConstraintName(), key.get_PrimaryTable().get_FullName(),
                      namesOf(key.get_ListOfColumns()), key.get_DeleteOption()});
    return keys;
  }
};
}  // namespace

TEST_F(ForeignKeysPageTest, SearchWithoutARelationalSystemIsRefused) {
  openNew();
  driver.turnTo(*designerWindow()->notebookWindow(), GvResourceLibrary::text(TableDesignerTexts::generalTab));
  // Blanking the entry of the general page is enough: the foreign-keys page must go by what the
  // designer shows now, not by the system stored with the table.
  driver.type(UserDriver::find(*designerWindow(), {QdrumxpgPnl::pageId, QdrumxpgPnl::QDRUMXPG_ENTRY_SYSTEM}),
              "");
  pick(0);
  driver.expectBox("QDR2427E").withType(0).withTitle(0);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_SEARCH);
  // The refusal has to come before a search window is asked for, not after it has opened.
  EXPECT_TRUE(YvSearchRepositoryDialog::requests().empty());
}

TEST_F(ForeignKeysPageTest, SearchFindsTablesOfTheSystemAndTheResultFillsTheGridWithMatchingColumns) {
  // The apostrophe in the name is deliberate: inside the query it has to be doubled, so PROD'SYS
  // must appear as 'PROD''SYS'.
  sample.system("PROD'SYS");
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  // Tables made after this call belong to the other system. ELSEWHERE would fit as a parent, so
  // its absence from the results shows that the system limits the search.
  sample.system("OTHER");
  parentTable(sample, "ELSEWHERE");
  open(child);
  pick(0);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_SEARCH);

  const popOrSearchData& request = YvSearchRepositoryDialog::requests().back();
  EXPECT_EQ(request.objectClass, "HalvernTRDTable");
  EXPECT_EQ(request.nameFormat, "%:%:%:%:%<%:%>");
  EXPECT_EQ(request.target, &on(keyPage(), QdrumtpsPnl::QDRUMTPS_ENTRY_PARENT));
  EXPECT_TRUE(request.query.includes("onRelationalSystem..wbName = 'PROD''SYS'")) << request.query;
  YvSearchRepositoryDialog& dialog = *YvSearchRepositoryDialog::current();
  EXPECT_EQ(dialog.search("%").size(), 2u) << "the two tables of PROD'SYS, not the one of OTHER";
  EXPECT_EQ(dialog.search("SYSADM.P").size(), 1u);
  // If the quote in the pattern were passed on unchanged, the literal would end after x and the
  // comparison 'a' = 'a' would let tables through. Taken as plain text, the pattern fits no table
  // name.
  EXPECT_TRUE(dialog.search("x' or 'a' = 'a").empty()) << "a pattern cannot end the literal";

  dialog.choose({parent.getCacheObject()});
  driver.runUntilIdle();
  EXPECT_EQ(on(keyPage(), QdrumtpsPnl::QDRUMTPS_ENTRY_PARENT).text(), parent.get_FullName());
  // Stops the test here if the row count is wrong, since the next lines index both rows.
  ASSERT_EQ(keyPage().rowLabels().size(), 2u);
  EXPECT_EQ(keyPage().rowLabels()[0]->id(), 202u);
  EXPECT_EQ(keyPage().rowLabels()[1]->text(), "CODE");
  EXPECT_EQ(keyPage().rowChoices()[1]->id(), 206u);
  EXPECT_EQ(rows(), (std::vector<Names>{{"", "D1"}, {"", "C1", "C3"}}));
  // Nothing is chosen on the person's behalf, not even in the first row, where D1 is the sole
  // match.
  EXPECT_EQ(chosen(), (Names{"", ""}));
}

// The search window stays open while the person works on: a result that comes once a listed key is
// shown belongs to no key. Modify then keeps the key's own parent and child columns.
TEST_F(ForeignKeysPageTest, SearchResultForAnotherItemThanTheNewKeyIsNotTaken) {
  ZEMTable parent = parentTable(sample);
  ZEMTable other = parentTable(sample, "OTHER");
  ZEMTable child = childTable(sample);
  foreignKey(child, "FK1", parent, {"D1", "C1"});
  open(child);
  pick(0);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_SEARCH);
  YvSearchRepositoryDialog& dialog = *YvSearchRepositoryDialog::current();
  // The search was started for the new key, but FK1 is selected by the time its result arrives.
  pick(1);
  EXPECT_FALSE(on(keyPage(), QdrumtpsPnl::QDRUMTPS_PUSH_SEARCH).isEnabled());
  dialog.choose({other.getCacheObject()});
  driver.runUntilIdle();
  EXPECT_EQ(on(keyPage(), QdrumtpsPnl::QDRUMTPS_ENTRY_PARENT).text(), parent.get_FullName());
  EXPECT_EQ(chosen(), (Names{"D1", "C1"}));
  EXPECT_EQ(pageOf<QdrumxpgPnl>().systemUseCount(), 0) << "no parent was taken";

  // The rule is changed so that Modify has something to carry to the model; the saved key then
  // shows 'C' beside its old parent and columns.
  rule(QdrumtpsPnl::QDRUMTPS_RADIO_CASCADE);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  ok();
  EXPECT_EQ(foreignKeysOf(child),
            (std::vector<KeyOfModel>{{"FK1", parent.get_FullName(), {"D1", "C1"}, 'C'}}));
}

// The general page counts the keys that depend on the relational system: one more for each parent a
// search gave, the same parent again included; one less for each Delete; Create and Modify change
// nothing.
TEST_F(ForeignKeysPageTest, SearchResultsAndDeletionsCountTheSystemsUses) {
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  foreignKey(child, "OLD", parent, {"D1", "C1"});
  open(child);
  // Reads the general page without turning to it, so the count can be checked between steps on the
  // foreign-keys page.
  auto uses = [this] { return pageOf<QdrumxpgPnl>().systemUseCount(); };
  findParent(parent);
  findParent(parent);
  // OLD was in the model when the designer opened and adds nothing here: the two are the two
  // searches, although both gave the same parent and no key has been created yet.
  EXPECT_EQ(uses(), 2);
  name("FK1");
  choose({"D1", "C3"});
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_CREATE);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  EXPECT_EQ(uses(), 2);
  // The list is "<new>", OLD, FK1. Deleting entry 2 first leaves OLD at entry 1; the other way
  // round FK1 would move up and entry 2 would be gone.
  for (long item : {2, 1}) {
    pick(item);
    driver.expectBox("QDR2015I").answer(1);
    pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_DELETE);
  }
  EXPECT_EQ(uses(), 0);
}

// The name takes eight characters, the parent's full name (which only a search fills) 255.
TEST_F(ForeignKeysPageTest, EntryLimitsOfTheNameAndTheParent) {
  open(childTable(sample));
  const std::pair<unsigned long, std::size_t> limits[] = {{QdrumtpsPnl::QDRUMTPS_ENTRY_NAME, 8},
                                                          {QdrumtpsPnl::QDRUMTPS_ENTRY_PARENT, 255}};
  for (const auto& [field, limit] : limits)
    EXPECT_EQ(UserDriver::as<YvEntryField>(on(keyPage(), field)).limit(), limit) << field;
}

TEST_F(ForeignKeysPageTest, CreateRefusesWhatCannotBeAKey) {
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  foreignKey(child, "OLD", parent, {"D1", "C1"});
  open(child);
  // Each case changes one thing about an otherwise acceptable key. With search false the new entry
  // is picked but no parent is taken, so there are no rows to fill and children stays empty.
  struct Case {
    const char* what;
    const char* name;
    bool search;
    std::vector<const char*> children;
    const char* message;
  } cases[] = {
      {"blank name", "  ", true, {"D1", "C3"}, "QDR2486E"},
      {"a listed name", "OLD", true, {"D1", "C3"}, "QDR2021I"},
      {"the new-key entry", "<new>", true, {"D1", "C3"}, "QDR2021I"},
      {"no parent table", "FK1", false, {}, "QDR2023I"},
      {"a row left empty", "FK1", true, {"D1"}, "QDR2485E"},
      {"the columns of a listed key", "FK1", true, {"D1", "C1"}, "QDR2485E"},
  };
  // A case begins by picking the new-key entry again, and by a fresh search where it needs a
  // parent, so the rows chosen for the case before do not carry over. OLD holds D1 and C1, which
  // is why those columns are refused under another name, while D1 and C3 would pass. "<new>"
  // counts as a listed name because it is the text of entry 0.
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.what);
    if (refused.search) {
      findParent(parent);
    } else {
      pick(0);
    }
    name(refused.name);
    std::size_t row = 0;
    for (const char* child : refused.children)
      driver.select(*keyPage().rowChoices().at(row++), GvString(child));
    // The expectation is set up before the press, because the box appears while the press is being
    // handled.
    auto& box = driver.expectBox(refused.message).withTitle(KeyPagesTexts::foreignKeyTitle).withType(0);
    // Among these messages the test checks inserts for the missing parent alone, whose text names
    // the thing that was left out.
    if (std::string(refused.message) == "QDR2023I")
      box.withInserts({GvResourceLibrary::text(KeyPagesTexts::parentTableWord)});
    pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_CREATE);
    // Still "<new>" and OLD: the refused key was not listed.
    EXPECT_EQ(keys().size(), 2u);
  }
  // Nothing was queued for the save either, in any of the cases.
  EXPECT_EQ(keyPage().actionList().numberOfElements(), 0u);
}

TEST_F(ForeignKeysPageTest, TwoRowsChoosingOneColumnAreRefused) {
  ZEMTable parent = sample.table("P2", {{"A", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                                        {"B", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull}});
  primaryKey(parent, {"A", "B"});
  // Y is there to show that the types must be equal: both parent columns are INTEGER, so each row
  // offers X and neither offers the SMALLINT.
  open(sample.table("T", {{"X", ZEMColumnEnum::INTEGER}, {"Y", ZEMColumnEnum::SMALLINT}}));
  findParent(parent);
  EXPECT_EQ(rows(), (std::vector<Names>{{"", "X"}, {"", "X"}})) << "INTEGER never matches SMALLINT";
  name("FK1");
  // The grid does not take X out of the second row once the first has it, so the check on Create
  // has to catch the repeated column.
  choose({"X", "X"});
  driver.expectBox("QDR2485E");
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_CREATE);
}

TEST_F(ForeignKeysPageTest, CreatedKeyIsListedCountedAndSavedWithItsRule) {
  TempFile file;
  {
    // This repository lives in a block of its own, so it is gone before the same file is opened
    // again below. What is read there comes from the file, not from objects still in memory.
    SampleRepository stored(file.path());
    // Version 259 brings the no-action button, which is then the default rule.
    stored.system("PRODSYS", 259);
    ZEMTable parent = parentTable(stored);
    ZEMTable child = childTable(stored);
    open(child);
    findParent(parent);
    EXPECT_TRUE(on(keyPage(), QdrumtpsPnl::QDRUMTPS_RADIO_NOACTION).isVisible());
    EXPECT_TRUE(
        UserDriver::findAs<YvRadioButton>(keyPage(), QdrumtpsPnl::QDRUMTPS_RADIO_NOACTION).isSelected())
        << "a new key starts with no action on 259";
    name("FK1");
    choose({"D1", "C3"});
    // Moving away from the default makes the saved 'C' proof that the person's choice was stored.
    rule(QdrumtpsPnl::QDRUMTPS_RADIO_CASCADE);
    pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_CREATE);
    EXPECT_EQ(keys(), (Names{"<new>", "FK1"}));
    EXPECT_EQ(keyPage().keys().selection(), 1);
    EXPECT_TRUE(button(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY).isEnabled());
    EXPECT_FALSE(button(QdrumtpsPnl::QDRUMTPS_PUSH_CREATE).isEnabled());
    // The column's flag follows Create at once, while the model still has no key. The columns page
    // depends on that flag before any save.
    EXPECT_TRUE(recordOf("C3").is_PartOfForeignKey());
    EXPECT_FALSE(recordOf("C1").is_PartOfForeignKey());
    // Create only queues the key; the save makes it.
    EXPECT_TRUE(foreignKeysOf(child).empty());
    ok();
    EXPECT_EQ(foreignKeysOf(child),
              (std::vector<KeyOfModel>{{"FK1", parent.get_FullName(), {"D1", "C3"}, 'C'}}));
  }
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  // The lookup goes by creator, table name and system, and the result is owned by the test.
  std::unique_ptr<ZEMTable> reread(
      ZEMTable::retrieveByName(ZEMTableUOName("", "T", "", "", "", "", "SYSADM", "PRODSYS")));
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(foreignKeysOf(*reread).size(), 1u);
  open(*reread);
  pick(1);
  EXPECT_EQ(on(keyPage(), QdrumtpsPnl::QDRUMTPS_ENTRY_NAME).text(), "FK1");
  EXPECT_EQ(chosen(), (Names{"D1", "C3"}));
  EXPECT_TRUE(UserDriver::findAs<YvRadioButton>(keyPage(), QdrumtpsPnl::QDRUMTPS_RADIO_CASCADE).isSelected());
}

// setButtons() works out the state of the buttons from what the controls hold when it is called. A
// blank row, the column set of a listed key or a listed name disables Create, matching what Create
// itself refuses.
TEST_F(ForeignKeysPageTest, ButtonRuleForOtherModulesFollowsTheControls) {
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  foreignKey(child, "OLD", parent, {"D1", "C1"});
  open(child);
  findParent(parent);
  name("FK1");
  QdrumtpsPnl& page = keyPage();
  const struct {
    std::vector<const char*> children;
    bool create;
  } cases[] = {{{"D1", ""}, false}, {{"D1", "C1"}, false}, {{"D1", "C3"}, true}};
  for (const auto& state : cases) {
    std::size_t row = 0;
    // Both rows are set in each case, so nothing is left over from the case before: D1 with a
    // blank, then OLD's own D1 and C1, then the free pair D1 and C3.
    for (const char* column : state.children) driver.select(*page.rowChoices().at(row++), GvString(column));
    page.setButtons();
    EXPECT_EQ(button(QdrumtpsPnl::QDRUMTPS_PUSH_CREATE).isEnabled(), state.create);
    EXPECT_TRUE(button(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY).isEnabled() == state.create)
        << "item 0 is selected";
  }
  // The columns are still the acceptable D1 and C3, so the name alone turns Create off.
  name("OLD");
  page.setButtons();
  EXPECT_FALSE(button(QdrumtpsPnl::QDRUMTPS_PUSH_CREATE).isEnabled()) << "the name is listed";
}

TEST_F(ForeignKeysPageTest, NoActionIsOfferedOnlyOnVersion259) {
  for (int version : {257, 258, 259, 513}) {
    SCOPED_TRACE(version);
    // Each version gets a designer and a repository of its own; the one from the round before is
    // closed first.
    UserDriver::destroyAllWindows();
    SampleRepository local;
    local.system("PRODSYS", version);
    open(childTable(local));
    pick(0);
    EXPECT_EQ(on(keyPage(), QdrumtpsPnl::QDRUMTPS_RADIO_NOACTION).isVisible(), version == 259);
    // Restrict is the default wherever no action is not offered. The version must be exactly 259:
    // 513 is higher and still does not have it.
    EXPECT_EQ(UserDriver::findAs<YvRadioButton>(keyPage(), QdrumtpsPnl::QDRUMTPS_RADIO_RESTRICT).isSelected(),
              version != 259);
  }
}

TEST_F(ForeignKeysPageTest, ModifyAndDeleteReachTheModelKeys) {
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  // 'N' has to come back as the set-null button, which shows that the page reads the stored rule
  // and not its default.
  foreignKey(child, "FKA", parent, {"D1", "C1"}, 'N');
  foreignKey(child, "FKB", parent, {"D1", "C3"});
  open(child);
  EXPECT_EQ(keys(), (Names{"<new>", "FKA", "FKB"}));
  EXPECT_EQ(chosen(), Names{}) << "no key is shown until one is picked";
  pick(1);
  EXPECT_TRUE(UserDriver::findAs<YvRadioButton>(keyPage(), QdrumtpsPnl::QDRUMTPS_RADIO_SETNULL).isSelected());
  EXPECT_FALSE(on(keyPage(), QdrumtpsPnl::QDRUMTPS_PUSH_SEARCH).isEnabled())
      << "a listed key keeps its parent";
  // The new name replaces the old one at the same place in the list, so FKB is still entry 2
  // afterwards.
  name("FKX");
  rule(QdrumtpsPnl::QDRUMTPS_RADIO_RESTRICT);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  EXPECT_EQ(keys(), (Names{"<new>", "FKX", "FKB"}));
  pick(2);
  // Answer 2 leaves the key alone, so the second press finds it still selected and asks again;
  // answer 1 then deletes it.
  driver.expectBox("QDR2015I")
      .withTitle(KeyPagesTexts::keysTitle)
      .withType(1)
      .withButtons(1, 2, 0, 2)
      .answer(2);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_DELETE);
  driver.expectBox("QDR2015I").answer(1);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_DELETE);
  EXPECT_EQ(keys(), (Names{"<new>", "FKX"}));
  EXPECT_FALSE(on(keyPage(), QdrumtpsPnl::QDRUMTPS_ENTRY_NAME).isEnabled()) << "the definition is closed";
  // FKB was the one key that chose C3, so the flag goes with it, before the save.
  EXPECT_FALSE(recordOf("C3").is_PartOfForeignKey());
  ok();
  EXPECT_EQ(foreignKeysOf(child),
            (std::vector<KeyOfModel>{{"FKX", parent.get_FullName(), {"D1", "C1"}, 'R'}}));
  // FKX is the stored FKA changed in place and FKB is gone, so one object remains.
  EXPECT_EQ(objectsOf(ZEMForeignKey::kClassName), 1u);
}

TEST_F(ForeignKeysPageTest, ModifyChecksLikeCreateAndNothingActsOnTheNewKeyEntry) {
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  foreignKey(child, "FKA", parent, {"D1", "C1"});
  foreignKey(child, "FKB", parent, {"D1", "C3"});
  open(child);
  pick(1);
  name(" ");
  driver.expectBox("QDR2486E").withTitle(KeyPagesTexts::foreignKeyTitle);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  name("FKB");
  driver.expectBox("QDR2021I").withTitle(KeyPagesTexts::foreignKeyTitle);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  // Back to its own name, which must not count as already listed. The next refusal is therefore
  // about the columns D1 and C3, which belong to FKB.
  name("FKA");
  choose({"D1", "C3"});
  driver.expectBox("QDR2485E").withTitle(KeyPagesTexts::foreignKeyTitle);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  // The first row is cleared, so the key is incomplete although C1 is chosen.
  choose({"", "C1"});
  driver.expectBox("QDR2485E");
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  // After an adviser proposal Modify and Delete are enabled while the new-key entry may be selected.
  pick(0);
  // The proposal has no child columns; it is here to enable the buttons and to be listed.
  ZEMFKProp proposal(ZEMFKProp::ProposedKey{"PROP", parent, ZEMPDOList<ZEMColumn>()});
  GvString kind = "Foreign key";
  designerWindow()->sendEvent(ZEMGEventId::zemgSetAdviserData, gvParam(&proposal), gvParam(&kind));
  designerWindow()->sendEvent(ZEMGEventId::zemgDesignerClosed, 0, 0);
  // With the new-key entry selected there is no key to change or delete, so neither press
  // announces a box and the list stays as it was.
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_DELETE);
  EXPECT_EQ(keys(), (Names{"<new>", "FKA", "FKB", "PROP"}));
  EXPECT_EQ(keyPage().actionList().numberOfElements(), 1u) << "the proposal alone";
}

TEST_F(ForeignKeysPageTest, KeyMadeAndRenamedBeforeTheSaveIsMadeUnderItsNewName) {
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  open(child);
  create("FK1", parent, {"D1", "C1"});
  // Create left FK1 selected, so this renames it before any save has made it in the model.
  name("FK2");
  choose({"D1", "C3"});
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  // D1 and C1 are free again because the Modify above moved FK2 to D1 and C3; without it this
  // Create would be refused.
  create("FK3", parent, {"D1", "C1"});
  // The list is "<new>", FK2, FK3, so this is the key made a moment ago.
  pick(2);
  driver.expectBox("QDR2015I").answer(1);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_DELETE);
  ok();
  EXPECT_EQ(foreignKeysOf(child),
            (std::vector<KeyOfModel>{{"FK2", parent.get_FullName(), {"D1", "C3"}, 'R'}}));
  // FK3 was created and deleted between two saves and must leave no object behind.
  EXPECT_EQ(objectsOf(ZEMForeignKey::kClassName), 1u);
}

TEST_F(ForeignKeysPageTest, EditsAfterApplyReachTheKeyTheApplyMade) {
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  open(child);
  create("FK1", parent, {"D1", "C1"});
  // The key now exists in the model while the designer stays open. The page has to tie its entry
  // to that key, or the change below would miss it or make a second one.
  apply();
  pick(1);
  rule(QdrumtpsPnl::QDRUMTPS_RADIO_SETNULL);
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  ok();
  EXPECT_EQ(foreignKeysOf(child),
            (std::vector<KeyOfModel>{{"FK1", parent.get_FullName(), {"D1", "C1"}, 'N'}}));
}

TEST_F(ForeignKeysPageTest, RenamesAndDeletionsOfTheColumnsPageReachTheGridAndTheDefinitions) {
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  foreignKey(child, "FKA", parent, {"D1", "C1"});
  open(child);
  // A ninth-hour match for CODE: the eighth column, CHAR(10) like C1 and C3, so it must join the
  // second row.
  QdrumtccObject& created = newRow("N", ZEMColumnEnum::CHAR, 10);
  returnRow(created);
  findParent(parent);
  EXPECT_EQ(rows()[1], (Names{"", "C1", "C3", "N"}));
  renameColumn(4, "CX");  // C1
  // The renamed column keeps its place in the row.
  EXPECT_EQ(rows()[1], (Names{"", "CX", "C3", "N"}));
  choose({"D1", "N"});
  // The deletion is done on the columns page, so that page has to be on top.
  onPage<QdrumtpcPnl>();
  deleteRow(8);  // N, made since the save
  EXPECT_EQ(rows()[1], (Names{"", "CX", "C3"}));
  // The row had chosen N; with the column gone it falls back to blank, and the choice in the other
  // row is kept.
  EXPECT_EQ(chosen(), (Names{"D1", ""}));
  returnRow(newRow("M", ZEMColumnEnum::CHAR, 10));
  EXPECT_EQ(rows()[1], (Names{"", "CX", "C3", "M"}));
  pick(1);
  // FKA was not on show during the rename, yet its chosen column follows it from C1 to CX.
  EXPECT_EQ(chosen(), (Names{"D1", "CX"}));
  EXPECT_EQ(rows()[1], (Names{"", "CX", "C3", "M"})) << "the definition took the new column too";
  ok();
  EXPECT_EQ(foreignKeysOf(child),
            (std::vector<KeyOfModel>{{"FKA", parent.get_FullName(), {"D1", "CX"}, 'R'}}));
}

TEST_F(ForeignKeysPageTest, AdviserProposalIsListedAndQueuedWithTheDefaultRule) {
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  open(child);
  ZEMPDOList<ZEMColumn> children;
  // Children are given in the order of the parent's key: D1 for DEC, then C3 for CODE.
  children.add(SampleRepository::column(child, "D1"));
  children.add(SampleRepository::column(child, "C3"));
  ZEMFKProp proposal(ZEMFKProp::ProposedKey{"PROP", parent, children});
  GvString kind = "Foreign key";
  // Called for its effect alone: it turns to the page, so that the page is on top when the
  // proposal arrives.
  keyPage();
  // The first event hands over the proposal and its kind by address, so both must stay alive until
  // the second event has been handled.
  designerWindow()->sendEvent(ZEMGEventId::zemgSetAdviserData, gvParam(&proposal), gvParam(&kind));
  designerWindow()->sendEvent(ZEMGEventId::zemgDesignerClosed, 0, 0);
  EXPECT_EQ(keys(), (Names{"<new>", "PROP"}));
  EXPECT_EQ(keyPage().keys().selection(), GvListBox::noSelection) << "the selection stays as it was";
  // A proposed key flags its columns just as one made with Create does.
  EXPECT_TRUE(recordOf("C3").is_PartOfForeignKey());
  ok();
  EXPECT_EQ(foreignKeysOf(child),
            (std::vector<KeyOfModel>{{"PROP", parent.get_FullName(), {"D1", "C3"}, 'R'}}));
}

TEST_F(ForeignKeysPageTest, ColumnsPageRefusesToDeleteAChildColumnUntilNoKeyChoosesIt) {
  ZEMTable parent = parentTable(sample);
  ZEMTable child = childTable(sample);
  foreignKey(child, "FKA", parent, {"D1", "C1"});
  open(child);
  selectRow(4);
  // The columns page refuses while the flag of C1 is set and names the column in its message.
  driver.expectBox("QDR2034I").withInserts({"C1"});
  press(QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);
  pick(1);
  choose({"D1", "C3"});
  // Giving C1 up on this page is enough; the deletion below passes before anything has been saved.
  pressKey(QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY);
  onPage<QdrumtpcPnl>();
  deleteRow(4);
  ok();
  EXPECT_EQ(foreignKeysOf(child),
            (std::vector<KeyOfModel>{{"FKA", parent.get_FullName(), {"D1", "C3"}, 'R'}}));
  EXPECT_EQ(SampleRepository::column(child, "C1").isNull(), true);
}

// A search offers the table's columns as they are at that moment, whatever the columns page did since
// the page last matched: the order an Apply gave the columns moved, a column made, renamed, deleted,
// given other nulls or another size.
TEST_F(ForeignKeysPageTest, EverySearchMatchesTheColumnsAsTheyAreNow) {
  ZEMTable parent = parentTable(sample);
  open(childTable(sample));
  // Runs a fresh search, turns back to the columns page so that the next edit can work there, and
  // reads the rows without leaving it.
  auto searched = [this, &parent] {
    findParent(parent);
    onPage<QdrumtpcPnl>();
    return rows();
  };
  EXPECT_EQ(searched(), (std::vector<Names>{{"", "D1"}, {"", "C1", "C3"}}));
  // The steps build on one another, so their order and positions matter. After the move the
  // columns are D1, D2, D3, C3, C1, C2, V1. That puts C1 at 5 for the rename; deleting 4 removes
  // C3 and brings CX to 4 and C2 to 5, where the last two steps find them.
  const struct {
    const char* what;
    std::function<void()> edit;
    Names codes;
  } steps[] = {
      {"moved and applied",
       [this] {
         selectRow(7);  // C3, up above C1
         for (int i = 0; i < 3; ++i) press(QdrumtpcPnl::QDRUMTPC_PUSH_UP);
         // The moved order counts for the grid once the Apply has given it to the columns.
         apply();
       },
       {"", "C3", "C1"}},
      {"made", [this] { returnRow(newRow("N", ZEMColumnEnum::CHAR, 10)); }, {"", "C3", "C1", "N"}},
      {"renamed", [this] { renameColumn(5, "CX"); }, {"", "C3", "CX", "N"}},
      {"deleted", [this] { deleteRow(4); }, {"", "CX", "N"}},
      {"nulls", [this] { changeNulls(4, ZEMColumnEnum::NotNull); }, {"", "CX", "N"}},
      {"sized",
       [this] {
         row(5).set_Length(10);  // C2, CHAR(12) until now
         returnRow(row(5));
       },
       {"", "CX", "C2", "N"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.edit();
    std::vector<Names> shown = searched();
    // The next lines index both rows, so a wrong count must end the test.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (Names{"", "D1"}));
    EXPECT_EQ(shown[1], step.codes);
  }
}
