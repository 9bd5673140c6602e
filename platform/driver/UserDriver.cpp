/*
 * Plays the person at the program's windows. While installed in `GvInteraction`, the driver
 * answers message boxes and runs modal windows from two queues, which must be filled before the
 * action that opens them. Actions such as `type`, `press` and `select` call the control's own user
 * methods, turn a refusal into a reason from `InputRefusal`, and then let the events run until
 * idle. Failures met by these actions and answers go through `fail`, which records the text and
 * throws `DriverFailure`. The rest finds windows by id and writes window trees as text.
 */
#include "qdrum/driver/UserDriver.h"

#include <string>

#include "qdrum/driver/DriverFailure.h"
#include "qdrum/driver/InputRefusal.h"
#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvEditControl.h"
#include "qdrum/gavel/GvListBox.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvReset.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvMenuBar.h"
#include "qdrum/kit/YvNotebook.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/kit/YvTextSpinButton.h"
#include "qdrum/resources/ServicesTexts.h"

namespace {
std::string boxText(const GvMessageBoxRequest& request) {
  std::string text = request.messageId.isEmpty() ? std::string("(no id)") : request.messageId.str();
  for (const auto& insert : request.inserts) text += " \"" + insert.str() + "\"";
  return text;
}

// Bytes that are not text, as \xNN each, so the line stays printable.
std::string escapedBytes(const GvString& bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string escaped;
  // The byte must be unsigned: as a negative char, 0x9F would index outside `digits` instead of
  // giving \x9F.
  for (unsigned char byte : bytes.str()) {
    escaped += "\\x";
    escaped += digits[byte >> 4];
    escaped += digits[byte & 0xF];
  }
  return escaped;
}

// Tells whether a person could give this response with the buttons the box shows, so that a script
// cannot pick an answer the box does not offer.
bool offersResponse(const GvMessageBoxRequest& request, int response) {
  if (response == 0) return true;  // closing the box
  for (const auto& button : request.buttons) {
    unsigned long kind = button.kindOrText;
    if (kind == 0) continue;
    // A button's kind is its own answer, so kind 2 answers 2. The delete button is given by the id
    // of its text instead and answers 5.
    int answer = kind == ServicesTexts::deleteButton ? 5 : static_cast<int>(kind);
    if (answer == response) return true;
  }
  return false;
}

}  // namespace

void UserDriver::destroyAllWindows() {
  // Loops over a copy, because destroying a window changes the desktop's list of children.
  for (GvWindow* window : std::vector<GvWindow*>(GvWindow::desktopWindow()->children()))
    window->destroyWindow();
  GvApplication::current().flushDeletions();
}

UserDriver::UserDriver() {
  resetPlatform();
  GvInteraction::install(this);
}

// Windows are destroyed while the driver is still installed, and the driver is withdrawn before
// its members go, so `GvInteraction` is not left pointing at a dead object.
UserDriver::~UserDriver() {
  destroyAllWindows();
  GvInteraction::install(nullptr);
  resetPlatform();
}

// The reference lets the caller add details to the queued expectation. It ends when a box is
// answered from that entry, so do not keep it.
BoxExpectation& UserDriver::expectBox(const GvString& messageId) {
  return boxes_.emplace_back(messageId);
}

// Modal windows and message boxes wait in separate queues: each keeps its own order, but the order
// between a box and a modal window is not checked.
void UserDriver::onModal(unsigned long windowId, ModalScript script) {
  modals_.emplace_back(windowId, std::move(script));
}

std::size_t UserDriver::runUntilIdle(std::size_t maxSteps) {
  return GvApplication::current().processEvents(maxSteps);
}

// Reports what was scripted but did not happen, then empties both queues, so a second call does
// not repeat it. Modal windows still open are reported but not closed, and show up again.
std::vector<std::string> UserDriver::leftovers() {
  std::vector<std::string> left;
  for (const auto& box : boxes_) left.push_back("expected message box never shown: " + box.describe());
  for (const auto& modal : modals_)
    left.push_back("modal window never shown: " + std::to_string(modal.first));
  for (GvFrameWindow* frame : GvFrameWindow::modalFrames())
    left.push_back("modal window still open: " + std::to_string(frame->id()));
  boxes_.clear();
  modals_.clear();
  return left;
}

