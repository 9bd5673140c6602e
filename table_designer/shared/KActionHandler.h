#pragma once
// The close handler that the exported invoke operations of the partition containers and detail windows
// attach to the frames they create. It remembers who invoked the frame and with what; on close it only
// writes two warnings to the trace and lets the frame close.

#include "qdrum/gavel/GvFrameHandler.h"
#include "qdrum/gavel/GvWindow.h"

class KActionHandler : public GvFrameHandler {
 public:
  KActionHandler(GvWindow* invoker, void* data);
  ~KActionHandler() override = default;

  // Creates a handler and gives it to `frame`, which deletes it when it goes.
  static KActionHandler* attachTo(GvWindow* frame, GvWindow* invoker, void* data);

  GvWindowHandle invokerHandle() const { return invokerHandle_; }
  void* data() const { return data_; }

 protected:
  bool closed(GvFrameEvent& event) override;

 private:
  GvWindowHandle invokerHandle_;
  void* data_;
};
