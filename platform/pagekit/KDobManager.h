#pragma once
// The data-object manager: one shared page data object per factory, made through the factory on first
// use and owned by the manager, and one lock per factory that guards it.

#include <map>
#include <memory>

#include "qdrum/gavel/GvLockGuard.h"

class KData;
class KDataFactory;

class KDobManager {
 public:
  static KDobManager& globalManager();
  GvLockable& dataLock(const KDataFactory& factory);
  KData& dataObject(const KDataFactory& factory);
  bool hasDataObject(const KDataFactory& factory) const { return objects_.count(&factory) != 0; }
  void release(const KDataFactory& factory);
  void reset();

  // The static forms the pages use.
  static KData& dataObjectFor(const KDataFactory& factory) { return globalManager().dataObject(factory); }

 private:
  std::map<const KDataFactory*, std::unique_ptr<KData>> objects_;
  std::map<const KDataFactory*, std::unique_ptr<GvLockable>> locks_;
};
