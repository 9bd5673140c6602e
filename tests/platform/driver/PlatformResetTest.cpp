// What the platform's stand-ins keep between calls does not pass from one test to the next: the
// driver puts back whatever each stand-in registered, a stand-in added later included.

#include <gtest/gtest.h>

#include <functional>

#include "qdrum/driver/UserDriver.h"
#include "qdrum/framework/ZEMGNoteBookButton5Pad.h"
#include "qdrum/gavel/GvReset.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvEnvironment.h"
#include "qdrum/kit/YvGUI.h"
#include "qdrum/kit/YvHelpWindow.h"
#include "qdrum/presentation/WFIconicList.h"
#include "qdrum/services/HVStoreProgressIndicator.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/services/ZemgTypedAdviser.h"

namespace {
// One row per piece of state that outlives a test. leaveState must change it in a way isAsAtStart
// can see, otherwise the row proves nothing.
struct Case {
  const char* standIn;
  std::function<void()> leaveState;
  std::function<bool()> isAsAtStart;
};

// Journals are checked for being empty, settings against their start value, so a new default for a
// setting needs the same change in its row here.
const Case cases[] = {
    {"help journal",
     [] {
       YvHelpWindow::record({0, YvHelpWindow::Request::contents, 0, ""});
     },
     [] { return YvHelpWindow::journal().empty(); }},
    {"search requests",
     [] {
       popOrSearchData request;
       new YvSearchRepositoryDialog(&request);
     },
     [] { return YvSearchRepositoryDialog::requests().empty(); }},
    {"store journal",
     [] {
       auto* store = new HVStoreProgressIndicator(PISequence(), GvWindow::desktopWindow(), nullptr, {});
       store->start();
     },
     [] { return HVStoreProgressIndicator::journal().empty(); }},
    {"adviser starts", [] { ZemgAdviserJournal::record(nullptr, nullptr, ZEMRuleValidate); },
     [] { return ZemgAdviserJournal::starts().empty(); }},
    {"folder insertions", [] { WFIconicList::insert(nullptr, nullptr); },
     [] { return WFIconicList::insertions().empty(); }},
    {"resource texts", [] { GvResourceLibrary::setText(ZEMGNoteBookButton5Pad::okButton, "Fine"); },
     [] { return GvResourceLibrary::text(ZEMGNoteBookButton5Pad::okButton) == "OK"; }},
    {"tracing", [] { GvTrace::setOn(true); }, [] { return !GvTrace::isOn(); }},
    {"desktop",
     [] {
       // The check looks at the width alone: 640 here against 1024 at the start.
       YvEnvironment::setDesktopRect({0, 0, 640, 480});
     },
     [] { return YvEnvironment::desktopRect().width() == 1024; }},
    {"search version", [] { YvGUI::current().setDefaultVersion("QDR:R2:TEST"); },
     [] { return YvGUI::current().defaultVersion() == "QDR:R1:MAIN"; }},
};

// Shared by the two tests below. Each sets it to 3 itself before making its driver, so neither
// depends on the other having run.
int testStandInJournal = 0;
}  // namespace

TEST(PlatformReset, EveryStandInIsAsAtStartForTheNextTest) {
  for (const Case& c : cases) {
    {
      // The state is left while this driver lives, and the inner block ends its life before the
      // second check, so the putting back seen there comes from its destruction. The next test
      // sees it on construction.
      UserDriver driver;
      c.leaveState();
      // Shows that the change took hold; without it a row that altered nothing would pass the
      // check after the block.
      EXPECT_FALSE(c.isAsAtStart()) << c.standIn << " kept nothing";
    }
    EXPECT_TRUE(c.isAsAtStart()) << c.standIn;
  }
}

TEST(PlatformReset, AStandInThatRegistersItsResetIsPutBackToo) {
  // The registration has to stand before the driver is made, because making the driver is what
  // runs the resets here.
  GvReset::Registration registration([] { testStandInJournal = 0; });
  testStandInJournal = 3;
  UserDriver driver;
  EXPECT_EQ(testStandInJournal, 0);
}

TEST(PlatformReset, AResetTakenOffRunsNoMore) {
  {
    // Leaving the block destroys the registration and with it the reset, so the 3 set afterwards
    // survives the making of a driver.
    GvReset::Registration registration([] { testStandInJournal = 0; });
  }
  testStandInJournal = 3;
  UserDriver driver;
  EXPECT_EQ(testStandInJournal, 3);
}
