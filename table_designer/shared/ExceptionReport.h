#pragma once
// What every designer and detail frame does with an exception that escaped event handling: it shows
// "QDR2294I" with the exception's last text and lets the person decide whether the application goes on.

#include "qdrum/gavel/GvWindow.h"

class GvEvent;
class GvException;

namespace qdr {
class ExceptionReport {
 public:
  // The frames' process-wide exception handler, installed while a frame lives; it goes off the handler
  // registry with the frame. `traceSignature` names the frame's handler in the trace.
  class Handler : public GvWindow::ExceptionHandlerBase {
   public:
    explicit Handler(const char* traceSignature) : traceSignature_(traceSignature) {}
    bool handleException(GvException& exception, GvEvent& event) override {
      return handle(exception, event, traceSignature_);
    }

   private:
    const char* traceSignature_;
  };

  // True when the person chose to go on.
  static bool handle(GvException& exception, GvEvent& event, const char* traceSignature);
};
}  // namespace qdr
