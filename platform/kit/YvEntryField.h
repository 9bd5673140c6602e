#pragma once
// A one-line entry field (see GvEditControl for typing, limit and selection). Its text limit starts at
// the class library's default of 32 characters. The field's own validity query asks its content check:
// the one the program gave it, or the plain check of the validator installed on it (the last one given
// holds); without one every text is valid.

#include <functional>

#include "qdrum/gavel/GvEditControl.h"

class KValidator;

class YvEntryField : public GvEditControl {
 public:
  static constexpr unsigned long defaultStyle = 0;
  static constexpr std::size_t defaultLimit = 32;
  using ContentCheck = std::function<bool(const GvString& text)>;

  YvEntryField(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
               unsigned long style = defaultStyle);
  const char* kind() const override { return "entry field"; }

  YvEntryField& setContentCheck(ContentCheck check);
  bool isContentValid() const;
  // The validator whose plain check becomes the field's content check (not owned; null: none), and
  // whose default the page may ask for. Installing one does not yet watch the typing: the validator
  // attaches itself for that.
  YvEntryField& setValidator(KValidator* validator);
  KValidator* validator() const { return validator_; }

 protected:
  GvSize contentMinimumSize() const override;

 private:
  ContentCheck check_;
  KValidator* validator_ = nullptr;
};