int UserDriver::answerMessageBox(const GvMessageBoxRequest& request) {
  if (boxes_.empty()) fail("unexpected message box: " + boxText(request) + " \"" + request.text.str() + "\"");
  // Copied and taken off the queue before it is checked, so a box that does not match still uses
  // up its expectation and the next box meets the next one.
  BoxExpectation expected = boxes_.front();
  boxes_.pop_front();
  if (std::string difference = expected.mismatch(request); !difference.empty())
    fail("message box " + boxText(request) + " is not the expected " + expected.describe() + ":" +
         difference);
  if (!offersResponse(request, expected.response()))
    fail("message box " + boxText(request) + " has no button answering " +
         std::to_string(expected.response()));
  // Only boxes that matched and were answered get here; a failed one is not listed as shown.
  shown_.push_back({request, expected.response()});
  return expected.response();
}

void UserDriver::runModal(GvWindow& window) {
  if (modals_.empty()) fail("a modal window nobody scripted: " + describeWindow(window));
  // The entry leaves the queue before its script runs, so a modal window opened by the script
  // takes the next entry.
  auto [windowId, script] = std::move(modals_.front());
  modals_.pop_front();
  if (windowId != window.id())
    fail("modal window " + std::to_string(window.id()) + " shown where " + std::to_string(windowId) +
         " was expected");
  // The script may destroy the window, so its handle is kept, and `frame` is touched afterwards
  // only if the handle still leads to a window.
  GvWindowHandle handle = window.handle();
  auto* frame = dynamic_cast<GvFrameWindow*>(&window);
  if (!frame) fail("a modal window that is not a frame");
  script(*frame);
  GvWindow* still = GvWindow::windowWithHandle(handle);
  if (still && frame->isModal()) fail("the modal script left window " + std::to_string(windowId) + " open");
}

// Takes the newest failure off the record, so a failure that was expected can be checked and
// removed while earlier ones stay. Empty when there is none.
std::string UserDriver::takeLastFailure() {
  if (failures_.empty()) return std::string();
  std::string last = std::move(failures_.back());
  failures_.pop_back();
  return last;
}

// Recorded before it is thrown, so the failure remains known even if code between here and the
// caller swallows the exception.
void UserDriver::fail(const std::string& what) {
  failures_.push_back(what);
  throw DriverFailure(what);
}

namespace {
// Written straight into the text of the tree: a tree of hundreds of windows is described at every `show`.
void appendWindow(std::string& out, const GvWindow& window) {
  // The parts come in a fixed order, and those that do not apply are left out: a disabled window
  // 111 with the text abc gives its kind, then `111 "abc" disabled`, then its state text.
  out += window.kind();
  out += ' ';
  out += std::to_string(window.id());
  const GvString text = window.text();
  if (!text.isEmpty()) {
    out += " \"";
    out += text.str();
    out += '"';
  }
  if (!window.isEnabled()) out += " disabled";
  if (!window.isVisible()) out += " hidden";
  if (window.hasFocus()) out += " focus";
  out += window.stateText();
}

void describeTree(const GvWindow* window, std::size_t depth, bool showingOnly, std::string& out) {
  // A hidden window takes everything under it out of the text, whatever the state of its children.
  if (showingOnly && !window->isVisible()) return;
  out.append(depth * 2, ' ');
  appendWindow(out, *window);
  out += '\n';
  // Tabs are indented like the notebook's children and come before them: at depth 1, the notebook
  // has two spaces and its tabs four.
  if (const auto* notebook = dynamic_cast<const GvNotebook*>(window)) {
    for (GvPageHandle page : notebook->pages()) {
      out.append(depth * 2 + 2, ' ');
      out += "tab ";
      out += std::to_string(notebook->positionOf(page));
      out += " \"";
      out += notebook->pageSettings(page).tabText().str();
      out += '"';
      if (page == notebook->topPage()) out += " top";
      out += '\n';
    }
  }
  for (const GvWindow* child : window->children()) describeTree(child, depth + 1, showingOnly, out);
}
}  // namespace

std::string UserDriver::describeWindow(const GvWindow& window) {
  std::string line;
  appendWindow(line, window);
  return line;
}

std::string UserDriver::describe(const GvWindow* root, bool showingOnly) {
  std::string out;
  if (root) describeTree(root, 0, showingOnly, out);
  return out;
}

// The windows go before the resets run, so destroying them cannot disturb state that has just been
// reset.
void UserDriver::resetPlatform() {
  destroyAllWindows();
  GvReset::runAll();
}

// ---- finding windows and the person's actions ----

GvWindow& UserDriver::find(const GvWindow& root, unsigned long id) {
  // Thrown directly and not through `fail`, so a window that is not found does not appear in
  // `takeLastFailure`.
  GvWindow* found = root.windowWithId(id);
  if (!found) throw DriverFailure("no window " + std::to_string(id) + " under " + describeWindow(root));
  return *found;
}

