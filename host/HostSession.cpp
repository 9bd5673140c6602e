/*
 * Reads commands line by line, carries them out on the open windows and prints what came of them.
 * run takes a line, execute hands it to perform and turns exceptions into error text, and perform
 * picks the method for the verb. While a command is still running, answerMessageBox and runModal
 * can take over and read further lines from the same input, so commands nest; a Stop thrown there
 * unwinds everything back to run. The nested levels share modalHandles_ and boxesOpen_, which tell
 * how deep the waiting is, and announced_, which keeps a window from being reported twice. After a
 * command, pending events are processed before finished stores are printed and unsaved edits are
 * brought up to date.
 */
#include "host/HostSession.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

#include "host/CommandHelp.h"
#include "host/CommandInput.h"
#include "host/CommandLine.h"
#include "host/DesignerLibrary.h"
#include "host/WindowText.h"
#include "qdrum/description/DesignDump.h"
#include "qdrum/description/DesignText.h"
#include "qdrum/driver/DriverFailure.h"
#include "qdrum/driver/InputRefusal.h"
#include "qdrum/framework/ZEMGNoteBookButton5Pad.h"
#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvEditControl.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvFrameWindow.h"
#include "qdrum/gavel/GvListBox.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvMenuBar.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/kit/YvTextSpinButton.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/repository/YvRCollection.h"
#include "qdrum/repository/YvRDBSystem.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/resources/ServicesTexts.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/HVStoreProgressIndicator.h"
#include "qdrum/services/YvAliasSearchPresentor.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"

namespace {
// The buttons `press` finds by the text they show.
const char* const namedButtons[] = {"OK", "Apply", "Reset", "Cancel", "Help"};

// A window that hands back what the person chose in its list: the button refuses while nothing is.
struct ChoosingWindow {
  // Compared with the id of the frame that holds the pressed button; both this and chooseButton
  // must match before the list is looked at.
  unsigned long windowId;
  unsigned long chooseButton;
  // Looked up by id in the frame at the moment of the press, so the entry stays valid although
  // windows come and go.
  unsigned long list;
};
// requireChosen walks this table. A window that is not in it gets no check, so a further window of
// this sort needs its own entry here.
constexpr ChoosingWindow choosingWindows[] = {
    {YvSearchRepositoryDialog::windowId, ZEMGNoteBookButton5Pad::okButton,
     YvSearchRepositoryDialog::foundListId},
    {YvAliasSearchWindow::windowId, YvAliasSearchWindow::chooseButton, YvAliasSearchWindow::aliasList}};

// Follows the table to its collection and on to the system. When either link is missing the result
// is empty, so the table still appears in a listing but matches no system given by name.
std::string systemNameOf(const YvHalvernObject* table) {
  // A dynamic_cast of a null pointer gives null, so a table without a related collection takes the
  // same path as one related to something else.
  auto* collection = dynamic_cast<YvRCollection*>(table->firstRelated(YvRTRDTable::kInCollection));
  YvRDBSystem* system = collection ? collection->system() : nullptr;
  return system ? system->getFullName().str() : std::string();
}

// Takes the same two links as systemNameOf; 0 stands for a table whose system cannot be reached.
int versionOf(const YvHalvernObject* table) {
  auto* collection = dynamic_cast<YvRCollection*>(table->firstRelated(YvRTRDTable::kInCollection));
  YvRDBSystem* system = collection ? collection->system() : nullptr;
  return system ? system->version() : 0;
}

// Decides whether a number typed after "answer" is one the box can return. It must agree with the
// answers WindowText lists for the same request, or the prompt would offer what is then refused.
bool offersAnswer(const GvMessageBoxRequest& request, long answer) {
  if (answer == 0) return true;  // closing the box
  // With default buttons the request's own button list is not consulted: 1 and the closing 0 are
  // the answers accepted.
  if (request.defaultButtons) return answer == 1;
  for (const GvMessageBoxButton& button : request.buttons) {
    if (button.kindOrText == 0) continue;
    // A button's answer is normally its kindOrText value, but one carrying the delete text answers
    // 5. So a request with the delete text and a button of kind 2 accepts 5, 2 and 0.
    long offered =
        button.kindOrText == ServicesTexts::deleteButton ? 5 : static_cast<long>(button.kindOrText);
    if (offered == answer) return true;
  }
  return false;
}

// "answer 5 or answer 2", the default first.
std::string choices(const GvMessageBoxRequest& request) {
  // Splits the comma-separated answers, where a star marks the default. From "2,5*" the 2 is
  // appended, the 5 loses its star and goes to the front, and the text becomes "answer 5 or answer
  // 2".
  std::vector<std::string> answers;
  std::string offered = WindowText::answers(request);
  for (std::size_t start = 0; start < offered.size();) {
    std::size_t comma = offered.find(',', start);
    // The last piece has no comma after it; taking the end of the string instead puts the next
    // start past the end, which stops the loop.
    if (comma == std::string::npos) comma = offered.size();
    std::string answer = offered.substr(start, comma - start);
    if (!answer.empty() && answer.back() == '*')
      answers.insert(answers.begin(), answer.substr(0, answer.size() - 1));
    else
      answers.push_back(answer);
    start = comma + 1;
  }
  std::string text;
  for (const std::string& answer : answers) text += (text.empty() ? "answer " : " or answer ") + answer;
  return text;
}

// Gives the exception's name and then its texts, each quoted. The line already ends in a newline,
// so the caller adds none.
std::string exceptionText(const GvException& exception) {
  std::string line = std::string("exception ") + exception.name();
  for (unsigned long i = 0; i < exception.textCount(); ++i)
    line += " " + WindowText::quoted(exception.text(i));
  return line + "\n";
}

// Counts a nested wait (a box or a modal window) for as long as it lasts.
class Nesting {
 public:
  // The count goes down in the destructor, so it is also right when a Stop or another exception
  // leaves the wait early.
  explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
  ~Nesting() { --depth_; }
  // A copy would lower the counter a second time for a single wait.
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& depth_;
};
}  // namespace

