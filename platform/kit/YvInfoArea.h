#pragma once
// The information line of a product frame.

#include "gavel/GvString.h"

class YvInfoArea {
 public:
  YvInfoArea& setText(const GvString& text) {
    text_ = text;
    return *this;
  }
  const GvString& text() const { return text_; }

 private:
  GvString text_;
};
