#pragma once
// An exception of a library above the class library (one thrown by pointer, say), told as one of the
// class library's own: its class name and its texts. The layer that throws such exceptions registers
// how they are told, so that event dispatch offers them to the process-wide exception handler as it
// offers its own, instead of letting them pass every handler unseen.

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "qdrum/gavel/GvException.h"

class GvForeignException : public GvException {
 public:
  // Tells `thrown` when it is of the translator's kind, and then disposes of what was thrown (an
  // exception thrown by pointer is deleted); answers nothing for any other kind.
  using Translator = std::optional<GvForeignException> (*)(std::exception_ptr thrown);

  // Registered while it lives, next to the exception class it tells.
  class Registration {
   public:
    explicit Registration(Translator translator);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    Translator translator() const { return translator_; }

   private:
    Translator translator_;
  };

  GvForeignException(std::string className, const std::vector<GvString>& texts);
  const char* name() const override { return className_.c_str(); }

  // What the registered translators tell of `thrown`; nothing when none knows its kind.
  static std::optional<GvForeignException> tell(std::exception_ptr thrown);

 private:
  std::string className_;
};
