#pragma once
// The one window thread: the posted-event queue, the dispatch depth and the windows waiting for
// deletion. Timing is deterministic: posted events run only when the queue is drained.

#include <cstddef>
#include <deque>
#include <vector>

#include "gavel/GvEvent.h"
#include "gavel/GvWindow.h"

struct GvPostedEvent {
  GvWindowHandle target = 0;
  unsigned long id = 0;
  GvParam p1 = 0;
  GvParam p2 = 0;
};

class GvApplication {
 public:
  static GvApplication& current();

  void post(const GvPostedEvent& event);
  // Delivers queued events in order (to windows that still exist) until the queue is empty.
  // More than `maxSteps` deliveries means a loop that re-posts itself: GvInvalidRequest is thrown.
  std::size_t processEvents(std::size_t maxSteps = 10000);
  void run() { processEvents(); }
  const std::deque<GvPostedEvent>& pending() const { return queue_; }
  // Every event posted since the last clearPostedLog(), in order.
  const std::vector<GvPostedEvent>& postedLog() const { return log_; }
  void clearPostedLog() { log_.clear(); }
  // Drops queued events and the log (between tests).
  void reset();

  // Dispatch depth: windows whose deletion is asked for while an event is being dispatched are
  // deleted once the outermost dispatch returns.
  void enterDispatch() { ++depth_; }
  void leaveDispatch();
  std::size_t dispatchDepth() const { return depth_; }
  void deleteLater(GvWindow* window);
  // A window deleted by other means is no longer waiting.
  void forget(GvWindow* window);
  void flushDeletions();

 private:
  std::deque<GvPostedEvent> queue_;
  std::vector<GvPostedEvent> log_;
  std::deque<GvWindow*> doomed_;
  std::size_t depth_ = 0;
  bool flushing_ = false;
};

// Keeps the dispatch depth raised for a scope.
class GvDispatchScope {
 public:
  GvDispatchScope() { GvApplication::current().enterDispatch(); }
  ~GvDispatchScope() { GvApplication::current().leaveDispatch(); }
  GvDispatchScope(const GvDispatchScope&) = delete;
  GvDispatchScope& operator=(const GvDispatchScope&) = delete;
};
