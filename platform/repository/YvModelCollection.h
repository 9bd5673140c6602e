#pragma once
// An ordered collection of repository objects, as searches deliver them. It does not own them.

#include "qdrum/gavel/GvSequence.h"

class YvHalvernObject;

class YvModelCollection : public GvSequence<YvHalvernObject*> {
 public:
  YvModelCollection() : GvSequence<YvHalvernObject*>(10) {}
  // The first object, or null when the collection is empty.
  YvHalvernObject* first() const { return isEmpty() ? nullptr : elementAtPosition(1); }
  std::size_t count() const { return numberOfElements(); }
};
