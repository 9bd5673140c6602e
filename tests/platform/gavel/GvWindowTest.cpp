#include <gtest/gtest.h>

#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvFrameWindow.h"
#include "qdrum/gavel/GvWindow.h"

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
  window->postEvent(GvEventId::command, 5);
  delete window;
  EXPECT_EQ(GvWindow::windowWithHandle(handle), nullptr);
  GvApplication::current().processEvents();
  EXPECT_TRUE(recorder.seen.empty());
}

TEST(GvWindow, LastAttachedHandlerIsAskedFirst) {
  GvWindow window(1, GvWindow::desktopWindow());
  Recorder first(true), second(false);
  first.handleEventsFor(&window);
  second.handleEventsFor(&window);
  window.sendEvent(GvEventId::command, 7);
  EXPECT_EQ(second.seen.size(), 1u);
  EXPECT_EQ(first.seen.size(), 1u);
}

// A designer opened by another's Create is owned by it and may outlive it: when all windows go, the
// owner can be gone first, and the owned frame's activation must not reach for it.
TEST(GvWindow, OwnedFrameOutlivingItsOwnerHandsTheActivationToAFrameStillShown) {
  GvFrameWindow other(1, nullptr, nullptr);
  other.show();
  auto* owner = new GvFrameWindow(2, nullptr, nullptr);
  owner->setAutoDeleteObject();
  owner->show();
  GvFrameWindow owned(3, nullptr, owner);
  owned.show();
  owned.setFocus();
  EXPECT_EQ(owned.owner(), owner);

  owner->destroyWindow();  // deleted at once: no event is being dispatched
  EXPECT_EQ(owned.owner(), nullptr);
  owned.destroyWindow();
  EXPECT_EQ(GvWindow::activeFrame(), &other);
}
