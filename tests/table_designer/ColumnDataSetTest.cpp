// The column data set: what the columns page sends the other pages (with every init, after each save)
// and the set's own rules for records, positions and renames.

#include <gtest/gtest.h>

#include <functional>

#include "support/ColumnsPageFixture.h"

namespace {
using Names = std::vector<GvString>;

class ColumnDataSetTest : public ColumnsPageFixture {
 protected:
  std::size_t setsSent() const { return recorder.of(ZEMGEventId::zemgSetColumnData).size(); }
};

Qdrumtdc* record(const GvString& name, int position) {
  auto* made = new Qdrumtdc;
  made->set_Name(name);
  made->set_PositionInList(position);
  return made;
}
}  // namespace

TEST_F(ColumnDataSetTest, SetGoesToTheOtherPagesWithEveryInitAndAfterEverySave) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}, {"C"}});
  open(table);
  pressPad(*designerWindow(), ZEMGNoteBookButton5Pad::resetButton);
  ASSERT_EQ(setsSent(), 1u);
  EXPECT_EQ(recorder.sent.back().p1, gvParam(&page().columnDataSet()));
  EXPECT_EQ(namesByPosition(), (Names{"A", "B", "C"}));
  EXPECT_EQ(page().columnDataSet().elementWithKey("B")->get_Column(), row(2).get_Column())
      << "the record borrows the row's model column";

  deleteRow(1);
  EXPECT_EQ(setsSent(), 1u) << "a delete reaches the records only with the save";
  apply();
  EXPECT_EQ(setsSent(), 2u);
  EXPECT_EQ(namesByPosition(), (Names{"B", "C"}));
}

TEST_F(ColumnDataSetTest, TablesWithoutColumnsSendAnEmptySet) {
  for (bool withDefinition : {true, false}) {
    SCOPED_TRACE(withDefinition ? "empty definition" : "no definition");
    SampleRepository local;
    open(withDefinition ? local.tableWithEmptyDefinition("EMPTY") : local.tableWithoutDefinition("BARE"));
    recorder.clear();
    pressPad(*designerWindow(), ZEMGNoteBookButton5Pad::resetButton);
    EXPECT_EQ(setsSent(), 1u);
    EXPECT_EQ(container().rowCount(), 0);
    EXPECT_TRUE(page().columnDataSet().isEmpty());
    UserDriver::destroyAllWindows();
  }
  openNew();
  recorder.clear();
  pressPad(*designerWindow(), ZEMGNoteBookButton5Pad::resetButton);
  EXPECT_EQ(setsSent(), 1u) << "a new table, with no table object yet";
}

TEST(ColumnDataSet, PositionsAreFoundAfterEveryChange) {
  ZEMGColumnData set;
  EXPECT_EQ(set.elementAtPosition(1), nullptr);
  Qdrumtdc* a = record("A", 1);
  Qdrumtdc* b = record("B", 2);
  set.add(a);
  set.add(b);
  EXPECT_EQ(set.elementAtPosition(1), a);
  EXPECT_EQ(set.elementAtPosition(2), b);
  EXPECT_EQ(set.elementAtPosition(0), nullptr);
  EXPECT_EQ(set.elementAtPosition(3), nullptr);

  // A swap, as a move action makes it, is seen at once.
  a->set_PositionInList(2);
  b->set_PositionInList(1);
  EXPECT_EQ(set.elementAtPosition(1), b);
  EXPECT_EQ(set.elementAtPosition(2), a);

  // A record taken out is no longer found, and stays alive until the set goes.
  EXPECT_TRUE(set.removeElementWithKey("B"));
  EXPECT_EQ(set.elementAtPosition(1), nullptr);
  EXPECT_EQ(b->get_Name(), "B");
  EXPECT_FALSE(set.removeElementWithKey("B"));
}

