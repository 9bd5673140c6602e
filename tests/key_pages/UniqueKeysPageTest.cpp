// The unique-keys page: its list of keys, Create, Modify and Delete with their messages, what a save
// makes of them, the use counts of the column records, and how it follows the columns page.

#include <gtest/gtest.h>

#include "key_pages/KeyPagesFixture.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/key_pages/QdrumtpuPnl.h"
#include "qdrum/key_pages/resources/KeyPagesTexts.h"
#include "support/TempFile.h"

namespace {
// Entry 0 of the key list is the entry for a new key, so the table's own keys count from 1 in
// `define`, `modify` and `deleteKey`. These helpers select and press through the driver, so a box
// the page raises must be announced with `expectBox` before the helper runs.
class UniqueKeysPageTest : public KeyPagesFixture {
 protected:
  // A, B and C can be key columns; D allows nulls and so is not offered. The repository is a
  // parameter so that a test can keep the table in a file instead of `sample`.
  ZEMTable fourColumns(SampleRepository& in) {
    return in.table("T", {{"A", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                          {"B", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                          {"C", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNullWithDefault},
                          {"D", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::Null}});
  }
  ZEMTable fourColumns() { return fourColumns(sample); }
  QdrumtpuPnl& keyPage() { return onPage<QdrumtpuPnl>(); }
  Names keys() { return items(pageOf<QdrumtpuPnl>().keys()); }
  ZEMGAddRemoveControl& lists() { return pageOf<QdrumtpuPnl>().keyColumns(); }
  // The person picks the list entry, then the key's columns, one by one.
  void define(long entry, std::initializer_list<const char*> columns) {
    QdrumtpuPnl& page = keyPage();
    driver.select(page.keys(), entry);
    // Each added column goes to the end of the key, so the order of `columns` is the order of the
    // key: {"C", "A"} is listed as "C!A".
    for (const char* name : columns) {
      driver.select(lists().availableList(), GvString(name));
      driver.press(on(page, ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON));
    }
  }
  void pressButton(unsigned long button) { driver.press(on(keyPage(), button)); }
  void create(std::initializer_list<const char*> columns) {
    define(0, columns);
    pressButton(QdrumtpuPnl::QDRUMTPU_PUSH_ADD);
  }
  // Gives the listed key `entry` exactly these columns.
  void modify(long entry, std::initializer_list<const char*> columns) {
    // With no columns `define` only selects the entry, which loads the key's present columns into
    // the selected list.
    define(entry, {});
    // Each removal shortens the list, so position 0 is the next column until none is left.
    // Emptying it first gives the key the order of `columns`, not a mix with its old order.
    while (lists().totalSelectedItems() > 0) {
      driver.select(lists().selectedList(), 0);
      driver.press(on(keyPage(), ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON));
    }
    for (const char* name : columns) {
      driver.select(lists().availableList(), GvString(name));
      driver.press(on(keyPage(), ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON));
    }
    pressButton(QdrumtpuPnl::QDRUMTPU_PUSH_CHANGE);
  }
  // Answer 1 confirms the deletion and 2 declines it. The box is announced before the button is
  // pressed because the press is what raises it.
  void deleteKey(long entry, int answer) {
    driver.select(keyPage().keys(), entry);
    driver.expectBox("QDR2015I")
        .withTitle(KeyPagesTexts::keysTitle)
        .withType(1)
        .withButtons(1, 2, 0, 2)
        .answer(answer);
    pressButton(QdrumtpuPnl::QDRUMTPU_PUSH_DELETE);
  }
  // The value tells whether some key uses the column, not how many do: with the keys A!B and A!B!C
  // both listed, A still reads 1. D is left out because it cannot be in a key.
  std::vector<int> counts() {
    std::vector<int> used;
    for (const char* name : {"A", "B", "C"}) used.push_back(recordOf(name).is_PartOfUniqueKey());
    return used;
  }
};
}  // namespace

TEST_F(UniqueKeysPageTest, ListsTheTableKeysByTheirColumnsAfterTheNewKeyEntry) {
  ZEMTable table = fourColumns();
  uniqueKey(table, {"B", "A"});
  uniqueKey(table, {"C"});
  open(table);
  EXPECT_EQ(keys(), (Names{GvResourceLibrary::text(KeyPagesTexts::newUniqueKey), "B!A", "C"}));
  EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1}));
  define(1, {});
  // The columns keep the key's order, B before A, although the table has A first.
  EXPECT_EQ(selected(lists()), (Names{"B", "A"}));
  EXPECT_EQ(available(lists()), (Names{"C"})) << "columns that allow nulls are not offered";
  QdrumtpuPnl& page = pageOf<QdrumtpuPnl>();
  // An existing key can be changed but not added again, so the two buttons are enabled in
  // opposition.
  EXPECT_FALSE(on(page, QdrumtpuPnl::QDRUMTPU_PUSH_ADD).isEnabled());
  EXPECT_TRUE(on(page, QdrumtpuPnl::QDRUMTPU_PUSH_CHANGE).isEnabled());
  EXPECT_TRUE(UserDriver::findAs<YvPushButton>(page, QdrumtpuPnl::QDRUMTPU_PUSH_DELETE).hasTabStop());
}

