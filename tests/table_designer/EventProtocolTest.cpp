// The designer event protocol: page checks, the notebook's checks and relays, posted events and the
// process-wide exception handler.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/kit/YvNotebook.h"
#include "qdrum/pagekit/KStandardHandler.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/shared/PageCheck.h"
#include "qdrum/table_designer/shared/Relay.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"
#include "support/DriverTest.h"

namespace {
// A page whose checks answer what the test sets and that records the events it receives.
class TestPage : public GvWindow, public KStandardHandler, public ZEMGEventHandler {
 public:
  // The field gets id 501, the number the tests use as a failing answer, so a check can point at a
  // control that exists. Both handler bases have a handleEventsFor, so each call names its base;
  // without them the page would receive neither the standard events nor the save.
  TestPage(GvWindow* parent, std::vector<unsigned long>& log) : GvWindow(1000, parent, parent), log_(log) {
    field = std::make_unique<GvWindow>(501, this, this);
    KStandardHandler::handleEventsFor(this);
    ZEMGEventHandler::handleEventsFor(this);
  }
  // Zero means the check passes; any other value is the id of the control at fault. For a save, a
  // value other than zero is a refusal.
  GvParam firstCheck = 0;
  GvParam secondCheck = 0;
  GvParam saveAnswer = 0;
  std::unique_ptr<GvWindow> field;

 protected:
  bool validateControls(GvEvent& e) override { return answer(e, firstCheck); }
  bool requiredControls(GvEvent& e) override { return answer(e, secondCheck); }
  bool queryControls(GvEvent& e) override { return record(e); }
  bool setData(GvEvent& e) override { return record(e); }
  // The save is logged before it is answered, so a page that refuses still shows up as having been
  // asked.
  bool zemgSave(GvEvent& e) override {
    record(e);
    e.setResult(saveAnswer);
    return true;
  }

 private:
  bool answer(GvEvent& e, GvParam value) {
    record(e);
    e.setResult(value);
    return true;
  }
  // Only the event id is kept. Pages sharing one log show the order across pages but not who
  // received what; a test that needs to know gives each page its own log.
  bool record(GvEvent& e) {
    log_.push_back(e.eventId());
    return true;
  }
  std::vector<unsigned long>& log_;
};

// A notebook that relays the standard events and save to its pages, as the designer notebooks do.
class TestNotebook : public YvNotebook, public KStandardHandler, public ZEMGEventHandler {
 public:
  explicit TestNotebook(GvWindow* parent) : YvNotebook(QdrumtnbNbk::notebookId, parent, parent) {
    KStandardHandler::handleEventsFor(this);
    ZEMGEventHandler::handleEventsFor(this);
  }
  // The notebook page must exist first, because setWindow needs its handle. The pages are held by
  // pointer, so the returned reference stays good when a later addPage makes the vector grow.
  TestPage& addPage(const char* tab, std::vector<unsigned long>& log) {
    GvPageHandle handle = addLastPage(PageSettings(tab, PageSettings::majorTab));
    testPages.push_back(std::make_unique<TestPage>(this, log));
    setWindow(handle, testPages.back().get());
    return *testPages.back();
  }
  // Only pages made by addPage are listed. After a page without a window has been added first,
  // testPages[2] is the fourth page of the notebook.
  std::vector<std::unique_ptr<TestPage>> testPages;

 protected:
  bool queryControls(GvEvent& e) override { return relayAll(e); }
  bool setData(GvEvent& e) override { return relayAll(e); }
  // Save has a relay of its own because a page can refuse it, and the refusal has to travel back
  // in the same event.
  bool zemgSave(GvEvent& e) override {
    qdr::Relay::saveToPages(*this, e);
    return true;
  }
  // Only the answer 1 lets the turn happen; 2 and 3 both keep the notebook where it is.
  bool isValidPage(GvPageHandle page, YvNotebook& notebook) override {
    return qdr::PageCheck::acceptNotebookPage(notebook, page) == 1;
  }

 private:
  bool relayAll(GvEvent& e) {
    qdr::Relay::toAllPages(*this, e);
    return true;
  }
};

class EventProtocolTest : public DriverTest {
 protected:
  EventProtocolTest() : frame(1, nullptr, nullptr) { frame.show(); }
  GvFrameWindow frame;
  std::vector<unsigned long> log;
};
}  // namespace

