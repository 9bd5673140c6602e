/*
 * Maps repository keys to window handles, not window pointers, so each look-up goes back through
 * the handle to reach the window. Showing a frame and posting to it both rest on windowFor and
 * touch no window when it answers null.
 */
#include "qdrum/presentation/YvFrameDirectory.h"

#include "qdrum/gavel/GvReset.h"

YvFrameDirectory& YvFrameDirectory::current() {
  static YvFrameDirectory* directory = new YvFrameDirectory;  // lives as long as the process
  return *directory;
}

void YvFrameDirectory::registerWindow(const GvString& key, GvWindow* frame) {
  // A later frame registered under the same key replaces the earlier one.
  if (frame) frames_[key] = frame->handle();
}

void YvFrameDirectory::unregisterWindow(GvWindowHandle frame) {
  std::erase_if(frames_, [frame](const auto& entry) { return entry.second == frame; });
}

int YvFrameDirectory::showExistingWindow(const GvString& key, int mode) {
  // Recorded before the look-up, so a request that finds no frame still changes lastMode.
  lastMode_ = mode;
  GvWindow* frame = windowFor(key);
  if (!frame) return 0;
  frame->show();
  frame->setFocus();
  return 1;
}

GvWindow* YvFrameDirectory::windowFor(const GvString& key) const {
  auto found = frames_.find(key);
  return found == frames_.end() ? nullptr : GvWindow::windowWithHandle(found->second);
}

void YvFrameDirectory::postEvent(const GvString& key, unsigned long eventId, GvParam p1, GvParam p2, int) {
  if (GvWindow* frame = windowFor(key)) frame->postEvent(eventId, p1, p2);
}

void YvFrameDirectory::reset() {
  frames_.clear();
  lastMode_ = 0;
}

namespace {
const GvReset::Registration registration([] { YvFrameDirectory::current().reset(); });
}  // namespace
