/*
 * Stores a column's display function and heading; the setter returns the column for chaining.
 */
#include "qdrum/gavel/GvContainerColumn.h"

GvContainerColumn::GvContainerColumn(Display display, const GvString& heading)
    : display_(std::move(display)), heading_(heading) {}

GvContainerColumn& GvContainerColumn::setHeadingText(const GvString& heading) {
  heading_ = heading;
  return *this;
}