// Each id is looked for under the window found before it: {10, 20} finds 10 under the root, then
// 20 under 10. This tells apart windows that share an id. An empty path gives the root itself.
GvWindow& UserDriver::find(const GvWindow& root, std::initializer_list<unsigned long> path) {
  const GvWindow* at = &root;
  for (unsigned long id : path) at = &find(*at, id);
  return const_cast<GvWindow&>(*at);
}

// Reports a refused action and throws through `fail`; callers count on it not returning. Call it
// before `settle`, while the control is still in the state that made it refuse.
void UserDriver::refused(const GvWindow& control, const char* action) {
  std::string why = InputRefusal::whyNot(control);
  if (why.empty()) why = describeWindow(control) + " takes no input";
  fail(std::string("cannot ") + action + ": " + why);
}

// Actions end with this, so that the events they caused have run before the caller looks at the
// result.
void UserDriver::settle() {
  runUntilIdle();
}

void UserDriver::type(GvWindow& field, const GvString& text) {
  typeInto(as<GvEditControl>(field), text, true);
}

void UserDriver::typeMore(GvWindow& field, const GvString& text) {
  typeInto(as<GvEditControl>(field), text, false);
}

void UserDriver::typeInto(GvEditControl& field, const GvString& text, bool replacing) {
  // A field only the program fills is left as it is: nothing typed, nothing cleared.
  if (!InputRefusal::whyNot(field).empty()) refused(field, "type");
  if (!field.takesTyping()) fail("cannot type: " + InputRefusal::whyNoTyping(field));
  // False can mean that only part was taken. `untyped` then holds the rest, and if that is empty
  // too, the field refused the input as a whole.
  bool typed = replacing ? field.userReplace(text) : field.userType(text);
  GvEditControl::Untyped left = typed ? GvEditControl::Untyped() : field.untyped();
  if (!typed && left.isEmpty()) refused(field, "type");
  // What was taken stands, and its events run, before the person hears what was not.
  std::string fieldLine = describeWindow(field);
  // Read before `settle`, like the line describing the field, because the events may change or
  // destroy the field.
  std::size_t limit = field.limit();
  settle();
  if (typed) return;
  std::string what;
  // Joins the reasons with semicolons, as one text can be cut at the limit and also hold refused
  // characters.
  auto add = [&what](const std::string& part) { what += (what.empty() ? "" : "; ") + part; };
  if (!left.beyondLimit.isEmpty())
    add("\"" + left.beyondLimit.str() + "\" cut at the limit of " + std::to_string(limit) + " characters");
  if (!left.refused.isEmpty()) add("\"" + left.refused.str() + "\" refused");
  if (!left.notCharacters.isEmpty()) add(escapedBytes(left.notCharacters) + " left out: not UTF-8 text");
  fail("cannot type all of it into " + fieldLine + ": " + what);
}

void UserDriver::press(GvWindow& control) {
  bool taken = false;
  if (auto* button = dynamic_cast<YvPushButton*>(&control))
    taken = button->userClick();
  else if (auto* box = dynamic_cast<YvCheckBox*>(&control))
    taken = box->userClick();
  else if (auto* radio = dynamic_cast<YvRadioButton*>(&control))
    taken = radio->userClick();
  else
    fail("cannot press " + describeWindow(control));
  if (!taken) refused(control, "press");
  settle();
}

// Clicks only when the state differs. A box that already stands as wanted is left alone, and even
// a disabled one is then no failure.
void UserDriver::check(GvWindow& checkBox, bool on) {
  auto& box = as<YvCheckBox>(checkBox);
  if (box.isSelected() != on) press(box);
}

void UserDriver::select(GvWindow& list, long index) {
  auto* listBox = dynamic_cast<GvListBox*>(&list);
  auto* combo = dynamic_cast<YvComboBox*>(&list);
  if (!listBox && !combo) fail("cannot select in " + describeWindow(list));
  long count = listBox ? listBox->count() : combo->count();
  // The count and index are judged only if the list takes input. For a hidden or disabled list,
  // `userSelect` is left to refuse, so the person hears that reason first.
  if (InputRefusal::whyNot(list).empty()) {
    if (count == 0) fail("cannot select: " + InputRefusal::whyNothingToSelect(list));
    // The index counts from 0 but the message from 1: index 3 in a list of three reports no item
    // 4.
    if (index < 0 || index >= count)
      fail("no item " + std::to_string(index + 1) + " in " + InputRefusal::name(list) + ": it has " +
           std::to_string(count) + (count == 1 ? " item" : " items"));
  }
  bool taken = listBox ? listBox->userSelect(index) : combo->userSelect(index);
  if (!taken) refused(list, "select");
  settle();
}

