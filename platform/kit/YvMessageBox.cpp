/*
 * Gathers what a message box needs into one request. The constructor fills in owner, message type
 * and the exception's id, inserts and text; the setters overwrite title and buttons; show passes
 * the request to the current interaction and keeps its answer. Setters must therefore run before
 * show, and response() is 0 until then.
 */
#include "qdrum/kit/YvMessageBox.h"

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/resources/ServicesTexts.h"

// Kinds and text ids share one number: 2 answers 2, the delete text's id answers 5, and another
// text id answers itself.
int YvMessageBox::Button::response() const {
  if (kindOrText_ == 1 || kindOrText_ == 2) return static_cast<int>(kindOrText_);
  if (kindOrText_ == ServicesTexts::deleteButton) return 5;
  return static_cast<int>(kindOrText_);
}

YvMessageBox::YvMessageBox(const GvException& exception, GvWindow* owner, int messageType) {
  request_.owner = owner ? owner->handle() : 0;
  request_.messageType = messageType;
  request_.messageId = exception.messageId();
  request_.inserts = exception.inserts();
  request_.text = exception.getUserMessage();
  request_.defaultButtons = true;
  // Without setButtons, the first place holds a default button of kind 1 and defaultButtons stays
  // true.
  request_.buttons[0] = {1, true};
}

YvMessageBox& YvMessageBox::setTitle(unsigned long textId, unsigned long) {
  request_.titleId = textId;
  request_.title = GvResourceLibrary::text(textId);
  return *this;
}

YvMessageBox& YvMessageBox::setTitle(YvHalvernObject* object, unsigned long textId) {
  request_.titleId = textId;
  request_.title = (object ? object->getFullName() + " - " : GvString()) + GvResourceLibrary::text(textId);
  return *this;
}

YvMessageBox& YvMessageBox::setTitle(const char* title) {
  request_.titleId = 0;
  request_.title = GvString(title);
  return *this;
}

YvMessageBox& YvMessageBox::setButtons(const Button& first, const Button& second, const Button& third) {
  buttons_[0] = first;
  buttons_[1] = second;
  buttons_[2] = third;
  request_.defaultButtons = false;
  for (int i = 0; i < 3; ++i) request_.buttons[i] = {buttons_[i].kindOrText(), buttons_[i].isDefault()};
  return *this;
}

YvMessageBox& YvMessageBox::show() {
  response_ = GvInteraction::current().answerMessageBox(request_);
  return *this;
}
