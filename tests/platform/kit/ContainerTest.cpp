// The container: rows it lists but does not own, the cursor, Enter, in-use marks and columns.

#include <memory>

#include "ControlsFixture.h"
#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvSelectHandler.h"
#include "qdrum/kit/YvCnrHandler.h"

namespace {
class ColumnRow : public GvRowItem {
 public:
  ColumnRow(const char* name, const char* type) : name(name), type(type) {}
  GvString name;
  GvString type;
};

// A container handler as a designer's container has one: it asks, for each emphasis change, whether the
// row named is now the cursored one.
class CursorWatcher : public YvCnrHandler {
 public:
  explicit CursorWatcher(GvCnrCtl& container, bool answerEnter)
      : container_(container), answerEnter_(answerEnter) {}
  std::vector<std::pair<GvRowItem*, bool>> changes;
  std::vector<GvRowItem*> entered;

 protected:
  bool cursoredChanged(GvCnrEmphasisEvent& event) override {
    changes.emplace_back(event.row(), container_.isCursored(event.row()));
    return true;
  }
  bool enter(GvCnrEnterEvent& event) override {
    entered.push_back(event.row());
    return answerEnter_;
  }

 private:
  GvCnrCtl& container_;
  bool answerEnter_;
};

class ContainerTest : public ControlsTest {
 protected:
  ContainerTest() : columns(42155, &page, &page) {
    for (auto* row : {&empno, &name, &dept}) columns.addRow(row);
  }
  GvCnrCtl columns;
  ColumnRow empno{"EMPNO", "CHAR"}, name{"NAME", "VARCHAR"}, dept{"DEPT", "SMALLINT"};
};
}  // namespace

TEST_F(ContainerTest, PersonMovingTheCursorReportsLoserThenGainer) {
  CursorWatcher watcher(columns, true);
  watcher.handleEventsFor(&columns);
  columns.select(&empno);

  ASSERT_TRUE(columns.userSetCursor(&dept));
  using Change = std::pair<GvRowItem*, bool>;
  EXPECT_EQ(watcher.changes, (std::vector<Change>{{&empno, false}, {&dept, true}}));
  EXPECT_EQ(columns.firstSelectedRow(), &dept);

  // Onto the row that has it already: nothing to report.
  columns.userSetCursor(&dept);
  EXPECT_EQ(watcher.changes.size(), 2u);
  // From no cursored row: one report.
  columns.removeAllRows();
  columns.addRow(&name);
  columns.userSetCursor(&name);
  EXPECT_EQ(watcher.changes.back(), (Change{&name, true}));
  EXPECT_EQ(watcher.changes.size(), 3u);
}

TEST_F(ContainerTest, EnterGoesToTheCnrHandlerElseBecomesTheEnterNotification) {
  CursorWatcher answering(columns, true);
  answering.handleEventsFor(&columns);
  ASSERT_TRUE(columns.userEnter(&name));
  EXPECT_EQ(answering.entered, std::vector<GvRowItem*>{&name});
  EXPECT_TRUE(columns.isCursored(&name));  // the double click's first click
  EXPECT_EQ(pageHears.count(GvEventId::enter), 0u);

  answering.stopHandlingEventsFor(&columns);
  CursorWatcher passing(columns, false);
  passing.handleEventsFor(&columns);
  ASSERT_TRUE(columns.userEnter());
  EXPECT_EQ(passing.entered, std::vector<GvRowItem*>{&name});
  ASSERT_EQ(pageHears.ids(GvEventId::enter), std::vector<unsigned long>{42155});
  EXPECT_EQ(pageHears.heard.back().detail, gvParam(static_cast<GvWindow*>(&columns)));

  // Enter with no cursored row names no row.
  columns.removeAllRows();
  columns.userEnter();
  EXPECT_EQ(passing.entered.back(), nullptr);
}

TEST_F(ContainerTest, RowsAreListedNotOwned) {
  auto extra = std::make_unique<ColumnRow>("SALARY", "DECIMAL");
  EXPECT_TRUE(columns.insertRowAfter(extra.get(), &empno));
  EXPECT_EQ(columns.rows(), (std::vector<GvRowItem*>{&empno, extra.get(), &name, &dept}));
  EXPECT_FALSE(columns.addRow(extra.get()));  // one container at a time

  // A row that goes away takes itself out.
  columns.select(extra.get());
  extra.reset();
  EXPECT_EQ(columns.rowCount(), 3);
  EXPECT_EQ(columns.cursoredRow(), &name);  // the cursor went to the next row

  // Up: out, then in first.
  columns.removeRow(&name);
  columns.insertRowAfter(&name, nullptr);
  EXPECT_EQ(columns.rowAt(0), &name);
  EXPECT_EQ(columns.rowAt(3), nullptr);

  columns.removeRow(&dept);
  EXPECT_EQ(dept.container(), nullptr);
  EXPECT_FALSE(columns.removeRow(&dept));
}

TEST_F(ContainerTest, CursorWalkTakesRowsOutAndMovesOn) {
  GvCnrCtl::RowCursor cursor(columns);
  std::vector<GvRowItem*> kept;
  for (cursor.setToFirst(); cursor.isValid();) {
    if (cursor.row() == &name) {
      columns.removeRowAt(cursor);
      continue;
    }
    kept.push_back(cursor.row());
    cursor.setToNext();
  }
  EXPECT_EQ(kept, (std::vector<GvRowItem*>{&empno, &dept}));
  EXPECT_EQ(columns.rowCount(), 2);
}

TEST_F(ContainerTest, InUseMarkBelongsToARowInTheContainer) {
  columns.setInUse(&name);
  EXPECT_TRUE(columns.isInUse(&name));
  EXPECT_FALSE(columns.isInUse(&dept));

  columns.removeRow(&name);
  EXPECT_FALSE(columns.isInUse(&name));
  columns.clearInUse(&name);  // a designer closing on a row deleted meanwhile: harmless
  columns.addRow(&name);
  EXPECT_FALSE(columns.isInUse(&name));

  ColumnRow never("NEW", "");
  columns.setInUse(&never);
  EXPECT_FALSE(columns.isInUse(&never));
  {
    // A marked row that is destroyed takes itself out of the container.
    long before = columns.rowCount();
    auto gone = std::make_unique<ColumnRow>("GONE", "");
    columns.addRow(gone.get());
    columns.setInUse(gone.get());
    gone.reset();
    EXPECT_EQ(columns.rowCount(), before);
  }
}

TEST_F(ContainerTest, ColumnsShowTheRowsFields) {
  auto* nameColumn = columns.addColumn(std::make_unique<GvContainerColumn>(
      [](const GvRowItem& row) { return static_cast<const ColumnRow&>(row).name; }, "Name"));
  auto* typeColumn = columns.addColumnAfter(
      std::make_unique<GvContainerColumn>(
          [](const GvRowItem& row) { return static_cast<const ColumnRow&>(row).type; }, "Type"),
      nameColumn);
  columns.setSplit(nameColumn, 200);
  EXPECT_EQ(columns.cellText(dept, *typeColumn), "SMALLINT");
  columns.select(&name);
  columns.setInUse(&name);
  EXPECT_EQ(columns.stateText(), " rows=3 headings=[\"Name\" \"Type\"] cursor=2 in-use=2");

  std::unique_ptr<GvContainerColumn> taken = columns.removeColumn(nameColumn);
  EXPECT_EQ(taken.get(), nameColumn);
  EXPECT_EQ(columns.columns(), std::vector<GvContainerColumn*>{typeColumn});
  EXPECT_EQ(columns.splitColumn(), nullptr);
}
