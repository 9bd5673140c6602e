#pragma once
// The scripted user: the one place where a test or the host plays the person at the window.
//
// - Message boxes are answered from an ordered script; an unexpected box, or one that differs from the
//   next expectation, fails (DriverFailure), and so does an expectation left over at the end.
// - A window shown modally runs the callback scripted for it, in order; the callback acts and dismisses
//   the window. A modal window nobody scripted, or one left open, fails.
// - Every box shown is kept in a journal with the answer given.
//
// Creating a driver installs it as the platform's interaction and starts from a clean platform;
// destroying it checks what was left and cleans the platform again.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "driver/BoxExpectation.h"
#include "gavel/GvFrameWindow.h"
#include "gavel/GvInteraction.h"

class UserDriver : public GvInteraction {
 public:
  using ModalScript = std::function<void(GvFrameWindow& window)>;
  struct ShownBox {
    GvMessageBoxRequest request;
    int answer;
  };

  UserDriver();
  ~UserDriver() override;
  UserDriver(const UserDriver&) = delete;
  UserDriver& operator=(const UserDriver&) = delete;

  // The box script.
  BoxExpectation& expectBox(const GvString& messageId);
  const std::vector<ShownBox>& boxJournal() const { return shown_; }
  std::size_t pendingBoxes() const { return boxes_.size(); }

  // The modal script: the next window shown modally must have this id.
  void onModal(unsigned long windowId, ModalScript script);
  std::size_t pendingModals() const { return modals_.size(); }

  // Delivers posted events until none is left (bounded: a loop that re-posts itself fails).
  std::size_t runUntilIdle(std::size_t maxSteps = 10000);

  // What went wrong so far (also thrown at the time); the test checks it is empty.
  const std::vector<std::string>& failures() const { return failures_; }
  // The script's leftovers as failures: expected boxes never shown, modal scripts never used, modal
  // windows still open. Clears the script.
  std::vector<std::string> leftovers();

  // The window tree under `root` as text: one line a window, children indented.
  static std::string describe(const GvWindow* root, bool showingOnly = false);
  static std::string describeWindow(const GvWindow& window);

  // Puts every process-wide piece of the platform back as it starts.
  static void resetPlatform();

  // GvInteraction:
  int answerMessageBox(const GvMessageBoxRequest& request) override;
  void runModal(GvWindow& window) override;

 private:
  [[noreturn]] void fail(const std::string& what);

  std::deque<BoxExpectation> boxes_;
  std::vector<ShownBox> shown_;
  std::deque<std::pair<unsigned long, ModalScript>> modals_;
  std::vector<std::string> failures_;
};
