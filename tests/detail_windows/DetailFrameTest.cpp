// The detail frames: who owns them, their font from the environment, their place on the desktop, help,
// the page checks they pass on and the exception message.

#include <gtest/gtest.h>

#include <cstdlib>

#include "DetailWindowsFixture.h"
#include "qdrum/detail_windows/QdrumtxdPnl.h"
#include "qdrum/detail_windows/QdrumtxdWin.h"
#include "qdrum/detail_windows/QdrumtxeWin.h"
#include "qdrum/detail_windows/QdrumtxwWin.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvFont.h"
#include "qdrum/kit/YvEnvironment.h"
#include "qdrum/kit/YvHelpWindow.h"

namespace {
class DetailFrameTest : public DetailWindowsFixture {
 protected:
  // The font is read from the environment whenever a frame is built, so a value left set here
  // would change the frames of later tests in the same process.
  ~DetailFrameTest() override {
    unsetenv("QDR_FONTNAME");
    unsetenv("QDR_FONTSIZE");
  }
  // Opens the data-load window for `owner` and closes it again; answers what the script saw.
  GvFont fontOfDataLoadWindow() {
    GvFont used;
    QdrumtxdWin* frame = QdrumtxdWin::invoke(&page, &row);
    // Read before the window is shown, because the frame deletes itself on closing and the pointer
    // is then no longer valid.
    used = GvFont::ofWindow(frame);
    showModally(*frame, [this](GvFrameWindow& window) { press(window, QdrumtxdPnl::cancelButton); });
    return used;
  }

  QdrumtcdObject row;
};

// Throws for the reset command and returns false for others, so that Cancel still reaches the
// panel and can close the window.
class ThrowingCommand : public GvCommandHandler {
 protected:
  bool command(GvCommandEvent& event) override {
    if (event.commandId() == QdrumtxdPnl::resetButton) throw GvException("first").addText("the reason");
    return false;
  }
};
}  // namespace

// Two separate links are checked: the window's owner is the page's frame, while the invoker, which
// hears of changes, is the page itself.
TEST_F(DetailFrameTest, TheFrameIsOwnedByThePagesFrameAndThePanelReportsToThePage) {
  QdrumtxdWin* frame = QdrumtxdWin::invoke(&page, &row);
  EXPECT_EQ(frame->owner(), &pageFrame);
  EXPECT_EQ(frame->invokerHandle(), page.handle());
  EXPECT_EQ(frame->clientPanel()->invokerHandle(), page.handle());
  EXPECT_EQ(frame->text(), "Partition data load");
  EXPECT_FALSE(frame->statusArea().isShown() || frame->infoArea().isShown());
  // Kept because the frame pointer cannot be used after closing, whereas a handle can still be
  // looked up and must then find no window.
  GvWindowHandle handle = frame->handle();
  showModally(*frame, [this](GvFrameWindow& window) { press(window, QdrumtxdPnl::okButton); });
  EXPECT_EQ(page.changed, (std::vector<void*>{&row}));
  // The frame deleted itself when it closed.
  driver.runUntilIdle();
  EXPECT_EQ(GvWindow::windowWithHandle(handle), nullptr);
}

// With no page to report to, the panel takes its own frame as invoker. OK therefore works as
// usual, and the fixture's page hears nothing.
TEST_F(DetailFrameTest, WithoutOwnerThePanelReportsToItsFrame) {
  QdrumtxdWin* frame = QdrumtxdWin::invoke(nullptr, &row);
  EXPECT_EQ(frame->owner(), nullptr);
  EXPECT_EQ(frame->invokerHandle(), 0u);
  EXPECT_EQ(frame->clientPanel()->invokerHandle(), frame->handle());
  showModally(*frame, [this](GvFrameWindow& window) { press(window, QdrumtxdPnl::okButton); });
  EXPECT_TRUE(page.changed.empty());
}