TEST_F(EventProtocolTest, PageCheckAnswersByCheckAndChoice) {
  // The response is the button the person picks, and the expected value is what acceptPage
  // returns: 1 for a page that passes, 3 after the first button, 2 after another response.
  // Response 0 therefore counts like 2. When both checks fail, only the first one's message
  // appears.
  struct Case {
    GvParam first, second;
    const char* message;
    int response;
    int expected;
    bool focusMoves;
  } cases[] = {
      {0, 0, nullptr, 0, 1, false},
      {501, 0, "QDR2289E", 1, 3, true},
      {501, 501, "QDR2289E", 2, 2, false},
      {0, 501, "QDR2291E", 1, 3, true},
      {0, 501, "QDR2291E", 0, 2, false},
      {777, 0, "QDR2289E", 1, 3, false},  // an id that names no control: still 3, no focus move
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // A new page for each case keeps focus and answers from carrying over.
    TestPage page(&frame, log);
    page.firstCheck = c.first;
    page.secondCheck = c.second;
    // Focus starts on the frame, so the field can have it afterwards only if acceptPage moved it
    // there.
    frame.setFocus();
    // The expected box has to be announced before acceptPage runs, because the answer is needed
    // while the check is still in progress.
    if (c.message)
      driver.expectBox(c.message)
          .withType(0)
          .withTitle(DesignerTexts::pageCheckTitle)
          .withButtons(1, 2, 0, 1)
          .withOwner(page.handle())
          .answer(c.response);
    EXPECT_EQ(qdr::PageCheck::acceptPage(page), c.expected);
    EXPECT_EQ(page.field->hasFocus(), c.focusMoves);
  }
}

TEST_F(EventProtocolTest, PassingPageTakesOverItsControlsAndFailingFirstCheckSkipsTheSecond) {
  TestPage page(&frame, log);
  EXPECT_EQ(qdr::PageCheck::acceptPage(page), 1);
  EXPECT_EQ(
      log, (std::vector<unsigned long>{KStandardEventId::validateControls, KStandardEventId::requiredControls,
                                       KStandardEventId::queryControls, KStandardEventId::setData}));

  // Without clearing, the four events of the passing run would still be in the log. Both checks
  // are now set to fail, so a single logged event proves that the second was not asked.
  log.clear();
  page.firstCheck = 501;
  page.secondCheck = 501;
  driver.expectBox("QDR2289E").answer(2);
  EXPECT_EQ(qdr::PageCheck::acceptPage(page), 2);
  EXPECT_EQ(log, (std::vector<unsigned long>{KStandardEventId::validateControls}));
}

TEST_F(EventProtocolTest, NotebookCheckTurnsToTheOffendingPageOnlyOnTheFirstButton) {
  TestNotebook notebook(&frame);
  notebook.addPage("one", log);
  TestPage& second = notebook.addPage("two", log);
  // The fault sits on the page that is not on top, so the check has to look beyond the visible
  // page to find it.
  second.secondCheck = 501;
  GvPageHandle secondHandle = notebook.pages()[1];

  driver.expectBox("QDR2291E").withOwner(notebook.handle()).answer(2);
  EXPECT_EQ(qdr::PageCheck::acceptNotebook(notebook), 2);
  EXPECT_EQ(notebook.topPage(), notebook.firstPage());

  // The same fault is met again with the first button: now the notebook turns to the second page
  // and its field gets the focus.
  driver.expectBox("QDR2291E").answer(1);
  EXPECT_EQ(qdr::PageCheck::acceptNotebook(notebook), 3);
  EXPECT_EQ(notebook.topPage(), secondHandle);
  EXPECT_TRUE(second.field->hasFocus());
  // The log was not cleared, so this covers both attempts. The first page passed its checks each
  // time, yet its controls were not taken over, since another page failed.
  EXPECT_EQ(std::count(log.begin(), log.end(), KStandardEventId::queryControls), 0)
      << "a failed notebook check takes over nothing";
}

TEST_F(EventProtocolTest, NotebookAcceptTakesOverEveryPageOnceAllPass) {
  TestNotebook notebook(&frame);
  notebook.addPage("one", log);
  notebook.addPage("two", log);
  EXPECT_EQ(qdr::PageCheck::acceptNotebook(notebook), 1);
  // Both pages write to one log, so it shows the phases: the two checks run page by page, then
  // queryControls goes to both pages, and setData follows only after that.
  EXPECT_EQ(
      log, (std::vector<unsigned long>{KStandardEventId::validateControls, KStandardEventId::requiredControls,
                                       KStandardEventId::validateControls, KStandardEventId::requiredControls,
                                       KStandardEventId::queryControls, KStandardEventId::queryControls,
                                       KStandardEventId::setData, KStandardEventId::setData}));
}

TEST_F(EventProtocolTest, PersonTurningAwayFromAFailingPageStaysThere) {
  TestNotebook notebook(&frame);
  TestPage& first = notebook.addPage("one", log);
  notebook.addPage("two", log);
  first.firstCheck = 501;
  driver.expectBox("QDR2289E").answer(1);
  // The turn asks isValidPage, which gets 3 here because the first button was chosen, and so it is
  // refused.
  EXPECT_FALSE(notebook.userTurnToPage(notebook.pages()[1]));
  EXPECT_EQ(notebook.topPage(), notebook.firstPage());
  EXPECT_TRUE(first.field->hasFocus());
}

