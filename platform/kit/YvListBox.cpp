/*
 * Forwards both constructors unchanged to GvListBox, so the base alone decides the style when none
 * is given.
 */
#include "qdrum/kit/YvListBox.h"

YvListBox::YvListBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect)
    : GvListBox(id, parent, owner, rect) {}

YvListBox::YvListBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                     const Style& style)
    : GvListBox(id, parent, owner, rect, style) {}
