#pragma once
// A failure of the repository. Thrown by pointer, as the repository client throws it; whoever catches
// it deletes it.

#include "qdrum/gavel/GvString.h"

class RKException {
 public:
  explicit RKException(const GvString& text) : text_(text) {}
  virtual ~RKException() = default;
  RKException(const RKException&) = default;
  RKException& operator=(const RKException&) = default;

  const GvString& getText() const { return text_; }

 private:
  GvString text_;
};
