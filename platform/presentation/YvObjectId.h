#pragma once
// The identifier of a repository object as the frame directory and the model notifiers know it: the
// text of its repository key.

#include "qdrum/gavel/GvString.h"

class YvHalvernObject;

class YvObjectId {
 public:
  explicit YvObjectId(const YvHalvernObject* object);

  const GvString& asString() const { return text_; }
  friend bool operator==(const YvObjectId&, const YvObjectId&) = default;

 private:
  GvString text_;
};
