#pragma once
// The model notifier of one repository object: tells the folder views that show the object what
// happened to it. A notifier is handed out per object identifier and released again by whoever asked
// for it. Here it keeps a journal of the objects reported deleted.

#include <map>
#include <vector>

#include "qdrum/presentation/YvObjectId.h"

class FLRModelNotifier {
 public:
  // Kinds of model update a presentor reports to its observers.
  static constexpr unsigned long nameId = 1;

  // The notifier of that object (made on first request); each request is released once.
  static FLRModelNotifier* getNotifierFor(const YvObjectId& id);
  static void releaseNotifierFor(const YvObjectId& id);

  // The object is gone from the model: its views drop it.
  void deleteObject(const YvObjectId& id);

  // Every object reported deleted, in order, and the requests not yet released.
  static const std::vector<GvString>& deletedObjects();
  static int unreleasedRequests();
  static void reset();

 private:
  explicit FLRModelNotifier(const YvObjectId& id) : id_(id) {}

  YvObjectId id_;
  int requests_ = 0;
};
