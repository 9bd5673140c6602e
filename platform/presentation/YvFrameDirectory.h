#pragma once
// The frame directory: which frame is open for which repository object key.

#include <map>

#include "qdrum/gavel/GvString.h"
#include "qdrum/gavel/GvWindow.h"

class YvFrameDirectory {
 public:
  static YvFrameDirectory& current();

  void registerWindow(const GvString& key, GvWindow* frame);
  // Forgets a frame under every key (a frame going away).
  void unregisterWindow(GvWindowHandle frame);
  // Brings the frame open for `key` forward (shown, focused); answers non-zero when there was one.
  // `mode` is recorded; this directory always restores and activates.
  int showExistingWindow(const GvString& key, int mode);
  GvWindow* windowFor(const GvString& key) const;
  // Posts an event to every frame open for `key` (the flags are the real directory's delivery options).
  void postEvent(const GvString& key, unsigned long eventId, GvParam p1, GvParam p2, int flags);
  int lastMode() const { return lastMode_; }
  void reset();

 private:
  std::map<GvString, GvWindowHandle> frames_;
  int lastMode_ = 0;
};
