#pragma once
// The title of a product frame: the object text (what the frame shows) and a view text.

#include "qdrum/gavel/GvString.h"

class GvWindow;

class YvTitle {
 public:
  YvTitle(GvWindow* frame, unsigned long objectTextId, unsigned long viewTextId = 0, unsigned long other = 0);
  GvString objectText() const;
  YvTitle& setObjectText(const GvString& text);
  GvString viewText() const { return viewText_; }

 private:
  GvWindow* frame_;
  GvString viewText_;
};
