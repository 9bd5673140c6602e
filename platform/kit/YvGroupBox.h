#pragma once
// A group box: a frame with a text around controls that are its siblings.

#include "qdrum/gavel/GvControl.h"

class YvGroupBox : public GvControl {
 public:
  static constexpr unsigned long defaultStyle = 0;

  YvGroupBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
             unsigned long style = defaultStyle);
  const char* kind() const override { return "group box"; }

 protected:
  GvSize contentMinimumSize() const override;
};