HostSession::HostSession(CommandInput& input, std::ostream& out, std::ostream& errors, UserDriver& driver,
                         DesignerLibrary& library)
    : input_(input), out_(out), errors_(errors), driver_(driver), library_(library) {
  // Stores already in the journal belong to the time before this session; starting the count
  // behind them keeps tellStores from printing them.
  storesTold_ = HVStoreProgressIndicator::journal().size();
  GvInteraction::install(this);
}

// Puts the driver back as the installed interaction, so that no pointer to the destroyed session
// stays behind. The driver therefore has to outlive the session.
HostSession::~HostSession() {
  GvInteraction::install(&driver_);
}

// ---- the loop ----

int HostSession::run() {
  // Stop is caught here and not in execute, whose handlers do not name it. That lets an input
  // ending deep inside nested boxes and modal windows end the whole run with one status.
  try {
    std::string line;
    while (nextCommand(line, prompt())) {
      Outcome outcome = execute(line);
      if (outcome == Outcome::quit) return endStatus(false);
      // A script ends at its first failed command, without the check for unsaved edits in
      // endStatus; a person at a prompt just gets the next prompt.
      if (outcome == Outcome::failed && !input_.isInteractive()) return commandFailed;
    }
    return endStatus(true);
  } catch (const Stop& stop) {
    out_.flush();
    return stop.status;
  }
}

// Ending with a window whose last store failed loses its edits: that is said, and is no clean end. So
// is an end of the input with other edits not stored; quit has asked about those already.
int HostSession::endStatus(bool inputEnded) {
  // A later record of the same owner replaces an earlier one. A window whose store failed and then
  // went through on a second try is therefore not reported.
  std::map<GvWindowHandle, const HVStoreProgressIndicator::Record*> lastStore;
  for (const auto& record : HVStoreProgressIndicator::journal()) lastStore[record.owner] = &record;
  int status = ranToEnd;
  std::set<GvWindowHandle> told;
  for (const auto& [owner, record] : lastStore) {
    GvWindow* window = GvWindow::windowWithHandle(owner);
    // A window that no longer exists is passed over, even when its last store failed.
    if (!window || !record->failed) continue;
    atEnd() << "error: window " << owner
            << " ends with changes that were not stored: its last store failed\n";
    told.insert(owner);
    status = commandFailed;
  }
  if (!inputEnded) return status;
  edits_.noteStores();
  std::vector<GvWindowHandle> unsaved = edits_.designers();
  // Windows already named for a failed store are taken out, so that one window does not get two
  // messages about the same edits.
  std::erase_if(unsaved, [&told](GvWindowHandle handle) { return told.count(handle) != 0; });
  if (unsaved.empty()) return status;
  atEnd() << "error: the input ended with unsaved edits in " << UnsavedEdits::names(unsaved)
          << ": they were not stored\n";
  return commandFailed;
}

// Returns true when quit is to be held back. The refusal is remembered by the edit count: refused
// at count 3, a second quit at 3 goes through, but if the count has moved to 4 in between, the
// warning comes again.
bool HostSession::refuseToQuit() {
  edits_.noteStores();
  std::vector<GvWindowHandle> unsaved = edits_.designers();
  if (unsaved.empty() || quitRefusedAt_ == edits_.count()) return false;
  quitRefusedAt_ = edits_.count();
  out_ << "unsaved edits in " << UnsavedEdits::names(unsaved)
       << ": OK or Cancel them, or quit again to leave them unstored\n";
  return true;
}

std::string HostSession::prompt() const {
  // The last handle is the innermost modal window. Its window may already be gone while the handle
  // is still on the list, and then the plain word "modal" stands in for its kind.
  if (!modalHandles_.empty()) {
    GvWindow* modal = GvWindow::windowWithHandle(modalHandles_.back());
    return "qdrhost [" + (modal ? WindowText::frameKind(*modal) : std::string("modal")) + "]> ";
  }
  return "qdrhost> ";
}

// Gives the next line that holds a command and returns false only when the input has ended. The
// line keeps its leading blanks; they are cut only for the echo.
bool HostSession::nextCommand(std::string& line, const std::string& prompt) {
  // Output still in the buffer has to be visible before the prompt asks for the next command.
  out_.flush();
  while (input_.next(line, prompt)) {
    std::size_t start = line.find_first_not_of(" \t");
    // Blank lines and lines whose first visible character is # are skipped without an echo and
    // without counting as a command.
    if (start == std::string::npos || line[start] == '#') continue;
    // The transcript goes with the errors: standard output keeps what the commands print.
    if (input_.echoes()) errors_ << "> " << line.substr(start) << "\n";
    return true;
  }
  return false;
}

// Runs one line and settles what follows from it. The second guarded step runs even if the command
// failed, because a failed command may have left events behind; a failure in either step makes the
// outcome failed.
HostSession::Outcome HostSession::execute(const std::string& line) {
  Outcome outcome = Outcome::failed;
  // Turns an exception into a message and false. The handler for std::exception comes last, since
  // it would otherwise take the more specific types that derive from it.
  auto guarded = [this](const std::function<void()>& work) {
    try {
      work();
      return true;
    } catch (const CommandError& refused) {
      atLine() << "error: " << refused.what() << "\n";
    } catch (const DriverFailure& refused) {
      atLine() << "error: " << refused.what() << "\n";
    } catch (const HVException& exception) {
      // The stream is fetched once because each call of atLine writes the input position again;
      // the message and its inserts belong behind a single prefix.
      std::ostream& errors = atLine();
      errors << "exception " << exception.messageId().str();
      for (const GvString& insert : exception.inserts()) errors << " " << WindowText::quoted(insert);
      errors << "\n  " << exception.getUserMessage().strippedOfNewlines() << "\n";
    } catch (const GvException& exception) {
      atLine() << exceptionText(exception);
    } catch (RKException* failure) {
      // This exception is thrown as a pointer, so the handler has to delete it. The unique_ptr
      // does that even if building the message throws.
      std::unique_ptr<RKException> owned(failure);
      atLine() << "exception RKException " << WindowText::quoted(owned->getText()) << "\n";
    } catch (const std::exception& failure) {
      atLine() << "exception " << WindowText::quoted(failure.what()) << "\n";
    }
    return false;
  };
  bool done = guarded([&] {
    CommandLine command(line);
    outcome = perform(command);
  });
  bool settled = guarded([this] { afterCommand(); });
  // Comes after the events are processed, so that a store started by one of them is reported with
  // the command that caused it.
  tellStores();
  edits_.noteStores();
  if (!done || !settled) return Outcome::failed;
  return outcome;
}

