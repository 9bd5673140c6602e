/*
 * Holds the shared data objects and their locks, both keyed by factory address and made on first
 * request. The manager does not take a lock itself; callers get it from dataLock.
 */
#include "qdrum/pagekit/KDobManager.h"

#include "qdrum/gavel/GvReset.h"
#include "qdrum/pagekit/KData.h"
#include "qdrum/pagekit/KDataFactory.h"

KDobManager& KDobManager::globalManager() {
  // Never destroyed: factories of an unloading library still release their objects here.
  static KDobManager* manager = new KDobManager;
  return *manager;
}

GvLockable& KDobManager::dataLock(const KDataFactory& factory) {
  auto& lock = locks_[&factory];
  if (!lock) lock = std::make_unique<GvLockable>();
  return *lock;
}

KData& KDobManager::dataObject(const KDataFactory& factory) {
  auto& object = objects_[&factory];
  if (!object) object.reset(factory.makeDataObject());
  return *object;
}

void KDobManager::release(const KDataFactory& factory) {
  // References obtained earlier for this factory's object or lock dangle from here on.
  objects_.erase(&factory);
  locks_.erase(&factory);
}

void KDobManager::reset() {
  // The locks stay, so references from dataLock outlive a reset.
  objects_.clear();
}

namespace {
const GvReset::Registration registration([] { KDobManager::globalManager().reset(); });
}  // namespace
