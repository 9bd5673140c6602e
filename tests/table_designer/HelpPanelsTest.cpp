// Help (the platform's help request, as F1 sends it to the frame) shows the panel of the page on top,
// for every page of the table designer's notebook and of the column designer's.

#include <gtest/gtest.h>

#include "column_designer/ColumnDesignerFixture.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvHelpWindow.h"

namespace {
class HelpPanelsTest : public ColumnDesignerFixture {
 protected:
  // Turns to the page of that tab and asks for help: the panel the frame's help window showed.
  unsigned long panelOf(GvWindow& frame, GvWindow& notebook, unsigned long tabText) {
    driver.turnTo(notebook, GvResourceLibrary::text(tabText));
    std::size_t before = YvHelpWindow::journal().size();
    frame.sendEvent(GvEventId::help);
    const auto& journal = YvHelpWindow::journal();
    if (journal.size() != before + 1 || journal.back().request != YvHelpWindow::Request::panel) return 0;
    return journal.back().panel;
  }
};

enum class Designer { table, column };
const struct {
  Designer designer;
  unsigned long tabText;
  unsigned long panel;
} cases[] = {
    {Designer::table, 42267, 33004},   // columns
    {Designer::table, 42268, 33005},   // primary key
    {Designer::table, 42269, 33006},   // unique keys
    {Designer::table, 42270, 33007},   // foreign keys
    {Designer::table, 42693, 33010},   // check constraints
    {Designer::table, 42272, 33009},   // table space and database
    {Designer::table, 42266, 33003},   // options
    {Designer::table, 42273, 33011},   // partitions
    {Designer::table, 42271, 33008},   // indexes
    {Designer::table, 42274, 33013},   // data load
    {Designer::table, 42275, 33014},   // workload
    {Designer::table, 42276, 33015},   // statistics
    {Designer::table, 42265, 33002},   // physical designs
    {Designer::table, 42277, 33016},   // general
    {Designer::column, 42245, 33502},  // general
    {Designer::column, 42246, 33503},  // options
    {Designer::column, 42247, 33504},  // value distribution
    {Designer::column, 42248, 33505},  // workload
    {Designer::column, 42249, 33506},  // statistics
};
}  // namespace

TEST_F(HelpPanelsTest, EachPageShowsItsOwnPanel) {
  QdrumtnwWin& table = open(sample.table("T", {{"A"}}));
  QdrumtnbNbk& tableNotebook = *table.notebookWindow();
  ASSERT_EQ(tableNotebook.pages().size(), 14u) << "a target version with check constraints";
  for (const auto& c : cases) {
    if (c.designer != Designer::table) continue;
    SCOPED_TRACE(c.tabText);
    EXPECT_EQ(panelOf(table, tableNotebook, c.tabText), c.panel);
  }
  driver.turnTo(tableNotebook, GvResourceLibrary::text(42267));
  create([&](QdrumcnwWin& column) {
    for (const auto& c : cases) {
      if (c.designer != Designer::column) continue;
      SCOPED_TRACE(c.tabText);
      EXPECT_EQ(panelOf(column, notebookOf(column), c.tabText), c.panel);
    }
    pad(column, cancelButton);
  });
}
