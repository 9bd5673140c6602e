#pragma once
// A modal message box for a message exception: owner, message type, title and up to three buttons.
// The answer comes from the person (through the installed interaction).

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvInteraction.h"
#include "qdrum/gavel/GvWindow.h"

class YvHalvernObject;

class YvMessageBox {
 public:
  // A button place: a button kind (1 or 2; 0 leaves the place empty) or a text resource id.
  class Button {
   public:
    Button() = default;
    Button(unsigned long kindOrText, bool isDefault) : kindOrText_(kindOrText), isDefault_(isDefault) {}
    unsigned long kindOrText() const { return kindOrText_; }
    bool isDefault() const { return isDefault_; }
    // What response() answers when the person chooses this button.
    int response() const;

   private:
    unsigned long kindOrText_ = 0;
    bool isDefault_ = false;
  };

  YvMessageBox(const GvException& exception, GvWindow* owner, int messageType);

  YvMessageBox& setTitle(unsigned long textId, unsigned long secondId = 0);
  YvMessageBox& setTitle(YvHalvernObject* object, unsigned long textId);
  YvMessageBox& setTitle(const char* title);
  YvMessageBox& setButtons(const Button& first, const Button& second, const Button& third);
  // Shows the box modally and keeps the person's answer.
  YvMessageBox& show();
  // 1 the first place's kind-1 button, 2 a kind-2 button, 5 the button made from the text
  // ServicesTexts::deleteButton.
  int response() const { return response_; }
  const GvMessageBoxRequest& request() const { return request_; }

 private:
  GvMessageBoxRequest request_;
  Button buttons_[3];
  int response_ = 0;
};
