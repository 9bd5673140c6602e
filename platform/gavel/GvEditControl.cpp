/*
 * Splits typed bytes into characters, sends each as an event and edits the text with those no
 * handler swallowed. userType does the sending, and defaultProcedure hands what comes back to
 * takeCharacter. The two ends share characterTaken_ and characterBeyondLimit_: userType clears
 * them before each event and reads them afterwards to sort what was left out. Text set by the
 * program goes through storeText, which neither checks the limit nor notifies.
 */
#include "qdrum/gavel/GvEditControl.h"

#include <algorithm>

#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvKeyboardHandler.h"

GvEditControl::GvEditControl(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                             unsigned long style, std::size_t limit)
    : GvControl(id, parent, owner, rect, style), limit_(limit) {}

GvEditControl& GvEditControl::setLimit(std::size_t limit) {
  limit_ = limit;
  return *this;
}

GvEditControl& GvEditControl::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  return *this;
}

bool GvEditControl::takesTyping() const {
  if (!acceptsTyping()) return false;
  // A window that is several handlers at once is attached once for each of them: only the keyboard
  // handler's own attachment counts.
  return std::none_of(handlers().begin(), handlers().end(), [](const GvHandler* handler) {
    // The cast reaches the keyboard part from whichever handler base was attached; converting back
    // and comparing addresses shows whether this attachment is that part.
    const auto* keyboard = dynamic_cast<const GvKeyboardHandler*>(handler);
    return keyboard && static_cast<const GvHandler*>(keyboard) == handler &&
           keyboard->refusesEveryCharacter();
  });
}

GvWindow& GvEditControl::setText(const GvString& text) {
  storeText(text);
  return *this;
}

void GvEditControl::storeText(const GvString& text) {
  GvString whole = text.withInvalidBytesReplaced();
  insertionPoint_ = whole.characterCount();
  GvWindow::setText(whole);
  selectionStart_ = selectionEnd_ = 0;
}

GvEditControl& GvEditControl::selectAll() {
  return setSelection(0, text().characterCount());
}

GvEditControl& GvEditControl::setSelection(std::size_t start, std::size_t end) {
  std::size_t length = text().characterCount();
  selectionStart_ = std::min(start, length);
  // An end before the start selects nothing: in a text of 5 characters, (3, 1) becomes 3 to 3,
  // while (2, 9) becomes 2 to 5.
  selectionEnd_ = std::clamp(end, selectionStart_, length);
  insertionPoint_ = selectionEnd_;
  return *this;
}

GvString GvEditControl::selectedText() const {
  return text().characters(selectionStart_, selectionEnd_ - selectionStart_);
}

bool GvEditControl::userType(const GvString& typed) {
  GvDispatchScope keepAlive;
  untyped_ = Untyped();
  if (!userFocus()) return false;
  const std::string& bytes = typed.str();
  for (std::size_t at = 0; at < bytes.size();) {
    GvString::Character character = GvString::characterAt(bytes, at);
    GvString text(bytes.substr(at, character.length));
    at += character.length;
    if (!character.valid) {
      untyped_.notCharacters += text;
      continue;
    }
    // Handlers of an earlier character may have hidden or disabled the control, so this is checked
    // for each one.
    if (!takesInput()) return false;
    characterTaken_ = characterBeyondLimit_ = false;
    sendEvent(GvEventId::character, static_cast<GvParam>(character.codePoint));
    // With neither flag set, a handler swallowed the character or the control refused it; both
    // count as refused.
    if (!characterTaken_) (characterBeyondLimit_ ? untyped_.beyondLimit : untyped_.refused) += text;
  }
  return untyped_.isEmpty();
}

bool GvEditControl::userClear() {
  GvDispatchScope keepAlive;
  untyped_ = Untyped();
  if (!userFocus() || !takesTyping()) return false;
  if (text().isEmpty()) return true;
  storeText(GvString());
  textEdited();
  notify(GvEventId::editChange);
  return true;
}

bool GvEditControl::userReplace(const GvString& typed) {
  GvDispatchScope keepAlive;
  return userClear() && userType(typed);
}

bool GvEditControl::acceptsCharacter(char32_t character) const {
  // Neither the C0 nor the C1 controls, nor delete, are printable.
  return character >= 0x20 && !(character >= 0x7F && character <= 0x9F);
}

bool GvEditControl::defaultProcedure(GvEvent& event) {
  if (event.eventId() != GvEventId::character) return GvControl::defaultProcedure(event);
  takeCharacter(GvKeyboardEvent(event).character());
  // True even for a character that was not taken, so it goes no further; the flags tell userType
  // the outcome.
  return true;
}

void GvEditControl::takeCharacter(char32_t character) {
  if (!takesInput() || !acceptsTyping() || !acceptsCharacter(character)) return;
  const GvString was = text();
  std::size_t start = hasSelection() ? selectionStart_ : insertionPoint_;
  std::size_t removed = hasSelection() ? selectionEnd_ - selectionStart_ : 0;
  // The selection is about to go, so it does not count: with a limit of 5, a full text with 2
  // characters selected gives 5 - 2 + 1 = 4 and fits, while with none selected it gives 6 and is
  // refused.
  if (was.characterCount() - removed + 1 > limit_) {
    characterBeyondLimit_ = true;
    return;
  }
  // std::string::replace works on bytes, so positions are converted: after a first character of
  // two bytes, character 1 starts at byte 2.
  std::size_t from = was.byteOffsetOfCharacter(start);
  std::size_t to = was.byteOffsetOfCharacter(start + removed);
  std::string now = was.str();
  now.replace(from, to - from, GvString::fromCharacter(character).str());
  // The base setText is used because this class's own would move the insertion point to the end of
  // the text.
  GvWindow::setText(GvString(std::move(now)));
  selectionStart_ = selectionEnd_ = 0;
  insertionPoint_ = start + 1;
  // Text, selection and flag are settled before textEdited and the notification, whose code may
  // read or change them.
  characterTaken_ = true;
  textEdited();
  notify(GvEventId::editChange);
}

std::string GvEditControl::stateText() const {
  std::string state = " limit=" + std::to_string(limit_);
  if (hasSelection()) state += " selected=" + quoted(selectedText());
  if (readOnly_) state += " read-only";
  return state;
}
