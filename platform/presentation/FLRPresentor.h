#pragma once
// The folder-view presentor base: the repository object a presentor shows (null for a new object), the
// folder object that contains it, observers and model update details.

#include "qdrum/gavel/GvSet.h"
#include "qdrum/gavel/GvTypes.h"
#include "qdrum/presentation/FLRModelNotifier.h"

class YvHalvernObject;

class FLRPresentor {
 public:
  FLRPresentor() = default;
  virtual ~FLRPresentor() = default;
  FLRPresentor(const FLRPresentor&) = delete;
  FLRPresentor& operator=(const FLRPresentor&) = delete;

  virtual GvBoolean open() { return false; }

  YvHalvernObject* getModel() const { return model_; }
  void setModel(YvHalvernObject* model) { model_ = model; }
  YvHalvernObject* parentModel() const { return parentModel_; }
  void setParentModel(YvHalvernObject* parent) { parentModel_ = parent; }

  // Tells the presentor's observers (the folder views) that the model changed.
  void notifyObservers() { ++notifications_; }
  int observerNotifications() const { return notifications_; }
  GvSet<unsigned long>& modelUpdateDetails() { return updateDetails_; }

 private:
  YvHalvernObject* model_ = nullptr;
  YvHalvernObject* parentModel_ = nullptr;
  int notifications_ = 0;
  GvSet<unsigned long> updateDetails_;
};
