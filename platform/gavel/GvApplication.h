#pragma once
// The one window thread: the posted-event queue, the dispatch depth and the windows waiting for
// deletion. Timing is deterministic: posted events run only when the queue is drained.

#include <cstddef>
#include <deque>
#include <vector>

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvWindow.h"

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

  // Event handling nests: a handler sends events of its own. The person's input, and each event the
  // queue delivers, start an outer handling; a modal window's run and a drain of the queue take their
  // input at a level of their own, nested in the handling that started them. An exception that escapes
  // event handling is offered to the process-wide handler where an outer handling ends, so that the
  // work nested in it unwinds whole instead of going on as if the inner event had been handled.
  void enterHandling() { ++handling_; }
  void leaveHandling() { --handling_; }
  bool isOuterHandling() const { return handling_ == inputLevel_ + 1; }
  // While it lives, the handlings started from here on are outer ones.
  class InputLevel {
   public:
    InputLevel();
    ~InputLevel();
    InputLevel(const InputLevel&) = delete;
    InputLevel& operator=(const InputLevel&) = delete;

   private:
    std::size_t saved_;
  };

 private:
  std::deque<GvPostedEvent> queue_;
  std::vector<GvPostedEvent> log_;
  std::deque<GvWindow*> doomed_;
  std::size_t depth_ = 0;
  bool flushing_ = false;
  std::size_t handling_ = 0;
  std::size_t inputLevel_ = 0;
};

// Keeps the dispatch depth raised for a scope.
class GvDispatchScope {
 public:
  GvDispatchScope() { GvApplication::current().enterDispatch(); }
  ~GvDispatchScope() { GvApplication::current().leaveDispatch(); }
  GvDispatchScope(const GvDispatchScope&) = delete;
  GvDispatchScope& operator=(const GvDispatchScope&) = delete;
};
