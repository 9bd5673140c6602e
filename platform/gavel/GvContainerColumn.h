#pragma once
// A details-view column of a container: a heading text and the function that gives a row's text for
// this column (a display field of the row).

#include <functional>

#include "qdrum/gavel/GvRowItem.h"

class GvContainerColumn {
 public:
  using Display = std::function<GvString(const GvRowItem& row)>;

  explicit GvContainerColumn(Display display, const GvString& heading = GvString());

  GvContainerColumn& setHeadingText(const GvString& heading);
  const GvString& headingText() const { return heading_; }
  GvString text(const GvRowItem& row) const { return display_ ? display_(row) : GvString(); }

 private:
  Display display_;
  GvString heading_;
};