// Presentors of closed windows are dropped only at the outermost level. Inside a box or modal
// window an earlier command is still on the call stack and may yet return into the code of such a
// presentor.
void HostSession::afterCommand() {
  GvApplication::current().processEvents();
  if (modalHandles_.empty() && boxesOpen_ == 0) library_.dropClosedPresentors();
}

// storesTold_ is the index of the first journal record not printed yet. The loop stops at an
// unfinished one: with records 0 and 2 finished and 1 still running, only 0 is printed, and a
// later call goes on from 1, so the lines keep the journal's order.
void HostSession::tellStores() {
  const auto& journal = HVStoreProgressIndicator::journal();
  for (; storesTold_ < journal.size() && journal[storesTold_].finished; ++storesTold_) {
    const HVStoreProgressIndicator::Record& store = journal[storesTold_];
    std::string names;
    // Entries without an object have no name to give and are left out of the line.
    for (const PIObject& stored : store.objects)
      if (stored.object) names += (names.empty() ? "" : ", ") + stored.object->getFullName().str();
    // The window's box has said why already; this line says it where a script's output is read.
    std::string line = store.failed ? "not stored " + names + ": " + store.failure.str() : "stored " + names;
    out_ << DesignText::printable(line) << "\n";
  }
}

// Flushes standard output first, so that the two streams appear in the order they were written
// when both go to the same place. The position is put in front only when the input gives one.
std::ostream& HostSession::atLine() {
  out_.flush();
  if (std::string where = input_.where(); !where.empty()) errors_ << where << ": ";
  return errors_;
}

// The counterpart of atLine for messages that belong to no single command: it names the input as a
// whole instead of a position in it.
std::ostream& HostSession::atEnd() {
  out_.flush();
  if (std::string source = input_.source(); !source.empty()) errors_ << source << ": ";
  return errors_;
}

// Carries out one parsed command. Refusals leave as CommandError and are printed by execute, so a
// normal return means done or quit.
HostSession::Outcome HostSession::perform(CommandLine& command) {
  using Command = void (HostSession::*)(CommandLine&);
  struct Verb {
    Command command;
    bool inModal;  // may run while a modal window takes the commands
  };
  // Built once, on first use. quit, open and answer are not in it because they are handled before
  // the lookup, with refusals of their own.
  static const std::map<std::string, Verb> verbs = {
      {"tables", {&HostSession::listTables, true}},
      {"windows", {&HostSession::listWindows, true}},
      {"window", {&HostSession::activate, true}},
      {"show", {&HostSession::show, true}},
      {"get", {&HostSession::get, true}},
      {"page", {&HostSession::turnPage, true}},
      {"type", {&HostSession::type, true}},
      {"select", {&HostSession::select, true}},
      {"check", {&HostSession::check, true}},
      {"press", {&HostSession::press, true}},
      {"command", {&HostSession::chooseCommand, true}},
      {"close", {&HostSession::closeWindow, true}},
      {"dump", {&HostSession::dump, true}},
      {"help", {&HostSession::help, true}},
  };
  std::string verb = command.word("a command");
  if (verb == "quit") {
    command.end();
    if (!modalHandles_.empty()) throw CommandError("a modal window is open: finish it first");
    // A refused quit counts as done, not failed, so a script goes on to its next line and a second
    // quit there can end the run.
    return refuseToQuit() ? Outcome::done : Outcome::quit;
  }
  // While a box is open, answerMessageBox reads the lines itself, so an answer that arrives here
  // has no box to go to.
  if (verb == "answer") throw CommandError("no message box is open");
  if (verb == "open") {
    if (!modalHandles_.empty()) throw CommandError("a modal window is open: finish it first");
    if (command.take("new")) {
      if (!command.take("table")) throw CommandError("open new table is the only thing open makes new");
      openNewTable(command);
    } else if (command.take("table")) {
      openTable(command);
    } else {
      throw CommandError("open table COLLECTION.NAME or open new table");
    }
    return Outcome::done;
  }
  auto found = verbs.find(verb);
  // The verb is looked up exactly as typed, so a difference in case makes it unknown.
  if (found == verbs.end()) throw CommandError("unknown command \"" + verb + "\" (help lists the commands)");
  (this->*found->second.command)(command);
  return Outcome::done;
}

// ---- the person's part: message boxes and modal windows ----

void HostSession::failInsideWait(const std::string& what) {
  // At a prompt this returns and the caller asks again. From a script it does not return: the box
  // or modal window would otherwise swallow the commands that follow as wrong answers.
  atLine() << "error: " << what << "\n";
  if (!input_.isInteractive()) throw Stop{commandFailed};
}

// Prints the box and reads lines until one is a valid answer, which becomes the return value.
// Other commands are refused here and never reach execute, so no other command can run while the
// box waits.
int HostSession::answerMessageBox(const GvMessageBoxRequest& request) {
  out_ << WindowText::box(request);
  // Counted for the whole wait, which keeps afterCommand from dropping presentors in the meantime.
  Nesting nesting(boxesOpen_);
  std::string line;
  while (true) {
    if (!nextCommand(line, "box " + request.messageId.str() + " (" + choices(request) + ")> ")) {
      atEnd() << "error: the input ended while a message box was open\n";
      throw Stop{commandFailed};
    }
    try {
      CommandLine command(line);
      if (!command.take("answer"))
        throw CommandError("a message box is open: answer it first (" + choices(request) + ")");
      long answer = command.number("the answer", 0);
      // Words left over after the number refuse the line before the answer is acted on.
      command.end();
      if (!offersAnswer(request, answer))
        throw CommandError("the box has no answer " + std::to_string(answer) + " (" + choices(request) + ")");
      return static_cast<int>(answer);
    } catch (const CommandError& refused) {
      failInsideWait(refused.what());
    }
  }
}

