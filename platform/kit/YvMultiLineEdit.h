#pragma once
// A multi-line edit: an entry whose text may hold line breaks ("\n" typed starts a new line).

#include "qdrum/gavel/GvEditControl.h"

class YvMultiLineEdit : public GvEditControl {
 public:
  static constexpr unsigned long defaultStyle = 0;
  static constexpr std::size_t defaultLimit = 32767;

  YvMultiLineEdit(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
                  unsigned long style = defaultStyle);
  const char* kind() const override { return "multi-line edit"; }

 protected:
  bool acceptsCharacter(char32_t character) const override;
  GvSize contentMinimumSize() const override;
};
