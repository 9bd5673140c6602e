// Help (the platform's help request, as F1 sends it to the frame) shows the panel of the page on top,
// for every page of the table designer's notebook and of the column designer's.

#include <gtest/gtest.h>

#include "column_designer/ColumnDesignerFixture.h"
#include "qdrum/column_designer/resources/ColumnDesignerTexts.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvHelpWindow.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"

namespace {
// Sends the help event to a designer's frame once for each listed tab and compares the panel the
// help window was asked for with the one listed. One table of cases serves both designers: the
// test walks it first on the open table designer, then again inside the callback where a column
// designer exists, skipping the other designer's rows each time. The help window's journal is
// shared by all the calls and keeps growing, so each answer is read as the one entry added since
// the page was turned.
class HelpPanelsTest : public ColumnDesignerFixture {
 protected:
  // Turns to the page of that tab and asks for help: the panel the frame's help window showed.
  unsigned long panelOf(GvWindow& frame, GvWindow& notebook, unsigned long tabText) {
    driver.turnTo(notebook, GvResourceLibrary::text(tabText));
    // Entries of earlier calls stay in the journal, so its size before the event is what tells a
    // new entry from an old one.
    std::size_t before = YvHelpWindow::journal().size();
    frame.sendEvent(GvEventId::help);
    const auto& journal = YvHelpWindow::journal();
    // With no new entry the size test already fails, and back() is not reached on a journal that
    // may be empty. Two entries, or a request of another kind, also give 0 instead of a panel.
    if (journal.size() != before + 1 || journal.back().request != YvHelpWindow::Request::panel) return 0;
    return journal.back().panel;
  }
};

// Both designers have a general, an options, a workload and a statistics tab, so a case has to say
// which frame it is for.
enum class Designer { table, column };
const struct {
  Designer designer;
  unsigned long tabText;
  unsigned long panel;
} cases[] = {
    {Designer::table, TableDesignerTexts::columnsTab, QdrumtnbNbk::columnsHelp},
    {Designer::table, TableDesignerTexts::primaryKeyTab, QdrumtnbNbk::primaryKeyHelp},
    {Designer::table, TableDesignerTexts::uniqueKeysTab, QdrumtnbNbk::uniqueKeysHelp},
    {Designer::table, TableDesignerTexts::foreignKeysTab, QdrumtnbNbk::foreignKeysHelp},
    {Designer::table, TableDesignerTexts::checkConstraintsTab, QdrumtnbNbk::checkConstraintsHelp},
    {Designer::table, TableDesignerTexts::tableSpaceTab, QdrumtnbNbk::tableSpaceHelp},
    {Designer::table, TableDesignerTexts::optionsTab, QdrumtnbNbk::optionsHelp},
    {Designer::table, TableDesignerTexts::partitionsTab, QdrumtnbNbk::partitionsHelp},
    {Designer::table, TableDesignerTexts::indexesTab, QdrumtnbNbk::indexesHelp},
    {Designer::table, TableDesignerTexts::dataLoadTab, QdrumtnbNbk::dataLoadHelp},
    {Designer::table, TableDesignerTexts::workloadTab, QdrumtnbNbk::workloadHelp},
    {Designer::table, TableDesignerTexts::statisticsTab, QdrumtnbNbk::statisticsHelp},
    {Designer::table, TableDesignerTexts::physicalDesignsTab, QdrumtnbNbk::physicalDesignsHelp},
    {Designer::table, TableDesignerTexts::generalTab, QdrumtnbNbk::generalHelp},
    {Designer::column, ColumnDesignerTexts::generalTab, QdrumcnbNbk::generalHelp},
    {Designer::column, ColumnDesignerTexts::optionsTab, QdrumcnbNbk::optionsHelp},
    {Designer::column, ColumnDesignerTexts::distributionTab, QdrumcnbNbk::distributionHelp},
    {Designer::column, ColumnDesignerTexts::workloadTab, QdrumcnbNbk::workloadHelp},
    {Designer::column, ColumnDesignerTexts::statisticsTab, QdrumcnbNbk::statisticsHelp},
};
}  // namespace

TEST_F(HelpPanelsTest, EachPageShowsItsOwnPanel) {
  QdrumtnwWin& table = open(sample.table("T", {{"A"}}));
  QdrumtnbNbk& tableNotebook = *table.notebookWindow();
  // Fourteen is also the number of table rows in cases, so a page added to the notebook without a
  // row there stops the test here.
  ASSERT_EQ(tableNotebook.pages().size(), 14u) << "a target version with check constraints";
  for (const auto& c : cases) {
    if (c.designer != Designer::table) continue;
    SCOPED_TRACE(c.tabText);
    EXPECT_EQ(panelOf(table, tableNotebook, c.tabText), c.panel);
  }
  // The last table case leaves the general page on top; the columns page is brought back before a
  // column is created.
  driver.turnTo(tableNotebook, GvResourceLibrary::text(TableDesignerTexts::columnsTab));
  create([&](QdrumcnwWin& column) {
    for (const auto& c : cases) {
      if (c.designer != Designer::column) continue;
      SCOPED_TRACE(c.tabText);
      EXPECT_EQ(panelOf(column, notebookOf(column), c.tabText), c.panel);
    }
    pad(column, ZEMGNoteBookButton5Pad::cancelButton);
  });
}
