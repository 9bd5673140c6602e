#pragma once
// The information line of a product frame.

#include "qdrum/gavel/GvString.h"

class YvInfoArea {
 public:
  YvInfoArea& setText(const GvString& text) {
    text_ = text;
    return *this;
  }
  const GvString& text() const { return text_; }
  // A frame may do without its information line.
  YvInfoArea& setShown(bool shown) {
    shown_ = shown;
    return *this;
  }
  bool isShown() const { return shown_; }

 private:
  GvString text_;
  bool shown_ = true;
};
