#pragma once
// What every designer and detail frame does with an exception that escaped event handling: it shows
// "QDR2294I" with the exception's last text and lets the person decide whether the application goes on.

class GvEvent;
class GvException;

class QdrumExceptionReport {
 public:
  // True when the person chose to go on.
  static bool handle(GvException& exception, GvEvent& event, const char* traceSignature);
};