// Runs a command loop of its own until the window closes or stops being modal. Each line goes
// through execute as at the top level, so its errors, stores and edits are handled before the
// command that opened the window has returned.
void HostSession::runModal(GvWindow& window) {
  // The handle is kept instead of the reference because a command in the loop may destroy the
  // window; each round looks it up afresh.
  GvWindowHandle handle = window.handle();
  out_ << "modal " << WindowText::windowLine(window, true).substr(2) << "\n";
  // Marks the window as reported, so that a press that opened it neither prints it again nor takes
  // itself for one that opened nothing.
  announced_.insert(handle);
  modalHandles_.push_back(handle);
  // Removes the handle on every way out, including a Stop. It relies on strict nesting: the last
  // handle on the list is the one this call pushed.
  struct Leave {
    std::vector<GvWindowHandle>& handles;
    ~Leave() { handles.pop_back(); }
  } leave{modalHandles_};
  std::string line;
  while (true) {
    auto* frame = dynamic_cast<GvFrameWindow*>(GvWindow::windowWithHandle(handle));
    // Checked before reading, so that the command that closed the window is the last one this loop
    // takes and the next line goes to the level outside.
    if (!frame || !frame->isModal()) return;
    if (!nextCommand(line, prompt())) {
      atEnd() << "error: the input ended while a modal window was open\n";
      throw Stop{commandFailed};
    }
    // quit cannot come back as an outcome here, because perform refuses it while modalHandles_ is
    // not empty.
    if (execute(line) == Outcome::failed && !input_.isInteractive()) throw Stop{commandFailed};
  }
}

// ---- windows and controls ----

std::vector<GvWindow*> HostSession::openWindows() const {
  // Collects valid, visible frames among the desktop's children. Sorting by handle gives an order
  // that does not change with the stacking of the windows.
  std::vector<GvWindow*> frames;
  for (GvWindow* window : GvWindow::desktopWindow()->children()) {
    if (window->isValid() && window->isFrameWindow() && window->isVisible()) frames.push_back(window);
  }
  std::sort(frames.begin(), frames.end(), [](GvWindow* a, GvWindow* b) { return a->handle() < b->handle(); });
  return frames;
}

// Climbs the chain of owners. An owner may be a control inside a frame, so its frame is compared
// and not the owner itself. The walk starts at the window's owner, and a null window gives false.
bool HostSession::openedFrom(const GvWindow* window, const GvWindow* frame) {
  for (GvWindow* owner = window ? window->owner() : nullptr; owner; owner = owner->owner()) {
    if (owner->frameWindow() == frame) return true;
  }
  return false;
}

// Finds the frame that commands act on; the result can be null. With a modal window open, another
// active frame counts only if it was opened from that window, otherwise the modal window is taken.
GvWindow* HostSession::activeWindow() const {
  GvWindow* frame = GvWindow::activeFrame();
  if (frame && !(frame->isValid() && frame->isVisible())) frame = nullptr;
  if (modalHandles_.empty()) return frame;
  // A modal window takes the commands, or a window opened from it (a search) while that is active.
  GvWindow* modal = GvWindow::windowWithHandle(modalHandles_.back());
  return openedFrom(frame, modal) ? frame : modal;
}

// For commands that need a window: turns the null result of activeWindow into a refusal that says
// how to get one.
GvWindow& HostSession::requireActive() const {
  GvWindow* window = activeWindow();
  if (!window) throw CommandError("no window is active (windows lists them, window HANDLE makes one active)");
  return *window;
}

namespace {
// Searches depth first, so with more than one notebook in a frame the first one met in child order
// is used.
GvNotebook* notebookUnder(const GvWindow& window) {
  for (GvWindow* child : window.children()) {
    if (auto* notebook = dynamic_cast<GvNotebook*>(child)) return notebook;
    if (GvNotebook* deeper = notebookUnder(*child)) return deeper;
  }
  return nullptr;
}

unsigned long controlId(const std::string& text) {
  // The test comes first because std::stoul would read "12abc" as 12 and throw an unrelated
  // exception for text without digits.
  if (!CommandLine::isNumber(text)) throw CommandError("a control id is a number, not \"" + text + "\"");
  return std::stoul(text);
}
}  // namespace

GvWindow& HostSession::notebookOf(GvWindow& frame) const {
  GvNotebook* notebook = notebookUnder(frame);
  if (!notebook) throw CommandError("window " + std::to_string(frame.handle()) + " has no notebook");
  return *notebook;
}

// Finds a control by an id or by a path of ids. The path "101/205" becomes 101 and 205, and 205 is
// looked for only under the window found for 101. That reaches a control whose id occurs in
// several places of the frame.
GvWindow& HostSession::control(const std::string& path) const {
  GvWindow& frame = requireActive();
  std::vector<unsigned long> ids;
  // The condition includes the end position, so "101/" yields an empty last piece that goes to
  // controlId instead of being dropped silently.
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    ids.push_back(controlId(path.substr(start, slash - start)));
    start = slash + 1;
  }
  GvWindow* found = nullptr;
  if (ids.size() == 1) {
    // The top page first: that is where the person looks.
    if (GvNotebook* notebook = notebookUnder(frame))
      if (GvWindow* top = notebook->window(notebook->topPage())) found = top->windowWithId(ids[0]);
    // Reached when there is no notebook or its top page lacks the id; it finds controls beside the
    // notebook and on other pages.
    if (!found) found = frame.windowWithId(ids[0]);
  } else {
    found = &frame;
    for (unsigned long id : ids) {
      found = found->windowWithId(id);
      if (!found) break;
    }
  }
  if (!found || !found->isValid())
    throw CommandError("no control " + path + " in window " + std::to_string(frame.handle()));
  return *found;
}

