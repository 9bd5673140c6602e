// The primary-key page: what it offers and shows, the person's moves, what a save makes of them, and
// how it follows the columns page.

#include <gtest/gtest.h>

#include "key_pages/KeyPagesFixture.h"
#include "qdrum/key_pages/QdrumtppPnl.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/services/ZEMPKProp.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"
#include "support/TempFile.h"

namespace {

// Tests open the designer on a table of five columns that differ in nullability and move columns
// between the two lists with move(). They then check the lists, the column flags, the page's queue
// of actions and, after a save, the model. keyPage() turns the notebook to the page, while lists()
// reaches its control without turning, so the lists can be read while the columns page is on top.
// Nothing reaches the model until OK or Apply.
class PrimaryKeyPageTest : public KeyPagesFixture {
 protected:
  // Columns of nullability not null, null, with default, unique, not null.
  ZEMTable fiveColumns() { return fiveColumns(sample); }
  // Takes the repository as a parameter for tests that need their own, such as one kept in a file
  // or one for each round of a loop.
  static ZEMTable fiveColumns(SampleRepository& in) {
    return in.table("T", {{"A", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                          {"B", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::Null},
                          {"C", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNullWithDefault},
                          {"D", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNullUnique},
                          {"E", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull}});
  }
  QdrumtppPnl& keyPage() { return onPage<QdrumtppPnl>(); }
  ZEMGAddRemoveControl& lists() { return pageOf<QdrumtppPnl>().keyColumns(); }
  // The button decides where the name is looked for: in the available list for Add, in the
  // selected list for Remove. Each call moves one column.
  void move(const GvString& name, unsigned long button) {
    QdrumtppPnl& page = keyPage();
    YvListBox& list = button == ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON ? lists().availableList()
                                                                            : lists().selectedList();
    driver.select(list, name);
    driver.press(on(page, button));
  }
  // Asks in the fixed order A to E, not in key order, so a key on D and A reads as {"A", "D"}. All
  // five names must still exist; a test that renames or deletes one has to ask for the record
  // itself.
  Names flagged() {
    Names names;
    for (const char* name : {"A", "B", "C", "D", "E"})
      if (recordOf(name).is_PartOfPrimaryKey()) names.push_back(name);
    return names;
  }
  // The order of the names is the order of the proposed key. Both events are sent before the
  // helper returns, because they carry the addresses of its local variables.
  void propose(std::initializer_list<const char*> columns, const ZEMTable& table) {
    ZEMPDOList<ZEMColumn> proposed;
    for (const char* name : columns) proposed.add(SampleRepository::column(table, name));
    ZEMPKProp proposal(proposed);
    GvString kind = "Primary key";
    designerWindow()->sendEvent(ZEMGEventId::zemgSetAdviserData, gvParam(&proposal), gvParam(&kind));
    designerWindow()->sendEvent(ZEMGEventId::zemgDesignerClosed, 0, 0);
  }
};
}  // namespace

TEST_F(PrimaryKeyPageTest, OffersColumnsWithoutNullsInPositionOrderAndShowsTheKeyInKeyOrder) {
  ZEMTable table = fiveColumns();
  // The key runs against the column positions, so the test can tell key order from position order.
  primaryKey(table, {"D", "A"});
  open(table);
  // B is missing because it allows nulls, and A and D because the key already has them.
  EXPECT_EQ(available(lists()), (Names{"C", "E"}));
  EXPECT_EQ(selected(lists()), (Names{"D", "A"}));
  EXPECT_EQ(flagged(), (Names{"A", "D"}));
  EXPECT_EQ(pageOf<QdrumtppPnl>().get_KeyColumnCount(), 2);
}

TEST_F(PrimaryKeyPageTest, ButtonsAndDoubleClicksMoveColumnsAndOkSavesTheNamedKey) {
  ZEMTable table = fiveColumns();
  // The variation and revision are set so that the test can see them passed on to the key's own
  // name.
  table.set_FullName("", "T", "V1", "R2");
  sample.repository().store(table.getCacheObject());
  open(table);
  move("C", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
  keyPage();
  // The offered list was A, C, D, E. With C gone, index 2 is E; once E has moved too, index 0 is
  // still A. The key is then C, E, A, and taking E out leaves C, A.
  driver.doubleClick(lists().availableList(), 2);  // E
  driver.doubleClick(lists().availableList(), 0);  // A
  move("E", ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON);
  EXPECT_EQ(selected(lists()), (Names{"C", "A"}));
  EXPECT_EQ(available(lists()), (Names{"D", "E"}));
  EXPECT_EQ(flagged(), (Names{"A", "C"}));
  EXPECT_TRUE(primaryKeyOf(table).empty()) << "nothing reaches the model before the save";

  ok();
  EXPECT_EQ(primaryKeyOf(table), (Names{"C", "A"}));
  ZEMPrimaryKey key;
  ASSERT_TRUE(table.get_PrimaryKey(key));
  // The key is named after the table, with "_primKey" added.
  EXPECT_EQ(key.get_UOName().get_Name(), "T_primKey");
  EXPECT_EQ(key.get_UOName().get_Variation(), "V1");
  EXPECT_EQ(key.get_UOName().get_Revision(), "R2");
}

TEST_F(PrimaryKeyPageTest, CommandWithNothingHighlightedDoesNothing) {
  open(fiveColumns());
  driver.press(on(keyPage(), ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON));
  driver.press(on(keyPage(), ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON));
  EXPECT_TRUE(selected(lists()).empty());
  EXPECT_EQ(pageOf<QdrumtppPnl>().actionList().numberOfElements(), 0u);
}

TEST_F(PrimaryKeyPageTest, KeyThatAForeignKeyRefersToRefusesEveryChange) {
  ZEMTable parent = fiveColumns();
  primaryKey(parent, {"A"});
  ZEMTable child = sample.table("CHILD", {{"P", ZEMColumnEnum::INTEGER}});
  // This reference from another table is what protects the parent's key from changes.
  foreignKey(child, "FK1", parent, {"P"});
  open(parent);
  // Adding and removing are refused alike: C is tried from the available list and A from the
  // selected one.
  for (unsigned long button :
       {ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON, ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON}) {
    driver.expectBox("QDR2313E")
        .withTitle(DesignerTexts::tableDesignerTitle)
        .withType(0)
        .withButtons(1, 0, 0, 1);
    move(button == ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON ? "C" : "A", button);
    EXPECT_EQ(lists().get_AvailableItem(), "") << "the highlighting is cleared";
    EXPECT_EQ(lists().get_SelectedItem(), "");
  }
  // An adviser's proposal meets the same refusal as the buttons.
  driver.expectBox("QDR2313E");
  propose({"E"}, parent);
  EXPECT_EQ(selected(lists()), (Names{"A"}));
  EXPECT_EQ(pageOf<QdrumtppPnl>().actionList().numberOfElements(), 0u);
}

// A key the model protects keeps a column that now allows nulls (the column designer lets no key
// column allow nulls; the columns page may still report one): nothing is queued, and the save leaves
// the key as it was.
TEST_F(PrimaryKeyPageTest, ProtectedKeyKeepsAColumnThatNowAllowsNulls) {
  ZEMTable parent = fiveColumns();
  primaryKey(parent, {"A", "C"});
  ZEMTable child = sample.table("CHILD", {{"P"}, {"Q"}});
  foreignKey(child, "FK1", parent, {"P", "Q"});
  open(parent);
  // A is the first column of the key. No box is expected here, since the change comes from the
  // columns page and not from a move on this one.
  changeNulls(1, ZEMColumnEnum::Null);
  EXPECT_EQ(selected(lists()), (Names{"A", "C"}));
  EXPECT_EQ(pageOf<QdrumtppPnl>().actionList().numberOfElements(), 0u);
  ok();
  EXPECT_EQ(primaryKeyOf(parent), (Names{"A", "C"}));
}

TEST_F(PrimaryKeyPageTest, AdviserProposalReplacesTheSelectionAndTheFlags) {
  ZEMTable table = fiveColumns();
  primaryKey(table, {"A", "C"});
  open(table);
  propose({"E", "B", "D"}, table);  // B allows nulls and is not offered
  EXPECT_EQ(selected(lists()), (Names{"E", "D"}));
  // The flags of A and C are cleared as well as those of D and E set.
  EXPECT_EQ(flagged(), (Names{"D", "E"}));
  ok();
  EXPECT_EQ(primaryKeyOf(table), (Names{"E", "D"}));
  // The stored key took the new columns; no second key object stands beside it.
  EXPECT_EQ(objectsOf(ZEMPrimaryKey::kClassName), 1u);
}

TEST_F(PrimaryKeyPageTest, KeyEmptiedAndRefilledEndsAsOneKey) {
  // An existing key emptied and refilled keeps its object; a key made, emptied and refilled before the
  // save is made once.
  for (bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "existing key" : "new key");
    UserDriver::destroyAllWindows();
    SampleRepository local;
    ZEMTable table = fiveColumns(local);
    if (existing) primaryKey(table, {"A", "C"});
    // Remembered to compare identity after the save, as equal columns alone could also come from a
    // key deleted and made again.
    YvHalvernObject* before = table.getCacheObject()->firstRelated(YvRTRDTable::kHasPrimaryKey);
    open(table);
    // Gives the new key the same A and C as the stored one, so both rounds go through the same
    // three moves below.
    if (!existing) {
      move("A", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
      move("C", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
    }
    move("A", ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON);
    move("C", ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON);
    move("E", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
    ok();
    EXPECT_EQ(primaryKeyOf(table), (Names{"E"}));
    // Emptying queues a deletion or drops a creation, and refilling has to undo that: the save
    // must end with one key, not with none or two.
    EXPECT_EQ(objectsOf(ZEMPrimaryKey::kClassName), 1u);
    if (existing) {
      EXPECT_EQ(table.getCacheObject()->firstRelated(YvRTRDTable::kHasPrimaryKey), before);
    }
  }
}

TEST_F(PrimaryKeyPageTest, KeyRemovedWholeIsDeletedOnSave) {
  ZEMTable table = fiveColumns();
  primaryKey(table, {"A"});
  open(table);
  move("A", ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON);
  ok();
  EXPECT_TRUE(primaryKeyOf(table).empty());
  // primaryKeyOf() is empty both for a missing key and for one without columns, so the object
  // count shows that the key itself is gone.
  EXPECT_EQ(objectsOf(ZEMPrimaryKey::kClassName), 0u);
}

TEST_F(PrimaryKeyPageTest, EditsAfterApplyReachTheKeyTheApplyMade) {
  ZEMTable table = fiveColumns();
  open(table);
  move("A", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
  // The key is in the model from here on, and the moves below must change that key instead of
  // making another.
  apply();
  move("C", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
  move("A", ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON);
  ok();
  EXPECT_EQ(primaryKeyOf(table), (Names{"C"}));
  EXPECT_EQ(objectsOf(ZEMPrimaryKey::kClassName), 1u);
}

TEST_F(PrimaryKeyPageTest, ResetDiscardsWhatWasQueued) {
  ZEMTable table = fiveColumns();
  primaryKey(table, {"A"});
  open(table);
  move("A", ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON);
  move("C", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
  reset();
  EXPECT_EQ(selected(lists()), (Names{"A"}));
  EXPECT_EQ(available(lists()), (Names{"C", "D", "E"}));
  EXPECT_EQ(pageOf<QdrumtppPnl>().actionList().numberOfElements(), 0u);
  // Saving after the Reset shows that the earlier moves were dropped from the queue and not merely
  // hidden from the lists.
  ok();
  EXPECT_EQ(primaryKeyOf(table), (Names{"A"}));
}

TEST_F(PrimaryKeyPageTest, FollowsRenamesNullabilityAndNewColumnsOfTheColumnsPage) {
  ZEMTable table = fiveColumns();
  primaryKey(table, {"A", "C"});
  open(table);
  move("E", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
  renameColumn(5, "EE");
  EXPECT_EQ(selected(lists()), (Names{"A", "C", "EE"})) << "the key keeps its order";
  // C loses its place in the key and is not offered either, since it now allows nulls.
  changeNulls(3, ZEMColumnEnum::Null);                // C
  changeNulls(2, ZEMColumnEnum::NotNull);             // B
  changeNulls(2, ZEMColumnEnum::NotNullWithDefault);  // B again: listed once
  EXPECT_EQ(selected(lists()), (Names{"A", "EE"}));
  // B joins at the end of the list, after D, although its position in the table comes first;
  // position order holds for the list as it is opened.
  EXPECT_EQ(available(lists()), (Names{"D", "B"}));
  EXPECT_FALSE(recordOf("C").is_PartOfPrimaryKey());
  returnRow(newRow("N", ZEMColumnEnum::INTEGER));  // allows nulls: not offered
  QdrumtccObject& created = newRow("M", ZEMColumnEnum::INTEGER);
  created.set_Nulls(ZEMColumnEnum::NotNull);
  returnRow(created);
  EXPECT_EQ(available(lists()), (Names{"D", "B", "M"}));

  move("M", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
  ok();
  // The save carries everything at once: C left out, E under its new name and a column that did
  // not exist before.
  EXPECT_EQ(primaryKeyOf(table), (Names{"A", "EE", "M"}));
}

TEST_F(PrimaryKeyPageTest, ColumnDeletedOnTheColumnsPageTakesItsQueuedMovesWithIt) {
  ZEMTable table = fiveColumns();
  open(table);
  QdrumtccObject& created = newRow("N", ZEMColumnEnum::INTEGER);
  created.set_Nulls(ZEMColumnEnum::NotNull);
  returnRow(created);
  move("N", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
  move("A", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
  onPage<QdrumtpcPnl>();
  deleteRow(6);  // a column made since the save may go whatever uses it
  EXPECT_EQ(selected(lists()), (Names{"A"}));
  EXPECT_EQ(available(lists()), (Names{"C", "D", "E"}));
  // The queued addition of N is gone with the column. The creation must stay, because A still
  // needs the key.
  EXPECT_EQ(pageOf<QdrumtppPnl>().actionList().numberOfElements(), 2u) << "the key's creation and A";
  ok();
  EXPECT_EQ(primaryKeyOf(table), (Names{"A"}));
}

TEST_F(PrimaryKeyPageTest, ColumnsPageRefusesToDeleteAKeyColumnUntilTheKeyLetsItGo) {
  ZEMTable table = fiveColumns();
  primaryKey(table, {"A"});
  open(table);
  selectRow(1);
  driver.expectBox("QDR2034I").withInserts({"A"});
  press(QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);
  // Removing A clears its flag at once, so the columns page lets the column go although the model
  // still holds the old key until OK.
  move("A", ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON);
  onPage<QdrumtpcPnl>();
  deleteRow(1);
  ok();
  EXPECT_EQ(modelNames(table), (Names{"B", "C", "D", "E"}));
  EXPECT_TRUE(primaryKeyOf(table).empty());
}

TEST_F(PrimaryKeyPageTest, ReopenedTableShowsTheKeyTheFileHolds) {
  TempFile file;
  {
    // The block ends the first repository before the file is opened again, so the key is read from
    // the file.
    SampleRepository stored(file.path());
    ZEMTable table = fiveColumns(stored);
    open(table);
    // D is added before A so that the file has to keep key order; a key reread in position order
    // would show A first.
    move("D", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
    move("A", ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON);
    ok();
  }
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  std::unique_ptr<ZEMTable> reread(
      ZEMTable::retrieveByName(ZEMTableUOName("", "T", "", "", "", "", "SYSADM", "PRODSYS")));
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(primaryKeyOf(*reread), (Names{"D", "A"}));
  open(*reread);
  EXPECT_EQ(selected(lists()), (Names{"D", "A"}));
}