// From e the four steps are d, c, b and a, so the walk stops at a, although pageFrame lies further
// up. From a, two steps reach pageFrame and the walk ends there, short of the desktop window.
TEST_F(DetailFrameTest, TheOwnerIsFourParentsUpAtMost) {
  // pageFrame > page > a > b > c > d > e
  GvCanvas a(1, &page, &page), b(2, &a, &a), c(3, &b, &b), d(4, &c, &c), e(5, &d, &d);
  EXPECT_EQ(qdr::DetailWin::topFrameOf(&e), &a);
  EXPECT_EQ(qdr::DetailWin::topFrameOf(&a), &pageFrame);
  EXPECT_EQ(qdr::DetailWin::topFrameOf(&pageFrame), &pageFrame);
  EXPECT_EQ(qdr::DetailWin::topFrameOf(nullptr), nullptr);
}

TEST_F(DetailFrameTest, TheFontComesFromTheEnvironmentEachTimeAFrameIsBuilt) {
  struct Case {
    const char* name;  // null: not set
    const char* size;
    GvString face;
    unsigned long points;
  };
  // The font for no particular window is the yardstick for the cases where "*" asks for the
  // current face or size.
  GvFont current = GvFont::ofWindow(nullptr);
  // Unset variables give Helv at 10 points. A "*" takes the current face or size, even with blanks
  // around it. "12pt" counts as 12, whereas "big" has no leading digits and gives 0, not the
  // default 10. An empty name falls back to Helv.
  const Case cases[] = {
      {nullptr, nullptr, "Helv", 10},
      {" * ", "12pt", current.name(), 12},
      {"Courier", " * ", "Courier", current.pointSize()},
      {"", "big", "Helv", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face.str() + " " + std::to_string(c.points));
    // Both variables are set or removed in every round, so nothing is inherited from the row
    // before. The final 1 makes setenv overwrite; without it the third case would still see "12pt"
    // instead of " * ".
    c.name ? setenv("QDR_FONTNAME", c.name, 1) : unsetenv("QDR_FONTNAME");
    c.size ? setenv("QDR_FONTSIZE", c.size, 1) : unsetenv("QDR_FONTSIZE");
    GvFont font = fontOfDataLoadWindow();
    EXPECT_EQ(font.name(), c.face);
    EXPECT_EQ(font.pointSize(), c.points);
    // Fixed pitch follows the current font even when the face is Courier.
    EXPECT_EQ(font.isFixed(), current.isFixed());
  }
}

TEST_F(DetailFrameTest, TheWorkloadFrameIsCentredOnTheDesktopAndKeptOnIt) {
  QdrumtcwObject workload;
  QdrumtxwWin* frame = QdrumtxwWin::invoke(&page, &workload);
  EXPECT_EQ(frame->rect().centre(), YvEnvironment::desktopRect().centre());
  // Saved while the frame exists, since it is needed after the frame has closed and deleted
  // itself.
  GvSize size = frame->size();
  // The workload frame answers to the data-load panel's cancel id as well.
  showModally(*frame, [this](GvFrameWindow& window) { press(window, QdrumtxdPnl::cancelButton); });

  // On a desktop smaller than the frame the corner stays on the desktop.
  YvEnvironment::setDesktopRect(GvRectangle(0, 0, size.width / 2, size.height / 2));
  frame = QdrumtxwWin::invoke(&page, &workload);
  // Centring alone would give a negative corner: a frame 400 wide on a desktop 200 wide would
  // start at 100 - 200 = -100. It is held at 0 instead.
  EXPECT_EQ(frame->rect().minPoint(), (GvPoint{0, 0}));
  showModally(*frame, [this](GvFrameWindow& window) { press(window, QdrumtxdPnl::cancelButton); });

  // A saved position wins.
  FLRPositionHandler::savePosition(QdrumtxwWin::frameResource, GvRectangle(10, 20, 410, 620));
  frame = QdrumtxwWin::invoke(&page, &workload);
  // Position and size both come from the saved rectangle, although the desktop is still the
  // shrunken one.
  EXPECT_EQ(frame->rect(), GvRectangle(10, 20, 410, 620));
  showModally(*frame, [this](GvFrameWindow& window) { press(window, QdrumtxdPnl::cancelButton); });
}

