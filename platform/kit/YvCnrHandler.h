#pragma once
// The product's container handler: Enter on a row and changes of a row's cursor emphasis (see GvCnrCtl).
// Unanswered, Enter becomes the container's `enter` notification.

#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvHandler.h"

class YvCnrHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool enter(GvCnrEnterEvent&) { return false; }
  virtual bool cursoredChanged(GvCnrEmphasisEvent&) { return false; }
};