namespace {
// Gathers push buttons with exactly this text at any depth. An invalid child is skipped together
// with everything below it.
void collectButtons(GvWindow& window, const GvString& text, std::vector<GvWindow*>& found) {
  for (GvWindow* child : window.children()) {
    if (!child->isValid()) continue;
    if (dynamic_cast<YvPushButton*>(child) && child->text() == text) found.push_back(child);
    collectButtons(*child, text, found);
  }
}
}  // namespace

// Picks the button for a name such as OK. One showing button wins over any number of hidden ones;
// two showing ones are refused with their ids, since a guess could press the wrong one.
GvWindow& HostSession::buttonNamed(const std::string& text) const {
  GvWindow& frame = requireActive();
  std::vector<GvWindow*> buttons;
  collectButtons(frame, GvString(text), buttons);
  // The pages behind the top one hold buttons too: the one the person sees is meant.
  std::vector<GvWindow*> seen;
  std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(seen),
               [](GvWindow* button) { return button->isShowing(); });
  if (seen.size() > 1) {
    std::string ids;
    for (GvWindow* button : seen) ids += (ids.empty() ? "" : ", ") + std::to_string(button->id());
    throw CommandError("window " + std::to_string(frame.handle()) + " shows " + text +
                       " on more than one button (" + ids + "): press ID");
  }
  if (!seen.empty()) return *seen.front();
  // No match is showing, so the first hidden one is returned; press then puts it through
  // requireInput, which can refuse with a reason.
  if (!buttons.empty()) return *buttons.front();
  throw CommandError("window " + std::to_string(frame.handle()) + " has no " + text + " button");
}

void HostSession::requireInput(const GvWindow& control) {
  // An empty reason means the control takes input. Commands ask this before they mark an edit or
  // call the driver, so a refused command leaves both untouched.
  if (std::string why = InputRefusal::whyNot(control); !why.empty()) throw CommandError(why);
}

// Prints the active window after an open command. It does not add the handle to announced_; a
// later press knows the window from its list of windows open before.
void HostSession::reportOpened() {
  GvWindow* window = activeWindow();
  if (window) out_ << WindowText::windowLine(*window, true) << "\n";
}

// Prints windows that are neither in the earlier list nor announced already. Modal windows are
// left out because runModal has printed them. The earlier pointers are only compared, since their
// windows may have closed.
void HostSession::reportOpenedSince(const std::vector<GvWindow*>& before) {
  GvWindow* active = activeWindow();
  for (GvWindow* window : openWindows()) {
    auto* frame = dynamic_cast<GvFrameWindow*>(window);
    bool known =
        std::find(before.begin(), before.end(), window) != before.end() || announced_.count(window->handle());
    if (known || (frame && frame->isModal())) continue;
    // Also makes announced_ grow, which press uses to tell whether a window was opened.
    announced_.insert(window->handle());
    out_ << WindowText::windowLine(*window, window == active) << "\n";
  }
}

// ---- commands ----

std::vector<YvHalvernObject*> HostSession::tablesNamed(const std::string& system,
                                                       const std::string& name) const {
  // An empty system matches every table of the name, so the result can hold tables of several
  // systems; the caller decides what that means.
  std::vector<YvHalvernObject*> found;
  for (YvHalvernObject* table : YvRepository::current().objectsNamed(YvRTRDTable::kClassName, name)) {
    if (!system.empty() && systemNameOf(table) != system) continue;
    found.push_back(table);
  }
  return found;
}

void HostSession::listTables(CommandLine& command) {
  command.end();
  std::vector<std::pair<std::string, std::string>> lines;
  for (YvHalvernObject* table : YvRepository::current().objectsOfClass(YvRTRDTable::kClassName)) {
    lines.emplace_back(systemNameOf(table) + " " + table->getFullName().str(),
                       " version=" + std::to_string(versionOf(table)));
  }
  // Sorts by system and table name; the version text decides only between equal names.
  std::sort(lines.begin(), lines.end());
  for (const auto& [name, version] : lines) out_ << name << version << "\n";
}

void HostSession::openTable(CommandLine& command) {
  std::string first = command.word("the table (COLLECTION.NAME)");
  std::string system, name = first;
  // One word is the table alone; with two, the first turns out to be the system and the second the
  // table.
  if (!command.atEnd()) {
    system = first;
    name = command.word("the table (COLLECTION.NAME)");
  }
  command.end();
  std::vector<YvHalvernObject*> found = tablesNamed(system, name);
  if (found.empty())
    throw CommandError("no table " + name + (system.empty() ? "" : " on system " + system) +
                       " (tables lists them)");
  if (found.size() > 1) {
    std::string systems;
    for (YvHalvernObject* table : found) systems += " " + systemNameOf(table);
    // The list is built with a blank before each name, so the first character is cut off.
    throw CommandError(name + " is on more than one system (" + systems.substr(1) + "): open table SYSTEM " +
                       name);
  }
  library_.openTable(found.front());
  // The window's pending events have to run before reportOpened asks which window is active.
  GvApplication::current().processEvents();
  reportOpened();
}