// Takes the first item whose text matches exactly and selects it by index; a later item with the
// same text can be reached only by its index.
void UserDriver::select(GvWindow& list, const GvString& itemText) {
  auto* listBox = dynamic_cast<GvListBox*>(&list);
  long count = listBox ? listBox->count() : as<YvComboBox>(list).count();
  for (long index = 0; index < count; ++index) {
    GvString text = listBox ? listBox->itemText(index) : as<YvComboBox>(list).itemText(index);
    if (text == itemText) return select(list, index);
  }
  fail("no item \"" + itemText.str() + "\" in " + describeWindow(list));
}

void UserDriver::doubleClick(GvWindow& list, long index) {
  if (!as<GvListBox>(list).userEnter(index)) refused(list, "double-click");
  settle();
}

void UserDriver::selectRow(GvWindow& container, long position) {
  auto& cnr = as<GvCnrCtl>(container);
  // Positions count from 1 and `rowAt` from 0, so position 1 asks for row 0, and anything below 1
  // gives no row.
  GvRowItem* row = position >= 1 ? cnr.rowAt(position - 1) : nullptr;
  // Tested before the missing row, since an empty container has no row either and this reason says
  // more.
  if (cnr.rowCount() == 0) fail("cannot select a row: " + InputRefusal::whyNothingToSelect(container));
  if (!row) fail("no row " + std::to_string(position) + " in " + describeWindow(container));
  if (!cnr.userSetCursor(row)) refused(container, "select a row");
  settle();
}

void UserDriver::enterRow(GvWindow& container, long position) {
  auto& cnr = as<GvCnrCtl>(container);
  // Position 0 means the row the cursor is on; other positions count from 1.
  GvRowItem* row = position == 0 ? cnr.cursoredRow() : cnr.rowAt(position - 1);
  if (position != 0 && !row) fail("no row " + std::to_string(position) + " in " + describeWindow(container));
  if (!cnr.userEnter(row)) refused(container, "press Enter");
  settle();
}

void UserDriver::spinTo(GvWindow& spinButton, long value) {
  bool taken = false;
  if (auto* numeric = dynamic_cast<YvNumericSpinButton*>(&spinButton))
    taken = numeric->userSpinTo(value);
  else
    taken = as<YvTextSpinButton>(spinButton).userSpinTo(value);
  if (!taken) refused(spinButton, "spin");
  settle();
}

void UserDriver::turnTo(GvWindow& notebook, std::size_t position) {
  auto& book = as<YvNotebook>(notebook);
  std::vector<GvPageHandle> pages = book.pages();
  if (position < 1 || position > pages.size()) fail("no page " + std::to_string(position));
  // Checked beforehand because no result is taken from `userTurnToPage` that could show a refusal.
  if (!book.isShowing() || !book.isEnabledInTree()) refused(notebook, "turn pages");
  book.userTurnToPage(pages[position - 1]);
  settle();
}

void UserDriver::turnTo(GvWindow& notebook, const GvString& tabText) {
  auto& book = as<YvNotebook>(notebook);
  for (GvPageHandle page : book.pages()) {
    // `positionOf` must count from 1, as the other `turnTo` does; it also numbers the tabs in the
    // described tree. The first of several equal tab texts wins.
    if (book.pageSettings(page).tabText() == tabText) return turnTo(notebook, book.positionOf(page));
  }
  fail("no tab \"" + tabText.str() + "\"");
}

void UserDriver::chooseMenu(GvWindow& frame, unsigned long itemId) {
  YvMenuBar* menu = YvMenuBar::menuBarOf(&frame);
  // An item that does not exist is told apart from one that is there but cannot be chosen, which
  // is refused below.
  if (!menu || !menu->hasItem(itemId))
    fail("no menu item " + std::to_string(itemId) + " in " + describeWindow(frame));
  if (!menu->userSelect(itemId)) refused(frame, "choose a disabled menu item");
  settle();
}

void UserDriver::closeFrame(GvWindow& frame) {
  auto& closing = as<GvFrameWindow>(frame);
  if (!closing.isValid() || !closing.isEnabledInTree()) refused(frame, "close");
  // Sends the system menu's close command rather than destroying the frame, so the program's own
  // handling of it runs. Whether the frame did close is not checked here.
  closing.sendEvent(GvEventId::systemCommand, static_cast<GvParam>(GvSystemMenu::idClose),
                    static_cast<GvParam>(GvCommandEvent::Source::systemMenu));
  settle();
}
