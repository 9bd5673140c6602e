#include "qdrum/kit/YvNotebook.h"

#include "qdrum/gavel/GvApplication.h"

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
  GvDispatchScope keepAlive;
  // A click on a tab takes the input focus, as any click does: the control that had it hears so.
  if (GvWindow* previous = focusWindow(); previous != this) {
    setFocus();
    if (previous && previous->isValid())
      previous->sendEvent(GvEventId::lostFocus, static_cast<GvParam>(previous->id()), gvParam(previous));
  }
  if (!isValid()) return false;
  if (page == topPage()) return true;
  if (topPage() && !isValidPage(topPage(), *this)) return false;
  turnToPage(page);
  showPage(page, *this);
  return true;
}
