#pragma once
// The class library's exception: a list of texts and a class name.

#include <exception>
#include <string>
#include <vector>

#include "qdrum/gavel/GvString.h"

class GvException : public std::exception {
 public:
  GvException() = default;
  explicit GvException(const GvString& text) { addText(text); }
  ~GvException() override = default;

  GvException& addText(const GvString& text) {
    texts_.push_back(text);
    return *this;
  }
  unsigned long textCount() const { return static_cast<unsigned long>(texts_.size()); }
  // Text at a 0-based index; empty when there is none.
  GvString text(unsigned long index) const { return index < texts_.size() ? texts_[index] : GvString(); }
  virtual const char* name() const { return "GvException"; }
  // What a message box tells of the exception: a message exception answers its message id, inserts
  // and catalogue text; this class has no id and tells its last text.
  virtual GvString messageId() const { return GvString(); }
  virtual std::vector<GvString> inserts() const { return {}; }
  virtual GvString getUserMessage() const { return text(texts_.empty() ? 0 : textCount() - 1); }
  const char* what() const noexcept override;

  // Set once the process-wide handler has been asked about this exception, so that enclosing event
  // dispatches let it pass instead of asking again.
  bool wasOffered() const { return offered_; }
  void markOffered() { offered_ = true; }

 private:
  std::vector<GvString> texts_;
  bool offered_ = false;
  mutable std::string what_;
};

// A platform request that the control refused (the notebook's tab sizes, for instance).
class GvAccessError : public GvException {
 public:
  using GvException::GvException;
  const char* name() const override { return "GvAccessError"; }
};

class GvInvalidRequest : public GvException {
 public:
  using GvException::GvException;
  const char* name() const override { return "GvInvalidRequest"; }
};