TEST_F(EventProtocolTest, SaveRelayStopsAtTheFirstRefusalAndSkipsPagesWithoutWindow) {
  TestNotebook notebook(&frame);
  std::vector<unsigned long> logs[4];
  // This page has no window to receive events. Placed first, it would stop the relay from reaching
  // the others if it were not skipped.
  notebook.addLastPage(GvNotebook::PageSettings("no window yet", 0));
  // The loop variable must be a reference: each page keeps a reference to its log, and a copy
  // would be gone after one pass.
  for (auto& pageLog : logs) notebook.addPage("page", pageLog);
  // The third of four test pages refuses, so one page after it is left to prove that the relay
  // stopped. The 5 must reach the sender unchanged.
  notebook.testPages[2]->saveAnswer = 5;
  GvEvent save(ZEMGEventId::zemgSave);
  notebook.sendEvent(save);
  EXPECT_EQ(save.result(), 5);
  EXPECT_EQ(logs[0].size(), 1u);
  EXPECT_EQ(logs[2].size(), 1u);
  EXPECT_TRUE(logs[3].empty()) << "pages after the refusing one receive no save";
}

namespace {
class PostingHandler : public GvCommandHandler {
 public:
  std::vector<std::string> steps;

 protected:
  bool command(GvCommandEvent& event) override {
    if (event.commandId() == 1) {
      // Posting comes before the step is noted. If the event were delivered at once, "posted
      // arrives" would be the first entry.
      event.window()->postEvent(GvEventId::command, 2);
      steps.push_back("sender returns");
    } else {
      steps.push_back("posted arrives");
    }
    return true;
  }
};

class FailingHandler : public GvCommandHandler {
 protected:
  // Two texts make it visible which one a handler reads: the text added last, not the one given at
  // construction.
  bool command(GvCommandEvent&) override { throw GvException("first").addText("last text"); }
};
}  // namespace

TEST_F(EventProtocolTest, PostedEventArrivesAfterTheSendingHandlerReturned) {
  PostingHandler handler;
  handler.handleEventsFor(&frame);
  frame.sendEvent(GvEventId::command, 1);
  EXPECT_EQ(handler.steps, (std::vector<std::string>{"sender returns"}));
  // The posted command waits in the application's queue until runUntilIdle delivers it.
  ASSERT_EQ(GvApplication::current().pending().size(), 1u);
  driver.runUntilIdle();
  EXPECT_EQ(handler.steps, (std::vector<std::string>{"sender returns", "posted arrives"}));
}

namespace {
class CountingExceptionHandler : public GvWindow::ExceptionHandlerBase {
 public:
  explicit CountingExceptionHandler(bool answer) : answer_(answer) {}
  std::vector<GvString> texts;
  // The return value decides what happens next: true ends the exception here, false lets it go on
  // to the sender. The last text is read by index, so the exception must carry at least one.
  bool handleException(GvException& exception, GvEvent&) override {
    texts.push_back(exception.text(exception.textCount() - 1));
    return answer_;
  }

 private:
  bool answer_;
};
}  // namespace

TEST_F(EventProtocolTest, EscapingExceptionReachesTheNewestLiveHandler) {
  FailingHandler failing;
  failing.handleEventsFor(&frame);
  CountingExceptionHandler older(true);
  GvWindow::setExceptionHandler(&older);
  {
    // The inner block ends the newer handler's life while it is still the one in force, which is
    // the case under test.
    CountingExceptionHandler newer(true);
    GvWindow::setExceptionHandler(&newer);
    // An exception that was handled does not reach the sender; sendEvent simply returns 0.
    EXPECT_TRUE(frame.sendEvent(GvEventId::command, 1) == 0);
    EXPECT_EQ(newer.texts, (std::vector<GvString>{"last text"}));
  }
  // The newer handler is gone: the older one is in force again, never a dangling one.
  frame.sendEvent(GvEventId::command, 1);
  // One text, not two: the first exception went to the newer handler alone.
  EXPECT_EQ(older.texts.size(), 1u);
  GvWindow::setExceptionHandler(nullptr);
}

TEST_F(EventProtocolTest, RefusedExceptionPassesOnAndIsOfferedOnlyOnce) {
  FailingHandler failing;
  failing.handleEventsFor(&frame);
  CountingExceptionHandler refusing(false);
  GvWindow::setExceptionHandler(&refusing);
  // With the handler answering false, the exception leaves sendEvent with its own type. The single
  // recorded text shows that it was not offered again on the way out.
  EXPECT_THROW(frame.sendEvent(GvEventId::command, 1), GvException);
  EXPECT_EQ(refusing.texts.size(), 1u);
}