TEST(ColumnDataSet, RenamedRecordIsFoundByItsNewNameOnly) {
  ZEMGColumnData set;
  Qdrumtdc* a = record("A", 1);
  set.add(a);
  set.removeElementWithKey("A");
  a->set_Name("Z");
  set.add(a);
  EXPECT_EQ(set.elementWithKey("Z"), a);
  EXPECT_FALSE(set.containsElementWithKey("A"));
  EXPECT_EQ(set.elementAtPosition(1), a);
}

// Pages that keep lists made from the set (the foreign-keys page's candidates by type) make them again
// when its revision moved: it moves with every change of what they read, and only then (a record is
// renamed outside the set, taken out and added again).
TEST(ColumnDataSet, RevisionMovesWithTheRecordsPositionsTypesAndSizes) {
  ZEMGColumnData set;
  Qdrumtdc* a = record("A", 1);
  set.add(a);
  set.add(record("B", 2));
  Qdrumtdc copy = *a;
  copy.set_Length(4);
  const struct {
    const char* what;
    std::function<void()> change;
    bool moves;
  } cases[] = {
      {"a record added", [&set] { set.add(record("C", 3)); }, true},
      {"a record taken out", [&set] { set.removeElementWithKey("C"); }, true},
      {"a position", [a] { a->set_PositionInList(3); }, true},
      {"a type", [a] { a->set_DataType(ZEMColumnEnum::CHAR); }, true},
      {"a length", [a] { a->set_Length(8); }, true},
      {"a precision", [a] { a->set_Precision(7); }, true},
      {"a scale", [a] { a->set_Scale(2); }, true},
      {"a copy assigned", [a, &copy] { *a = copy; }, true},
      {"the same length again", [a] { a->set_Length(4); }, false},
      {"nulls", [a] { a->set_Nullable(ZEMColumnEnum::NotNull); }, false},
      {"key membership", [a] { a->add_ForeignKey(); }, false},
      {"a record outside the set", [&copy] { copy.set_Length(9); }, false},
      {"every record taken out", [&set] { set.removeAll(); }, true},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.what);
    unsigned long before = set.revision();
    step.change();
    EXPECT_EQ(set.revision() != before, step.moves);
  }
}

TEST(ColumnDataSet, RecordsHeldTwiceOrLetGoAreDeletedOnceWithTheSet) {
  // The sanitizer build checks that each record is freed exactly once.
  ZEMGColumnData set;
  Qdrumtdc* twice = record("T", 1);
  set.add(twice);
  set.add(twice);
  Qdrumtdc* letGo = record("L", 2);
  set.add(letGo);
  set.removeElementWithKey("L");
  Qdrumtdc* cleared = record("C", 3);
  set.add(cleared);
  set.removeAll();
  EXPECT_EQ(set.elementAtPosition(1), nullptr);
  set.add(cleared);
  EXPECT_EQ(set.elementAtPosition(3), cleared);
}

TEST(ColumnDataSet, KeyMembershipCountsHaveNoLowerBound) {
  Qdrumtdc column;
  EXPECT_EQ(column.get_Column(), nullptr);
  EXPECT_EQ(column.get_PositionInList(), 0);
  EXPECT_EQ(column.get_Length(), 0);
  column.remove_UniqueKey();
  column.remove_ForeignKey();
  EXPECT_EQ(column.is_PartOfUniqueKey(), 0);
  EXPECT_EQ(column.is_PartOfForeignKey(), 0);
  EXPECT_EQ(column.is_PartOfAnyKey(), 0);
  column.add_UniqueKey();
  EXPECT_EQ(column.is_PartOfUniqueKey(), 0) << "back to 0 from -1";
  column.add_ForeignKey();
  column.add_ForeignKey();
  EXPECT_EQ(column.is_PartOfForeignKey(), 1);
  EXPECT_EQ(column.is_PartOfAnyKey(), 1);
  column.set_PrimaryKey();
  EXPECT_EQ(column.is_PartOfPrimaryKey(), 1);
  column.reset_PrimaryKey();
  EXPECT_EQ(column.is_PartOfPrimaryKey(), 0);
}