// Chooses a parent system and a collection, both optional, and opens a designer for a new table.
// Without arguments it takes the first system by name that has a collection, and the first
// collection in it.
void HostSession::openNewTable(CommandLine& command) {
  std::string systemName = command.atEnd() ? std::string() : command.word("the system");
  std::string collectionName = command.atEnd() ? std::string() : command.word("the collection");
  command.end();
  // The parent folder is a relational system; the new table's qualifiers default to it and to one of
  // its collections, as the application's profile would have them.
  std::vector<YvRDBSystem*> systems;
  for (YvHalvernObject* object : YvRepository::current().objectsOfClass(YvRDBSystem::kClassName))
    systems.push_back(static_cast<YvRDBSystem*>(object));
  // Sorted by name so that the default does not depend on the order in which the repository
  // returns its objects.
  std::sort(systems.begin(), systems.end(),
            [](YvRDBSystem* a, YvRDBSystem* b) { return a->getFullName() < b->getFullName(); });
  YvRDBSystem* parent = nullptr;
  std::string collection;
  for (YvRDBSystem* system : systems) {
    if (!systemName.empty() && system->getFullName() != systemName) continue;
    std::vector<std::string> names;
    for (YvHalvernObject* object : YvRepository::current().objectsOfClass(YvRCollection::kClassName)) {
      if (static_cast<YvRCollection*>(object)->system() == system)
        names.push_back(object->getFullName().str());
    }
    std::sort(names.begin(), names.end());
    // A system without collections is passed over only when none was named. If the user names it,
    // it is used and the collection stays empty.
    if (names.empty() && systemName.empty()) continue;
    // A collection can be given only after a system, so systemName is not empty when this refusal
    // is printed.
    if (!collectionName.empty() && std::find(names.begin(), names.end(), collectionName) == names.end())
      throw CommandError("no collection " + collectionName + " on system " + systemName);
    parent = system;
    // A named collection wins, then nothing if the system has none, then the first by name: from B
    // and A, sorted before, it takes A.
    collection = !collectionName.empty() ? collectionName : names.empty() ? std::string() : names.front();
    break;
  }
  if (!parent)
    throw CommandError(systemName.empty()
                           ? std::string("the repository has no relational system with a collection")
                           : "no relational system " + systemName);
  // Both values have to be set before openNewTable, because the new table takes its default
  // qualifiers from them. They are not put back afterwards.
  ZEMPDDSystem::set_vantrelTolvarSystem(parent->getFullName());
  ZEMPDDSystem::set_vantrelTolvarCollection(collection);
  library_.openNewTable(parent, parent->version());
  GvApplication::current().processEvents();
  reportOpened();
}

void HostSession::listWindows(CommandLine& command) {
  command.end();
  GvWindow* active = activeWindow();
  std::vector<GvWindow*> windows = openWindows();
  if (windows.empty()) out_ << "no window is open\n";
  for (GvWindow* window : windows) out_ << WindowText::windowLine(*window, window == active) << "\n";
}

void HostSession::activate(CommandLine& command) {
  long handle = command.number("the window handle", 1);
  command.end();
  GvWindow* window = nullptr;
  // The search covers only the windows that listWindows shows, so the handle of a hidden or closed
  // window is refused.
  for (GvWindow* open : openWindows()) {
    if (open->handle() == static_cast<GvWindowHandle>(handle)) window = open;
  }
  if (!window) throw CommandError("no window " + std::to_string(handle) + " (windows lists them)");
  // During a modal wait the focus may move only to that window or to one opened from it; elsewhere
  // activeWindow would go on returning the modal window anyway.
  if (!modalHandles_.empty() && window->handle() != modalHandles_.back() &&
      !openedFrom(window, GvWindow::windowWithHandle(modalHandles_.back())))
    throw CommandError("a modal window is open: it takes the commands until it closes");
  window->setFocus();
  out_ << WindowText::windowLine(*window, true) << "\n";
}

void HostSession::show(CommandLine& command) {
  command.end();
  out_ << WindowText::window(requireActive());
}

void HostSession::get(CommandLine& command) {
  std::string path = command.word("the control id");
  command.end();
  out_ << WindowText::controlLine(control(path)) << "\n";
}

void HostSession::turnPage(CommandLine& command) {
  GvWindow& notebook = notebookOf(requireActive());
  // Quotes decide the meaning: page "2" turns to the tab with the text 2, page 2 to the second
  // page.
  if (command.nextIsQuoted()) {
    std::string tab = command.textOrWord("the tab text");
    command.end();
    driver_.turnTo(notebook, GvString(tab));
    return;
  }
  long position = command.number("the page number", 1);
  command.end();
  driver_.turnTo(notebook, static_cast<std::size_t>(position));
}

void HostSession::type(CommandLine& command) {
  GvWindow& field = control(command.word("the control id"));
  std::string text = command.rest();
  auto* edit = dynamic_cast<GvEditControl*>(&field);
  if (!edit)
    throw CommandError("control " + std::to_string(field.id()) + " is a " + field.kind() +
                       ": nothing to type in");
  requireInput(field);
  if (!edit->takesTyping()) throw CommandError(InputRefusal::whyNoTyping(*edit));
  // Marked before the driver types, so that the edit counts even if typing throws part of the way
  // through.
  edits_.mark(edits_.designerFor(field, UnsavedEdits::Input::typed));
  driver_.type(field, GvString(text));
}

