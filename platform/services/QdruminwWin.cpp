/*
 * Keeps a record of index designer windows and the events they receive. invoke() creates and shows
 * a window, then logs its presentor in one process-wide list, which outlives the windows and is
 * emptied by the registered reset().
 */
#include "qdrum/services/QdruminwWin.h"

#include "qdrum/gavel/GvReset.h"

namespace {
std::vector<void*>& openingLog() {
  static std::vector<void*> log;
  return log;
}
}  // namespace

QdruminwWin* QdruminwWin::invoke(GvWindow* owner, void* presentor) {
  auto* window = new QdruminwWin(owner, presentor);
  // The platform deletes the designer when its window is destroyed.
  window->setAutoDeleteObject();
  window->show();
  openingLog().push_back(presentor);
  return window;
}

QdruminwWin::QdruminwWin(GvWindow* owner, void* presentor)
    : YvFrameWindow(windowId, desktopWindow(), owner), presentor_(presentor) {}

bool QdruminwWin::defaultProcedure(GvEvent& event) {
  // Both ends of the range belong to it: 6169 and 6219 are kept and stop here.
  if ((event.eventId() >= 6169 && event.eventId() <= 6219) || event.eventId() == modelObjectDeleted) {
    received_.push_back({event.eventId(), event.parameter1(), event.parameter2()});
    return true;
  }
  return YvFrameWindow::defaultProcedure(event);
}

const std::vector<void*>& QdruminwWin::openings() {
  return openingLog();
}

void QdruminwWin::reset() {
  openingLog().clear();
}

namespace {
const GvReset::Registration registration(&QdruminwWin::reset);
}  // namespace
