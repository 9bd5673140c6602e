/*
 * Delivers posted events one at a time and holds back window deletions until no dispatch is
 * running. The queue and the list of doomed windows are shared by all callers through current(),
 * and leaveDispatch starts the deletions when the depth falls to 0.
 */
#include "qdrum/gavel/GvApplication.h"

#include <algorithm>

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvReset.h"

GvApplication& GvApplication::current() {
  static GvApplication* application = new GvApplication;  // lives as long as the process
  return *application;
}

void GvApplication::post(const GvPostedEvent& event) {
  queue_.push_back(event);
  log_.push_back(event);
}

std::size_t GvApplication::processEvents(std::size_t maxSteps) {
  InputLevel level;
  std::size_t steps = 0;
  while (!queue_.empty()) {
    // Tested before the event is taken: with maxSteps 3 and four events queued, three are
    // delivered and the fourth is still queued when this throws.
    if (steps == maxSteps) throw GvInvalidRequest("the event queue did not settle");
    GvPostedEvent next = queue_.front();
    queue_.pop_front();
    ++steps;
    if (GvWindow* window = GvWindow::windowWithHandle(next.target)) {
      GvEvent event(next.id, next.p1, next.p2);
      window->sendEvent(event);
    }
  }
  flushDeletions();
  return steps;
}

void GvApplication::reset() {
  queue_.clear();
  log_.clear();
}

namespace {
const GvReset::Registration registration([] { GvApplication::current().reset(); });
}  // namespace

void GvApplication::leaveDispatch() {
  if (depth_ > 0) --depth_;
  if (depth_ == 0) flushDeletions();
}

void GvApplication::deleteLater(GvWindow* window) {
  if (std::find(doomed_.begin(), doomed_.end(), window) == doomed_.end()) doomed_.push_back(window);
  if (depth_ == 0) flushDeletions();
}

void GvApplication::forget(GvWindow* window) {
  std::erase(doomed_, window);
}

void GvApplication::flushDeletions() {
  if (flushing_ || depth_ > 0) return;
  // A destructor may call deleteLater; the flag stops a nested flush, and the loop below picks up
  // the window it added.
  flushing_ = true;
  while (!doomed_.empty()) {
    GvWindow* window = doomed_.front();
    doomed_.pop_front();
    delete window;
  }
  flushing_ = false;
}

GvApplication::InputLevel::InputLevel() : saved_(current().inputLevel_) {
  // With handling_ at 2 the level becomes 2, so the next handling, number 3, counts as outer.
  current().inputLevel_ = current().handling_;
}

GvApplication::InputLevel::~InputLevel() {
  current().inputLevel_ = saved_;
}