// Selects an item in a container, list box, combo box or spin button. The choice is first sorted
// into text, position or bare number, then checked against the kind of control, and only then
// acted on.
void HostSession::select(CommandLine& command) {
  GvWindow& list = control(command.word("the control id"));
  // "TEXT" and a word are an item's text, #N its position; a bare number is a position, or the value
  // of a numeric spin button.
  bool quoted = command.nextIsQuoted();
  std::string choice = command.textOrWord("the item (its text, or #N for the Nth)");
  command.end();
  // Needs digits after the #, so "#3" is the third item while "#" alone and "#abc" are taken as
  // item texts.
  bool position = !quoted && choice.size() > 1 && choice[0] == '#' && CommandLine::isNumber(choice.substr(1));
  bool bareNumber = !quoted && CommandLine::isNumber(choice);
  if (position) choice.erase(0, 1);
  bool byText = !position && !bareNumber;
  long index = byText ? 0 : std::stol(choice);
  std::string name = "control " + std::to_string(list.id());
  bool numeric = dynamic_cast<YvNumericSpinButton*>(&list) != nullptr;
  if (numeric && !bareNumber)
    throw CommandError(name + " is a numeric spin button: select it with its value, a number (select " +
                       std::to_string(list.id()) + " 9)");
  if (bareNumber && !numeric) refuseAmbiguousNumber(list, index);
  // Positions below 1 are refused here, so index - 1 further down cannot be negative. A numeric
  // spin button is exempt because its number is a value, and 0 may be one.
  if (!byText && index < 1 && !numeric) throw CommandError("items are numbered from 1");
  requireInput(list);

  if (auto* container = dynamic_cast<GvCnrCtl*>(&list)) {
    GvRowItem* row = nullptr;
    std::vector<GvRowItem*> rows = container->rows();
    std::vector<GvContainerColumn*> columns = container->columns();
    if (!byText) {
      // Only the upper end needs a test. With 5 rows, index 3 takes rows[2], while 6 leaves row
      // null and is refused below.
      if (index <= static_cast<long>(rows.size())) row = rows[static_cast<std::size_t>(index - 1)];
    } else {
      for (GvRowItem* candidate : rows) {
        GvString first =
            columns.empty() ? candidate->text() : container->cellText(*candidate, *columns.front());
        // Compares the first column, or the row's own text when there are no columns, and stops at
        // the first match, so of two equal rows the upper one is taken.
        if (first == GvString(choice)) row = candidate;
        if (row) break;
      }
    }
    // Tested before the missing row, so that an empty container gets its own explanation and not a
    // message about one row. Moving the cursor here marks no edit.
    if (rows.empty()) throw CommandError(InputRefusal::whyNothingToSelect(list));
    if (!row) throw CommandError("no row " + (byText ? "\"" + choice + "\"" : choice) + " in " + name);
    if (!container->userSetCursor(row)) throw CommandError(name + " takes no input");
    GvApplication::current().processEvents();
    return;
  }
  if (dynamic_cast<GvListBox*>(&list) || dynamic_cast<YvComboBox*>(&list)) {
    // Choosing in a list looks at an item; choosing in a combo box sets a value.
    if (dynamic_cast<YvComboBox*>(&list)) edits_.mark(edits_.designerFor(list, UnsavedEdits::Input::chosen));
    if (byText)
      driver_.select(list, GvString(choice));
    else
      driver_.select(list, index - 1);
    return;
  }
  if (auto* spin = dynamic_cast<YvTextSpinButton*>(&list)) {
    edits_.mark(edits_.designerFor(list, UnsavedEdits::Input::chosen));
    // Items are counted from 0 inside the control and from 1 in the command.
    bool taken = byText ? spin->userSpinTo(GvString(choice)) : spin->userSpinTo(index - 1);
    if (!taken) throw CommandError("no item " + choice + " in " + name);
    GvApplication::current().processEvents();
    return;
  }
  if (numeric) {
    edits_.mark(edits_.designerFor(list, UnsavedEdits::Input::chosen));
    // The number goes on unchanged, without the - 1 of the positions, because here it is the value
    // to spin to.
    driver_.spinTo(list, index);
    return;
  }
  throw CommandError(name + " is a " + list.kind() + ": nothing to select in");
}

namespace {
// The texts a person reads as the items of a list, combo box, text spin button or container (the first
// column of each row).
std::vector<GvString> itemTexts(const GvWindow& list) {
  // Reads the same texts that select compares, including the first-column rule for containers. Any
  // other kind of control gives an empty list, and refuseAmbiguousNumber then has nothing to
  // object to.
  std::vector<GvString> texts;
  if (const auto* container = dynamic_cast<const GvCnrCtl*>(&list)) {
    std::vector<GvContainerColumn*> columns = container->columns();
    for (GvRowItem* row : container->rows())
      texts.push_back(columns.empty() ? row->text() : container->cellText(*row, *columns.front()));
  } else if (const auto* box = dynamic_cast<const GvListBox*>(&list)) {
    for (long i = 0; i < box->count(); ++i) texts.push_back(box->itemText(i));
  } else if (const auto* combo = dynamic_cast<const YvComboBox*>(&list)) {
    for (long i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i));
  } else if (const auto* spin = dynamic_cast<const YvTextSpinButton*>(&list)) {
    for (long i = 0; i < spin->count(); ++i) texts.push_back(spin->itemText(i));
  }
  return texts;
}

// "1st", "2nd", "11th".
std::string ordinal(long number) {
  // The last two digits decide first: 112 leaves 12 and gets "th", while 22 falls through to its
  // last digit and gets "nd".
  long tens = number % 100;
  const char* suffix = tens >= 11 && tens <= 13 ? "th"
                       : number % 10 == 1       ? "st"
                       : number % 10 == 2       ? "nd"
                       : number % 10 == 3       ? "rd"
                                                : "th";
  return std::to_string(number) + suffix;
}
}  // namespace

// Refuses a bare number that could mean two items. With the items 5, 10 and 15, "select 10" could
// mean the text 10 or the tenth item, so the message offers both spellings.
void HostSession::refuseAmbiguousNumber(const GvWindow& list, long number) {
  std::vector<GvString> texts = itemTexts(list);
  std::string text = std::to_string(number);
  auto named = std::find(texts.begin(), texts.end(), GvString(text));
  // No item has this text, or the item with it stands at that very position, as 2 does in 1, 2, 3:
  // both readings then agree and the number is accepted.
  if (named == texts.end() || named - texts.begin() == number - 1) return;
  std::string id = std::to_string(list.id());
  throw CommandError("the items of control " + id + " are numbers: select " + id + " \"" + text +
                     "\" chooses the item \"" + text + "\", select " + id + " #" + text + " the " +
                     ordinal(number) + " item");
}

