#pragma once
// The product's set canvas: its visible children, in creation order, in one line (a row, or a column
// when vertical), each at its minimum size, with the spacing around and between them. The canvas's text
// is its caption, shown above the line.

#include <utility>
#include <vector>

#include "qdrum/gavel/GvCanvas.h"

class YvSetCanvas : public GvCanvas {
 public:
  enum class Orientation { horizontal, vertical };

  YvSetCanvas(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
              Style style = defaultStyle);
  const char* kind() const override { return "set canvas"; }

  // Half the multi-cell canvas's default cell, both ways.
  static GvSize defaultSpacing();
  YvSetCanvas& setSpacing(GvSize spacing);
  GvSize spacing() const { return spacing_; }
  YvSetCanvas& setOrientation(Orientation orientation);
  Orientation orientation() const { return orientation_; }

  GvWindow& moveSizeTo(const GvRectangle& rect) override;
  void layout();

  std::string stateText() const override;

 protected:
  GvSize contentMinimumSize() const override;

 private:
  long captionHeight() const;
  // The visible children with their minimum sizes, in creation order.
  std::vector<std::pair<GvWindow*, GvSize>> lineUp() const;
  GvSize minimumSizeOf(const std::vector<std::pair<GvWindow*, GvSize>>& line) const;

  GvSize spacing_;
  Orientation orientation_ = Orientation::horizontal;
};
