#pragma once
// Base of every event handler. A handler is attached to windows; a window asks its handlers, the last
// attached first, until one answers true.

#include <vector>

class GvEvent;
class GvWindow;

class GvHandler {
 public:
  GvHandler() = default;
  virtual ~GvHandler();
  GvHandler(const GvHandler&) = delete;
  GvHandler& operator=(const GvHandler&) = delete;

  GvHandler& handleEventsFor(GvWindow* window);
  GvHandler& stopHandlingEventsFor(GvWindow* window);
  bool isHandlingEventsFor(const GvWindow* window) const;

  // Turns the event into a call of one of the handler's methods; answers whether it was handled.
  virtual bool dispatchHandlerEvent(GvEvent& event) = 0;

 private:
  friend class GvWindow;
  std::vector<GvWindow*> windows_;
};