TEST_F(UniqueKeysPageTest, CreateRefusesAnEmptyKeyAndOneWithTheColumnsOfAnother) {
  ZEMTable table = fourColumns();
  uniqueKey(table, {"A", "B"});
  open(table);
  driver.expectBox("QDR2461E").withTitle(QdrumtpuPnl::pageId).withType(0);
  create({});
  driver.expectBox("QDR2463E").withTitle(QdrumtpuPnl::pageId).withType(0);
  // The order of columns does not make a key different: B, A is refused because A!B exists.
  create({"B", "A"});
  // The two entries are the one for a new key and A!B; neither refused key was listed, queued or
  // counted.
  EXPECT_EQ(keys().size(), 2u);
  EXPECT_EQ(pageOf<QdrumtpuPnl>().actionList().numberOfElements(), 0u);
  EXPECT_EQ(counts(), (std::vector<int>{1, 1, 0}));

  // Sharing columns with another key is allowed as long as the sets differ. Selecting entry 0
  // again also starts from an empty key, since nothing of the refused B, A shows in the result.
  create({"A", "B", "C"});
  EXPECT_EQ(keys().back(), "A!B!C");
  EXPECT_EQ(pageOf<QdrumtpuPnl>().keys().selection(), 2) << "the new key is shown";
  EXPECT_EQ(selected(lists()), (Names{"A", "B", "C"}));
  EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1}));
}

TEST_F(UniqueKeysPageTest, ModifyRefusesDuplicatesAndQueuesNothingForTheSameColumns) {
  ZEMTable table = fourColumns();
  uniqueKey(table, {"A", "B"});
  uniqueKey(table, {"C"});
  open(table);
  // The same columns in another order are no change: no box is expected, no action is queued, and
  // the entry still reads A!B further down.
  modify(1, {"B", "A"});
  EXPECT_EQ(pageOf<QdrumtpuPnl>().actionList().numberOfElements(), 0u);
  driver.expectBox("QDR2463E");
  // C alone is already the key at entry 2, so entry 1 may not become a second one.
  modify(1, {"C"});
  driver.expectBox("QDR2461E");
  modify(1, {});
  EXPECT_EQ(keys()[1], "A!B");
  modify(1, {"B"});
  EXPECT_EQ(keys()[1], "B");
  // Going from A!B to B releases A, while C is still held by the other key.
  EXPECT_EQ(counts(), (std::vector<int>{0, 1, 1}));
}

TEST_F(UniqueKeysPageTest, DeleteAsksAndAlwaysClosesTheDefinition) {
  ZEMTable table = fourColumns();
  uniqueKey(table, {"A"});
  open(table);
  // Declining keeps the key, yet the definition group is disabled just as after a deletion.
  deleteKey(1, 2);
  EXPECT_EQ(keys().size(), 2u);
  EXPECT_FALSE(on(pageOf<QdrumtpuPnl>(), QdrumtpuPnl::QDRUMTPU_GROUP_DEFINITION).isEnabled());
  deleteKey(1, 1);
  EXPECT_EQ(keys().size(), 1u);
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
  ok();
  EXPECT_TRUE(uniqueKeysOf(table).empty());
  // The key object itself must be gone from the repository, not merely detached from its table.
  EXPECT_EQ(objectsOf(ZEMUniqueKey::kClassName), 0u);
}

TEST_F(UniqueKeysPageTest, OkLeavesTheModelAndTheFileHoldingExactlyTheKeysShown) {
  // Declared outside the block so that the file outlives the repository that writes it and can be
  // opened a second time.
  TempFile file;
  {
    SampleRepository stored(file.path());
    ZEMTable table = fourColumns(stored);
    uniqueKey(table, {"A"});
    uniqueKey(table, {"B"});
    open(table);
    create({"C", "A"});
    modify(2, {"B", "C"});
    // Deleting comes last because it moves the later entries up: A, B, C!A becomes A, B!C, C!A and
    // then B!C, C!A. Done earlier, entry 2 would no longer be the key of B.
    deleteKey(1, 1);
    ok();
    EXPECT_EQ(uniqueKeysOf(table), (std::vector<Names>{{"B", "C"}, {"C", "A"}}));
  }
  // The first repository ended with the block, so what is read from here on comes from the file.
  // It has to be made current before the table is looked up by name.
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  std::unique_ptr<ZEMTable> reread(
      ZEMTable::retrieveByName(ZEMTableUOName("", "T", "", "", "", "", "SYSADM", "PRODSYS")));
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(uniqueKeysOf(*reread), (std::vector<Names>{{"B", "C"}, {"C", "A"}}));
  open(*reread);
  EXPECT_EQ(keys(), (Names{GvResourceLibrary::text(KeyPagesTexts::newUniqueKey), "B!C", "C!A"}));
}

