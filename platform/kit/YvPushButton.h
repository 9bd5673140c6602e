#pragma once
// A push button. Pressed by the person, it sends a command (p1 its id, p2 Source::pushButton) to
// itself, which goes on to its owner when nobody there answers it.

#include "qdrum/gavel/GvControl.h"

class YvPushButton : public GvControl {
 public:
  static constexpr unsigned long defaultStyle = 0;

  YvPushButton(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
               unsigned long style = defaultStyle);
  const char* kind() const override { return "push button"; }

  // The person presses the button.
  bool userClick();

 protected:
  GvSize contentMinimumSize() const override;
};
