// The table window's title, placement, help and cache dump.

#include <gtest/gtest.h>

#include <cstdlib>

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvEnvironment.h"
#include "qdrum/kit/YvHelpWindow.h"
#include "qdrum/presentation/FLRPositionHandler.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/QdrumtnwWin.h"
#include "qdrum/table_designer/shared/DesignerWin.h"
#include "support/TableDesignerTest.h"

namespace {
// Opens table windows, sends them events or presses their buttons, and reads the effect from the
// title, the rectangle, the help journal or the trace lines. Saved positions, the desktop size,
// the journal, the trace and the environment variable are not owned by a window, so what one step
// leaves there can change the next. The order of steps inside a test therefore matters.
class TableWindowDetailsTest : public TableDesignerTest {
 protected:
  void TearDown() override {
    // The variable belongs to the process and would otherwise still be set for tests that run
    // later.
    unsetenv("DUMP_CACHE_ON_CLOSE");
    TableDesignerTest::TearDown();
  }
  static std::vector<YvHelpWindow::Entry> help() { return YvHelpWindow::journal(); }
};
}  // namespace

TEST_F(TableWindowDetailsTest, NewNameReplacesOnlyWhatStandsBeforeTheProductSuffix) {
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  // The text after the suffix is there to show that the tail of the title survives as well.
  designer.setText("OLD - Vantrel/Tolvar Designer [read only]");
  GvString name = "SYSADM.STAFF";
  // The event carries the address of a local string, so it is sent and handled at once, not
  // posted.
  designer.sendEvent(ZEMGEventId::zemgSetNameInTitle, gvParam(&name), 0);
  EXPECT_EQ(designer.text(), "SYSADM.STAFF - Vantrel/Tolvar Designer [read only]");
  EXPECT_EQ(YvFrameWindow::windowList().back(), designer.handle()) << "entered in the window list again";
}

TEST_F(TableWindowDetailsTest, SavedPositionWinsAndALowDesktopLimitsTheHeight) {
  // Saved before the window is opened, because the position is applied on opening.
  FLRPositionHandler::savePosition(QdrumtnwWin::frameResource, GvRectangle(10, 10, 400, 300));
  QdrumtnwWin& placed = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  EXPECT_EQ(placed.rect(), GvRectangle(10, 10, 400, 300));
  UserDriver::destroyAllWindows();
  // Without this the position saved above would win again and the low desktop would not be tested.
  FLRPositionHandler::reset();

  YvEnvironment::setDesktopRect(GvRectangle(0, 0, 1024, 120));
  QdrumtnwWin& low = openTable(sample.table("DEPT", {{"ID"}}));
  // Checks the premise: only if the minimum height is above 120 does the next line prove that the
  // desktop limit overrides it.
  EXPECT_GT(low.minimumSize().height, 120) << "the frame needs more than the desktop has";
  EXPECT_LE(low.rect().height(), 120);
  EXPECT_EQ(low.rect().centre(), YvEnvironment::desktopRect().centre());
}

TEST_F(TableWindowDetailsTest, HelpCommandsReachTheHelpWindow) {
  QdrumtnwWin& designer = openNewTable();
  const struct {
    unsigned long command;
    YvHelpWindow::Request request;
    unsigned long panel;
  } cases[] = {
      {ZEMGNoteBookButton5Pad::helpButton, YvHelpWindow::Request::generalHelp, 0},
      {qdr::DesignerWin::QDRUM_MI_HELP_USING_HELP, YvHelpWindow::Request::panel,
       qdr::DesignerWin::usingHelpPanel},
      {qdr::DesignerWin::QDRUM_MI_HELP_HELP_CONTENTS, YvHelpWindow::Request::contents, 0},
      {qdr::DesignerWin::QDRUM_MI_HELP_TASK_HELP_DESIGNER, YvHelpWindow::Request::panel,
       qdr::DesignerWin::designerTasksPanel},
      {qdr::DesignerWin::QDRUM_MI_HELP_TASK_HELP_DICTIONARY, YvHelpWindow::Request::panel,
       qdr::DesignerWin::dictionaryTasksPanel},
      {qdr::DesignerWin::QDRUM_MI_HELP_TUTORIAL, YvHelpWindow::Request::tutorial, 0},
      {qdr::DesignerWin::QDRUM_MI_HELP_PRODUCT_INFORMATION, YvHelpWindow::Request::productInformation,
       static_cast<unsigned long>(-1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    designer.sendEvent(GvEventId::command, static_cast<GvParam>(c.command), 0);
    // Reading the last element of an empty journal would be undefined, so the test stops here if
    // no request was recorded.
    ASSERT_FALSE(help().empty());
    EXPECT_EQ(help().back().request, c.request);
    EXPECT_EQ(help().back().panel, c.panel);
  }
  // Index 5 is the tutorial, the sixth case, which holds only while every command adds exactly one
  // entry to a journal that began empty.
  EXPECT_EQ(help()[5].detail, "QDRTUT.TUT");

  // A help request on the frame shows the panel of the page on top: here the general page.
  designer.sendEvent(GvEventId::help);
  EXPECT_EQ(help().back().panel, 33016u);
  // Asking for help on the table gives a panel of its own, not the one of the page on top.
  designer.helpForTable();
  EXPECT_EQ(help().back().panel, 33001u);
}

TEST_F(TableWindowDetailsTest, ClosingDumpsTheCacheOnlyWhenAsked) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  GvTrace::setOn(true);
  // A variable that is set but empty counts as not asked.
  setenv("DUMP_CACHE_ON_CLOSE", "", 1);
  pressPad(openTable(employee), ZEMGNoteBookButton5Pad::cancelButton);
  // Returns the first dump line in the trace, or an empty string if there is none. The case
  // without a dump has to come first, since an earlier dump line would still be found.
  auto dumped = [] {
    for (const auto& line : GvTrace::lines())
      if (line.starts_with("cache dump")) return line;
    return std::string();
  };
  EXPECT_EQ(dumped(), "");

  // The last argument, 1, lets setenv replace the empty value set before; with 0 it would stay.
  setenv("DUMP_CACHE_ON_CLOSE", "yes", 1);
  pressPad(openTable(employee), ZEMGNoteBookButton5Pad::cancelButton);
  EXPECT_EQ(dumped(), "cache dump (1) for \"SYSADM.EMPLOYEE\"");
}
