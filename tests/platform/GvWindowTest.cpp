/*
 * Checks that a deleted window can no longer be found by its handle or receive a queued command,
 * and that command handlers are asked from the last attached to the first.
 */
#include <gtest/gtest.h>

#include "gavel/GvApplication.h"
#include "gavel/GvCommandHandler.h"
#include "gavel/GvException.h"
#include "gavel/GvWindow.h"

namespace {
class Recorder : public GvCommandHandler {
 public:
  explicit Recorder(bool answer) : answer_(answer) {}
  std::vector<unsigned long> seen;
 protected:
  bool command(GvCommandEvent& event) override {
    seen.push_back(event.commandId());
    return answer_;
  }
 private:
  bool answer_;
};
}  // namespace

TEST(GvWindow, GoneWindowIsNotFoundAndReceivesNothing) {
  auto* window = new GvWindow(1, GvWindow::desktopWindow());
  Recorder recorder(true);
  recorder.handleEventsFor(window);
  GvWindowHandle handle = window->handle();
  EXPECT_EQ(GvWindow::windowWithHandle(handle), window);
  // Posting only queues the command, so it is still waiting when the window is deleted.
  window->postEvent(GvEventId::command, 5);
  delete window;
  EXPECT_EQ(GvWindow::windowWithHandle(handle), nullptr);
  GvApplication::current().processEvents();
  EXPECT_TRUE(recorder.seen.empty());
}

TEST(GvWindow, LastAttachedHandlerIsAskedFirst) {
  GvWindow window(1, GvWindow::desktopWindow());
  // `second` answers false to pass the command on; asked first, `first` would end it with true and
  // `second` would see nothing.
  Recorder first(true), second(false);
  first.handleEventsFor(&window);
  second.handleEventsFor(&window);
  window.sendEvent(GvEventId::command, 7);
  EXPECT_EQ(second.seen.size(), 1u);
  EXPECT_EQ(first.seen.size(), 1u);
}
