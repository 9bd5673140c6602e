#pragma once
// The product's view port: shows one window (its first child) and scrolls it. The window is sized to
// the view port, or to its own minimum size where that is larger; the view port's calculated minimum
// size is the minimum size of the window it shows.

#include "qdrum/gavel/GvControl.h"

class YvViewPort : public GvControl {
 public:
  static constexpr unsigned long defaultStyle = 0;

  YvViewPort(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
             unsigned long style = defaultStyle);
  const char* kind() const override { return "view port"; }

  // The width the vertical scroll bar takes from the view port.
  static constexpr long scrollBarWidth() { return 16; }
  // The window shown: the first child that still has its window; null when none.
  GvWindow* viewWindow() const;

  GvWindow& moveSizeTo(const GvRectangle& rect) override;
  void layout();

 protected:
  GvSize contentMinimumSize() const override;
};