TEST_F(UniqueKeysPageTest, KeysMadeOnThePageKeepTheirOwnPlaceholders) {
  ZEMTable table = fourColumns();
  open(table);
  create({"A", "B"});
  modify(1, {"C"});
  create({"A", "B"});  // the identity the first key was made under
  // Entry 1 has gone from A!B to C and now to B, while entry 2 is a new A!B. If the page told
  // unsaved keys apart by their first columns, this change could reach the wrong one.
  modify(1, {"B"});
  ok();
  EXPECT_EQ(uniqueKeysOf(table), (std::vector<Names>{{"B"}, {"A", "B"}}));
}

TEST_F(UniqueKeysPageTest, EditsAfterApplyReachTheKeys) {
  ZEMTable table = fourColumns();
  uniqueKey(table, {"A"});
  open(table);
  create({"B"});
  apply();
  // Entry 1 was in the table from the start and entry 2 was stored by the apply; both must still
  // be tied to their objects, or the save would lose an edit or leave more than two keys.
  modify(1, {"C"});
  modify(2, {"A", "B"});
  ok();
  EXPECT_EQ(uniqueKeysOf(table), (std::vector<Names>{{"C"}, {"A", "B"}}));
  EXPECT_EQ(objectsOf(ZEMUniqueKey::kClassName), 2u);
}

TEST_F(UniqueKeysPageTest, RenamesReachTheListTheRecordsAndTheQueuedKeys) {
  ZEMTable table = fourColumns();
  uniqueKey(table, {"A", "B"});
  uniqueKey(table, {"C"});
  open(table);
  create({"A", "C"});
  // Column 1 is A. It is used by a stored key and by A!C, which is only queued, so both must take
  // the new name.
  renameColumn(1, "X");
  EXPECT_EQ(keys(), (Names{GvResourceLibrary::text(KeyPagesTexts::newUniqueKey), "X!B", "C", "X!C"}));
  define(3, {});
  EXPECT_EQ(selected(lists()), (Names{"X", "C"}));
  ok();
  EXPECT_EQ(uniqueKeysOf(table), (std::vector<Names>{{"X", "B"}, {"C"}, {"X", "C"}}));
}

TEST_F(UniqueKeysPageTest, ColumnThatAllowsNullsOrIsDeletedLeavesEveryKeyAndAnEmptiedKeyGoesOnce) {
  ZEMTable table = fourColumns();
  uniqueKey(table, {"A", "B"});
  uniqueKey(table, {"B"});
  open(table);
  QdrumtccObject& created = newRow("N", ZEMColumnEnum::INTEGER);
  // Without this N would not be offered to the key made below.
  created.set_Nulls(ZEMColumnEnum::NotNull);
  returnRow(created);
  create({"N", "C"});
  // A!B shrinks to A, the key of B alone has no column left and disappears, and N!C is untouched.
  changeNulls(2, ZEMColumnEnum::Null);  // B
  EXPECT_EQ(keys(), (Names{GvResourceLibrary::text(KeyPagesTexts::newUniqueKey), "A", "N!C"}))
      << "the key of B alone is gone";
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 1}));
  onPage<QdrumtpcPnl>();
  // N follows the four columns of the table, hence row 5. Its key N!C is queued, not stored, and
  // shrinks to C.
  deleteRow(5);  // N
  EXPECT_EQ(keys(), (Names{GvResourceLibrary::text(KeyPagesTexts::newUniqueKey), "A", "C"}));
  define(0, {});
  // B now allows nulls, as D does, and N is deleted, so two columns remain on offer.
  EXPECT_EQ(available(lists()), (Names{"A", "C"}));
  ok();
  EXPECT_EQ(uniqueKeysOf(table), (std::vector<Names>{{"A"}, {"C"}}));
}

TEST_F(UniqueKeysPageTest, ColumnsPageRefusesToDeleteAKeyColumnUntilNoKeyUsesIt) {
  ZEMTable table = fourColumns();
  uniqueKey(table, {"A", "B"});
  open(table);
  selectRow(2);
  driver.expectBox("QDR2034I").withInserts({"B"});
  press(QdrumtpcPnl::QDRUMTPC_PUSH_DELETE);
  // Taking B out of the key is enough to free it, even though nothing has been saved yet; the same
  // row can then be deleted.
  modify(1, {"A"});
  onPage<QdrumtpcPnl>();
  deleteRow(2);
  ok();
  EXPECT_EQ(modelNames(table), (Names{"A", "C", "D"}));
  EXPECT_EQ(uniqueKeysOf(table), (std::vector<Names>{{"A"}}));
}
