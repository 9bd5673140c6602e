#include "kit/YvNotebook.h"

YvNotebook::YvNotebook(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect,
                       unsigned long)
    : GvNotebook(id, parent, owner, rect) {}

GvNotebook& YvNotebook::turnToPage(GvPageHandle page) {
  GvPageHandle before = topPage();
  GvNotebook::turnToPage(page);
  if (before != page) previousTop_ = before;
  return *this;
}

bool YvNotebook::userTurnToPage(GvPageHandle page) {
  if (!isShowing() || !isEnabledInTree() || !positionOf(page)) return false;
  if (page == topPage()) return true;
  if (topPage() && !isValidPage(topPage(), *this)) return false;
  turnToPage(page);
  showPage(page, *this);
  return true;
}
