#pragma once
// A one-line entry field (see GvEditControl for typing, limit and selection). Its text limit starts at
// the class library's default of 32 characters. The field's own validity query asks the content check
// the program gave it, or the validator installed on it; without either every text is valid.

#include <functional>

#include "gavel/GvEditControl.h"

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
  // The validator that judges the field's text (not owned; null: none). Installing one does not yet
  // watch the typing: the validator attaches itself for that.
  YvEntryField& setValidator(KValidator* validator);
  KValidator* validator() const { return validator_; }

 protected:
  GvSize contentMinimumSize() const override;

 private:
  ContentCheck check_;
  KValidator* validator_ = nullptr;
};