TEST_F(DetailFrameTest, TheLimitKeyFrameHoldsItsPanelCentredOnTheDesktop) {
  ZEMGOpenPartitionData record(nullptr);
  record.addAsLast("REGION", "'M'");
  QdrumtxeWin* frame = QdrumtxeWin::invoke(&page, &record);
  EXPECT_EQ(frame->rect().centre(), YvEnvironment::desktopRect().centre());
  // The frame is sized from its panel, so that the client area fits the panel exactly.
  EXPECT_EQ(frame->size(), frame->frameSizeForClient(frame->clientPanel()->size()));
  showModally(*frame, [this](GvFrameWindow& window) { press(window, QdrumtxdPnl::okButton); });
  EXPECT_EQ(page.changed, (std::vector<void*>{&record}));
}

TEST_F(DetailFrameTest, HelpShowsTheFramesPanelAndAMissingHelpLibraryIsNoHindrance) {
  // Must precede invoke(), because the frame looks for its library while it is being built. The
  // help request is still made and recorded.
  YvHelpWindow::setLibraryMissing("qdrhelp.hlp");
  QdrumtxdWin* frame = QdrumtxdWin::invoke(&page, &row);
  EXPECT_TRUE(frame->helpWindow().libraries().empty());
  showModally(*frame, [this](GvFrameWindow& window) {
    press(window, QdrumtxdPnl::helpButton);
    press(window, QdrumtxdPnl::cancelButton);
  });
  // Stops the test on an empty journal, where back() would have no element to return.
  ASSERT_FALSE(YvHelpWindow::journal().empty());
  EXPECT_EQ(YvHelpWindow::journal().back().panel, QdrumtxdWin::helpPanelId);
}

TEST_F(DetailFrameTest, ThePagesChecksOfTheFrameAnswerThePanels) {
  QdrumtxdWin* frame = QdrumtxdWin::invoke(&page, &row);
  showModally(*frame, [this](GvFrameWindow& window) {
    driver.type(UserDriver::find(window, QdrumtxdPnl::QDRUMTXD_ENTRY_GROWTHRATE), "99999");
    // The answer is the id of the control that fails, or 0 if none does. A first parameter of 0
    // asks about the whole panel; a control's id asks about that one alone, so the bad growth rate
    // does not count against the spin.
    EXPECT_EQ(window.sendEvent(KStandardEventId::validateControls, 0, 0),
              QdrumtxdPnl::QDRUMTXD_ENTRY_GROWTHRATE);
    EXPECT_EQ(window.sendEvent(KStandardEventId::validateControls, QdrumtxdPnl::QDRUMTXD_SPIN_MAINTENANCE, 0),
              0);
    EXPECT_EQ(window.sendEvent(KStandardEventId::requiredControls, 0, 0), 0);
    press(window, QdrumtxdPnl::cancelButton);
  });
}

TEST_F(DetailFrameTest, AnExceptionInTheWindowIsShownAndThePersonDecides) {
  QdrumtxdWin* frame = QdrumtxdWin::invoke(&page, &row);
  // Declared outside the modal run, so the handler is still alive when the frame closes.
  ThrowingCommand throwing;
  throwing.handleEventsFor(frame->clientPanel());
  showModally(*frame, [this](GvFrameWindow& window) {
    // Of the exception's two texts, the box shows the added one, "the reason". Answer 1 carries on
    // in the window; answer 2 lets the exception out to the caller of the press.
    driver.expectBox("QDR2294I")
        .withInserts({"the reason"})
        .withTitleText("GvException")
        .withButtons(1, 2, 0, 1)
        .answer(1);
    press(window, QdrumtxdPnl::resetButton);
    driver.expectBox("QDR2294I").answer(2);
    EXPECT_THROW(press(window, QdrumtxdPnl::resetButton), GvException);
    // The window has survived both exceptions and can still be closed in the normal way.
    press(window, QdrumtxdPnl::cancelButton);
  });
}
