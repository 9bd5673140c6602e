#pragma once
// A lockable resource and a scoped guard on it. The time-out -1 waits without limit. The lock may be
// taken again by the thread that holds it.

#include <chrono>
#include <mutex>

#include "qdrum/gavel/GvException.h"

class GvLockable {
 public:
  bool lock(long timeoutMilliseconds) {
    if (timeoutMilliseconds < 0) {
      mutex_.lock();
      return true;
    }
    return mutex_.try_lock_for(std::chrono::milliseconds(timeoutMilliseconds));
  }
  void unlock() { mutex_.unlock(); }

 private:
  std::recursive_timed_mutex mutex_;
};

class GvLockGuard {
 public:
  GvLockGuard(GvLockable& resource, long timeoutMilliseconds) : resource_(resource) {
    if (!resource_.lock(timeoutMilliseconds)) throw GvInvalidRequest("the lock was not granted in time");
  }
  ~GvLockGuard() { resource_.unlock(); }
  GvLockGuard(const GvLockGuard&) = delete;
  GvLockGuard& operator=(const GvLockGuard&) = delete;

 private:
  GvLockable& resource_;
};
