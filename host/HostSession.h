#pragma once
// The host's command loop: reads commands, acts on the designers as the person at the window would
// (through the platform's driver), prints what the windows show, and stands for the person whenever
// the platform needs one: a message box takes its answer from the next command line, and a modal
// window takes the commands until it closes.
//
// After each command the posted events (store completion among them) are delivered, so what is
// shown next is what the library did. A person at a terminal may go on after a failed command; a
// script stops at the first one.

#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/UnsavedEdits.h"
#include "qdrum/driver/UserDriver.h"
#include "qdrum/gavel/GvInteraction.h"
#include "qdrum/gavel/GvWindow.h"

class CommandInput;
class CommandLine;
class DesignerLibrary;
class YvHalvernObject;

class HostSession : public GvInteraction {
 public:
  // Exit status: the commands ran to their end (or quit), a command of a script failed (or the input
  // ended with edits not stored).
  static constexpr int ranToEnd = 0;
  static constexpr int commandFailed = 1;

  // `driver` performs the person's actions; the session installs itself as the platform's
  // interaction while it lives. What the commands print goes to `out`; errors, warnings and the
  // transcript of a script's commands go to `errors`.
  HostSession(CommandInput& input, std::ostream& out, std::ostream& errors, UserDriver& driver,
              DesignerLibrary& library);
  ~HostSession() override;
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // Runs the commands to the end of the input or `quit`; answers the exit status.
  int run();

  // GvInteraction:
  int answerMessageBox(const GvMessageBoxRequest& request) override;
  void runModal(GvWindow& window) override;

 private:
  enum class Outcome { done, failed, quit };
  // Unwinds the nested loops of boxes and modal windows when the session must end inside them.
  struct Stop {
    int status;
  };

  bool nextCommand(std::string& line, const std::string& prompt);
  int endStatus(bool inputEnded);
  // quit with designers that may hold unsaved edits is refused once, naming them.
  bool refuseToQuit();
  std::string prompt() const;
  Outcome execute(const std::string& line);
  Outcome perform(CommandLine& command);
  void afterCommand();
  // Each store that finished since it was last asked says what it stored, or why it stored nothing.
  void tellStores();
  void failInsideWait(const std::string& what);
  // The error stream, after the script's name and line of the command (`look.script:3: `) or, at the
  // end of the input, the script's name.
  std::ostream& atLine();
  std::ostream& atEnd();

  // Commands.
  void listTables(CommandLine& command);
  void openTable(CommandLine& command);
  void openNewTable(CommandLine& command);
  void listWindows(CommandLine& command);
  void activate(CommandLine& command);
  void show(CommandLine& command);
  void get(CommandLine& command);
  void turnPage(CommandLine& command);
  void type(CommandLine& command);
  void select(CommandLine& command);
  void check(CommandLine& command);
  void press(CommandLine& command);
  void chooseCommand(CommandLine& command);
  void closeWindow(CommandLine& command);
  void dump(CommandLine& command);
  void help(CommandLine& command);

  // Windows and controls.
  std::vector<GvWindow*> openWindows() const;
  GvWindow* activeWindow() const;
  GvWindow& requireActive() const;
  GvWindow& control(const std::string& path) const;
  GvWindow& notebookOf(GvWindow& frame) const;
  // The push button showing `text` in the active window (OK, Cancel, ...): the one a person sees.
  GvWindow& buttonNamed(const std::string& text) const;
  static void requireInput(const GvWindow& control);
  // Refuses a bare number where an item shows that number but stands elsewhere in the list: the
  // person says which is meant.
  static void refuseAmbiguousNumber(const GvWindow& list, long number);
  // Refuses the button of a search that hands back the chosen item while nothing is chosen.
  static void requireChosen(GvWindow& button);
  // Says so when the Search button of a repository search found nothing.
  void tellEmptySearch(GvWindowHandle frame, unsigned long button);
  void reportOpened();
  // Prints the frames that opened since `before` (modal ones print themselves).
  void reportOpenedSince(const std::vector<GvWindow*>& before);
  // Whether `window` was opened from `frame`: its owner, or its owner's owner..., is that frame.
  static bool openedFrom(const GvWindow* window, const GvWindow* frame);

  // The repository's tables.
  std::vector<YvHalvernObject*> tablesNamed(const std::string& system, const std::string& name) const;

  CommandInput& input_;
  std::ostream& out_;
  std::ostream& errors_;
  UserDriver& driver_;
  DesignerLibrary& library_;
  // The modal windows running now, innermost last.
  std::vector<GvWindowHandle> modalHandles_;
  // The windows whose opening was printed already.
  std::set<GvWindowHandle> announced_;
  int boxesOpen_ = 0;
  // The stores of the journal told so far.
  std::size_t storesTold_ = 0;
  UnsavedEdits edits_;
  // The edits marked when quit was last refused: a quit after it leaves them, unless more were made.
  std::optional<std::size_t> quitRefusedAt_;
};
