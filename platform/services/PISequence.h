#pragma once
// The objects handed to the store service: each repository object with the view type it is stored as.

#include "qdrum/gavel/GvSequence.h"
#include "qdrum/gavel/GvString.h"

class YvHalvernObject;

struct PIObject {
  PIObject() = default;
  PIObject(YvHalvernObject* objectToStore, const GvString& type) : object(objectToStore), viewType(type) {}
  YvHalvernObject* object = nullptr;
  GvString viewType;
  friend bool operator==(const PIObject&, const PIObject&) = default;
};

class PISequence : public GvSequence<PIObject> {
 public:
  PISequence() : GvSequence<PIObject>(10) {}
};

// What the store service hands back with its completion message; the receiver deletes it.
struct PIStoreResult {
  bool failed = false;
  GvString text;
};
