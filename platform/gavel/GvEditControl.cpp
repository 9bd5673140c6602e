#include "gavel/GvEditControl.h"

#include <algorithm>

#include "gavel/GvApplication.h"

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

GvWindow& GvEditControl::setText(const GvString& text) {
  storeText(text);
  return *this;
}

void GvEditControl::storeText(const GvString& text) {
  GvWindow::setText(text);
  selectionStart_ = selectionEnd_ = 0;
  insertionPoint_ = text.length();
}

GvEditControl& GvEditControl::selectAll() {
  return setSelection(0, text().length());
}

GvEditControl& GvEditControl::setSelection(std::size_t start, std::size_t end) {
  std::size_t length = text().length();
  selectionStart_ = std::min(start, length);
  selectionEnd_ = std::clamp(end, selectionStart_, length);
  insertionPoint_ = selectionEnd_;
  return *this;
}

GvString GvEditControl::selectedText() const {
  return text().subString(selectionStart_, selectionEnd_ - selectionStart_);
}

bool GvEditControl::userType(const GvString& typed) {
  GvDispatchScope keepAlive;
  if (!userFocus()) return false;
  bool allTaken = true;
  for (char character : typed.str()) {
    if (!takesInput()) return false;
    characterTaken_ = false;
    sendEvent(GvEventId::character, static_cast<GvParam>(static_cast<unsigned char>(character)));
    allTaken = allTaken && characterTaken_;
  }
  return allTaken;
}

bool GvEditControl::userClear() {
  GvDispatchScope keepAlive;
  if (!userFocus() || !acceptsTyping()) return false;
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

bool GvEditControl::acceptsCharacter(char character) const {
  return static_cast<unsigned char>(character) >= 0x20 && character != 0x7F;
}

bool GvEditControl::defaultProcedure(GvEvent& event) {
  if (event.eventId() != GvEventId::character) return GvControl::defaultProcedure(event);
  takeCharacter(GvKeyboardEvent(event).character());
  return true;
}

void GvEditControl::takeCharacter(char character) {
  if (!takesInput() || !acceptsTyping() || !acceptsCharacter(character)) return;
  std::string now = text().str();
  std::size_t start = hasSelection() ? selectionStart_ : insertionPoint_;
  std::size_t removed = hasSelection() ? selectionEnd_ - selectionStart_ : 0;
  if (now.length() - removed + 1 > limit_) return;
  now.replace(start, removed, 1, character);
  GvWindow::setText(GvString(now));
  selectionStart_ = selectionEnd_ = 0;
  insertionPoint_ = start + 1;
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
