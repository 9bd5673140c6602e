#pragma once
// An entry-field validator of the page kit: it judges a field's text and, attached to the field, watches
// what the person types, refusing characters that can never belong to a valid text.

#include "qdrum/gavel/GvEditControl.h"
#include "qdrum/gavel/GvKeyboardHandler.h"
#include "qdrum/gavel/GvString.h"

class KValidator : public GvKeyboardHandler {
 public:
  // Whether `text` is valid; flag 0 asks for the plain check.
  virtual bool validate(const GvString& text, int flag) const = 0;
  // Puts the validator's default into `value`.
  virtual void defaultValue(GvString& value) const = 0;
  // Starts watching what is typed into `field`.
  KValidator& attach(GvEditControl& field);

 protected:
  virtual bool acceptsCharacter(char32_t character) const = 0;
  bool characterKeyPress(GvKeyboardEvent& event) override { return !acceptsCharacter(event.character()); }
};
