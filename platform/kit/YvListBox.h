/*
 * Adds no state or behaviour to GvListBox; it only declares the two constructors a list box is
 * made with.
 */
#pragma once
// The product's list box (see GvListBox).

#include "qdrum/gavel/GvListBox.h"

class YvListBox : public GvListBox {
 public:
  YvListBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {});
  YvListBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect, const Style& style);
};