void HostSession::check(CommandLine& command) {
  GvWindow& box = control(command.word("the control id"));
  std::string state = command.word("on or off");
  command.end();
  // The word is checked before the control's kind and state, so a misspelt state is refused
  // whatever the control is.
  if (state != "on" && state != "off") throw CommandError("check takes on or off, not " + state);
  if (!dynamic_cast<YvCheckBox*>(&box))
    throw CommandError("control " + std::to_string(box.id()) + " is a " + box.kind() + ", not a check box");
  requireInput(box);
  edits_.mark(edits_.designerFor(box, UnsavedEdits::Input::checked));
  driver_.check(box, state == "on");
}

// Presses a push button, check box or radio button, given by id or by one of the known names. What
// is needed afterwards is noted beforehand, then the press runs, new windows are reported, and the
// edit is marked unless the press opened a window.
void HostSession::press(CommandLine& command) {
  std::string which = command.word("the button (an id, or OK, Apply, Reset, Cancel, Help)");
  command.end();
  // The names must match exactly; "ok" is taken as a control id and refused by controlId.
  bool named = std::find(std::begin(namedButtons), std::end(namedButtons), which) != std::end(namedButtons);
  GvWindow& button = named ? buttonNamed(which) : control(which);
  if (!dynamic_cast<YvPushButton*>(&button) && !dynamic_cast<YvCheckBox*>(&button) &&
      !dynamic_cast<YvRadioButton*>(&button))
    throw CommandError("control " + std::to_string(button.id()) + " is a " + button.kind() +
                       ": nothing to press");
  requireInput(button);
  requireChosen(button);
  // Found first: the press may close the window, and the button with it.
  GvWindowHandle designer = edits_.designerFor(button, UnsavedEdits::Input::pressed);
  GvWindowHandle frame = button.frameWindow()->handle();
  unsigned long pressed = button.id();
  std::vector<GvWindow*> before = openWindows();
  // Both runModal and reportOpenedSince add to announced_, so a larger size afterwards means that
  // the press opened a window not announced before.
  std::size_t opened = announced_.size();
  try {
    driver_.press(button);
  } catch (...) {
    // How far the press got is unknown, so it is counted as an edit. The exception goes on
    // unchanged, a Stop included.
    edits_.mark(designer);
    throw;
  }
  reportOpenedSince(before);
  // Must follow reportOpenedSince, which adds the windows that are not modal. A press that opened
  // a window is taken as leading there, not as a change in the designer.
  if (announced_.size() == opened) edits_.mark(designer);
  tellEmptySearch(frame, pressed);
}

// Refuses to press the choosing button of a window in choosingWindows while its list has no
// selection. Other buttons, such as Cancel, pass.
void HostSession::requireChosen(GvWindow& button) {
  GvWindow* frame = button.frameWindow();
  for (const ChoosingWindow& choosing : choosingWindows) {
    if (frame->id() != choosing.windowId || button.id() != choosing.chooseButton) continue;
    auto* list = dynamic_cast<GvListBox*>(frame->windowWithId(choosing.list));
    if (!list || !list->selectedIndexes().empty()) return;
    std::string id = std::to_string(choosing.list);
    // An empty list gets a message of its own, since advice to select an item could not be
    // followed.
    throw CommandError(list->count() == 0
                           ? "nothing to choose: list " + id + " is empty, press Cancel"
                           : "nothing is chosen: select an item of list " + id + " first, or press Cancel");
  }
}

// Says when a search brought nothing, which would otherwise leave no trace in the output. It works
// from the handle and id saved before the press, because the button may be gone by now.
void HostSession::tellEmptySearch(GvWindowHandle frame, unsigned long button) {
  if (button != YvSearchRepositoryDialog::searchButtonId) return;
  // The id alone is not enough, as another window may use the same number; the cast settles it and
  // also covers a window that has closed.
  auto* search = dynamic_cast<YvSearchRepositoryDialog*>(GvWindow::windowWithHandle(frame));
  if (!search || !search->found().empty()) return;
  GvWindow* pattern = search->windowWithId(YvSearchRepositoryDialog::patternEntryId);
  GvString typed = pattern ? pattern->text() : GvString();
  // An empty pattern is shown as "%", so that the message names a pattern and not an empty pair of
  // quotes.
  out_ << "the search for " << WindowText::quoted(typed.isEmpty() ? GvString("%") : typed)
       << " found nothing\n";
}

void HostSession::chooseCommand(CommandLine& command) {
  long id = command.number("the menu command id", 1);
  command.end();
  GvWindow& frame = requireActive();
  YvMenuBar* menu = YvMenuBar::menuBarOf(&frame);
  auto item = static_cast<unsigned long>(id);
  if (!menu || !menu->hasItem(item))
    throw CommandError("window " + std::to_string(frame.handle()) + " has no menu command " +
                       std::to_string(id));
  // Refused here, before the command is noted as a possible edit or reaches the driver.
  if (!menu->isItemEnabled(item)) throw CommandError("menu command " + std::to_string(id) + " is disabled");
  // Noted while the frame certainly exists; the command itself may close it.
  edits_.noteCommand(frame, item);
  driver_.chooseMenu(frame, item);
}

void HostSession::closeWindow(CommandLine& command) {
  command.end();
  driver_.closeFrame(requireActive());
}

void HostSession::dump(CommandLine& command) {
  command.end();
  // What the file holds, whatever the open designers have not stored yet. Read through the run's own
  // store: damage the dump finds refuses the run's later stores.
  std::unique_ptr<YvRepository> stored = YvRepository::current().storedState();
  // Collected while the description is written and printed afterwards, each warning with its own
  // position prefix.
  std::vector<std::string> warnings;
  out_ << DesignDump::text(*stored, &warnings);
  // The warnings go apart from the description, which stays one that imports.
  for (const std::string& warning : warnings)
    atLine() << "warning: " << DesignText::printable(warning) << "\n";
}

void HostSession::help(CommandLine& command) {
  // Without a word the whole list is printed; with one, only the text for that command, and
  // further words are refused.
  if (command.atEnd()) {
    out_ << CommandHelp::list();
    return;
  }
  std::string verb = command.word("the command");
  command.end();
  out_ << CommandHelp::of(verb);
}
