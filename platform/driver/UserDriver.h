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

#include "qdrum/driver/BoxExpectation.h"
#include "qdrum/driver/DriverFailure.h"
#include "qdrum/gavel/GvFrameWindow.h"
#include "qdrum/gavel/GvInteraction.h"

class GvEditControl;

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

  // Finding windows among the descendants of `root` (depth first); fails when there is none. A path
  // names the ids from `root` down, for ids that repeat under different parents.
  static GvWindow& find(const GvWindow& root, unsigned long id);
  static GvWindow& find(const GvWindow& root, std::initializer_list<unsigned long> path);
  template <class T>
  static T& findAs(const GvWindow& root, unsigned long id) {
    return as<T>(find(root, id));
  }
  template <class T>
  static T& as(GvWindow& window) {
    auto* typed = dynamic_cast<T*>(&window);
    if (!typed) throw DriverFailure("window " + std::to_string(window.id()) + " is a " + window.kind());
    return *typed;
  }

  // The person's actions. Each one fails when the control takes no input (gone, hidden, disabled), and
  // afterwards lets the posted events run, as the person's next step comes only after them. Typing
  // also fails, once what was taken stands, when a character was cut at the field's limit, refused by
  // the field, or was no UTF-8 character: the failure says which.
  void type(GvWindow& field, const GvString& text);      // replaces the field's text
  void typeMore(GvWindow& field, const GvString& text);  // types at the caret
  void press(GvWindow& control);                         // push button, check box or radio button
  void check(GvWindow& checkBox, bool on);
  void select(GvWindow& list, long index);  // list box or combo box, 0-based
  void select(GvWindow& list, const GvString& itemText);
  void doubleClick(GvWindow& list, long index);
  void selectRow(GvWindow& container, long position);  // 1-based
  void enterRow(GvWindow& container, long position);   // 1-based; 0 the cursored row
  void spinTo(GvWindow& spinButton, long value);
  void turnTo(GvWindow& notebook, std::size_t position);  // 1-based
  void turnTo(GvWindow& notebook, const GvString& tabText);
  void chooseMenu(GvWindow& frame, unsigned long itemId);
  void closeFrame(GvWindow& frame);  // the system menu's close

  // Delivers posted events until none is left (bounded: a loop that re-posts itself fails).
  std::size_t runUntilIdle(std::size_t maxSteps = 10000);

  // What went wrong so far (also thrown at the time); the test checks it is empty.
  const std::vector<std::string>& failures() const { return failures_; }
  // The last failure, which the test provoked on purpose: its text, no longer counted (empty: none).
  std::string takeLastFailure();
  // The script's leftovers as failures: expected boxes never shown, modal scripts never used, modal
  // windows still open. Clears the script.
  std::vector<std::string> leftovers();

  // The window tree under `root` as text: one line a window, children indented.
  static std::string describe(const GvWindow* root, bool showingOnly = false);
  static std::string describeWindow(const GvWindow& window);

  // Destroys every window still open (the platform deletes those marked for it).
  static void destroyAllWindows();
  // Puts every process-wide piece of the platform back as it starts: the windows go, then every
  // registered reset runs (GvReset).
  static void resetPlatform();

  // GvInteraction:
  int answerMessageBox(const GvMessageBoxRequest& request) override;
  void runModal(GvWindow& window) override;

 private:
  [[noreturn]] void fail(const std::string& what);
  void refused(const GvWindow& control, const char* action);
  void typeInto(GvEditControl& field, const GvString& text, bool replacing);
  void settle();

  std::deque<BoxExpectation> boxes_;
  std::vector<ShownBox> shown_;
  std::deque<std::pair<unsigned long, ModalScript>> modals_;
  std::vector<std::string> failures_;
};
