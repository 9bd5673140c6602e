#pragma once
// The editable text of entry fields, multi-line edits, combo boxes and spin buttons: the text, a limit
// on what the person may type, a selection and the insertion point, and read-only.
//
// Texts are UTF-8, and the limit, the selection and the insertion point count characters, never
// bytes: no edit cuts a character in two.
//
// The person types one character at a time: each one is sent to the control as a character event
// (p1 its code point), so a keyboard handler that answers true swallows it. A character nobody
// swallowed is taken when the control takes typing and that character, and the text stays within the
// limit: it replaces the selection, or goes in at the insertion point (the end of a text the program
// set), and fires one editChange notification. Bytes of the typed text that begin no UTF-8 character
// are never typed. What the last typing left out, and why, can be read (untyped()).
//
// The limit binds only the person: a text the program sets is kept whole, even beyond the limit; bytes
// of it that begin no character are replaced by U+FFFD, so the control never holds a broken text.

#include <cstddef>
#include <string>

#include "qdrum/gavel/GvControl.h"

class GvEditControl : public GvControl {
 public:
  GvEditControl(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                unsigned long style, std::size_t limit);

  GvEditControl& setLimit(std::size_t limit);
  std::size_t limit() const { return limit_; }
  GvEditControl& setReadOnly(bool readOnly = true);
  bool isReadOnly() const { return readOnly_; }
  // Whether the person may type here at all: not when the control is read-only, nor when a keyboard
  // handler refuses every character (a field that only the program fills). Such a field is not
  // cleared by the person either.
  bool takesTyping() const;

  // Replaces the whole text; nothing selected, the insertion point at the end.
  GvWindow& setText(const GvString& text) override;
  GvEditControl& selectAll();
  // Selects [start, end), clipped to the text.
  GvEditControl& setSelection(std::size_t start, std::size_t end);
  std::size_t selectionStart() const { return selectionStart_; }
  std::size_t selectionEnd() const { return selectionEnd_; }
  bool hasSelection() const { return selectionEnd_ > selectionStart_; }
  GvString selectedText() const;

  // What the person's last typing left out: the characters the limit cut, those the control or a
  // keyboard handler refused, and the bytes that begin no character.
  struct Untyped {
    GvString beyondLimit;
    GvString refused;
    GvString notCharacters;
    bool isEmpty() const { return beyondLimit.isEmpty() && refused.isEmpty() && notCharacters.isEmpty(); }
  };

  // The person types `text`: answers true when every character was taken.
  bool userType(const GvString& text);
  const Untyped& untyped() const { return untyped_; }
  // The person selects all and deletes it: one editChange when something was removed. Answers whether
  // the control took the input.
  bool userClear();
  // Clear, then type.
  bool userReplace(const GvString& text);

  std::string stateText() const override;

 protected:
  // Whether the control takes typing at all (read-only controls do not).
  virtual bool acceptsTyping() const { return !readOnly_; }
  // Whether a character may go into the text; by default every printable character.
  virtual bool acceptsCharacter(char32_t character) const;
  // The person changed the text; runs before the editChange notification.
  virtual void textEdited() {}
  // Replaces the text as the program does, without touching the selection rules of derived controls.
  void storeText(const GvString& text);
  bool defaultProcedure(GvEvent& event) override;

 private:
  void takeCharacter(char32_t character);

  std::size_t limit_;
  bool readOnly_ = false;
  std::size_t selectionStart_ = 0;
  std::size_t selectionEnd_ = 0;
  std::size_t insertionPoint_ = 0;
  bool characterTaken_ = false;
  bool characterBeyondLimit_ = false;
  Untyped untyped_;
};
