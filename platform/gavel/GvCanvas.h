#pragma once
// A plain canvas: a window that holds controls where the program puts them. It passes its children's
// notifications on to its owner (see GvControl). Its calculated minimum size holds every child's
// rectangle.

#include "qdrum/gavel/GvControl.h"

class GvCanvas : public GvControl {
 public:
  using Style = unsigned long;
  static constexpr Style defaultStyle = 0;

  GvCanvas(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
           Style style = defaultStyle);
  const char* kind() const override { return "canvas"; }

  // Dialog units to pixels with the canvas's font: x times the average character width / 4, y times the
  // character height / 8, truncated; the result spans the component-wise minimum and maximum of the two
  // converted corners.
  virtual GvRectangle mapDialogRect(const GvRectangle& dialogRect);
  // The same conversion with the metrics of `font`.
  static GvRectangle dialogToPixels(const GvRectangle& dialogRect, const GvFont& font);

 protected:
  GvSize contentMinimumSize() const override;
};
