/*
 * Ties a close handler to a frame and keeps the invoker as a window handle, 0 for none, rather
 * than as a pointer.
 */
#include "qdrum/table_designer/shared/KActionHandler.h"

#include <memory>

#include "qdrum/gavel/GvTrace.h"

KActionHandler::KActionHandler(GvWindow* invoker, void* data)
    : invokerHandle_(invoker ? invoker->handle() : 0), data_(data) {}

KActionHandler* KActionHandler::attachTo(GvWindow* frame, GvWindow* invoker, void* data) {
  auto handler = std::make_unique<KActionHandler>(invoker, data);
  // Taken before the move empties `handler`. Without a frame the handler is deleted on return,
  // hence the null answer.
  KActionHandler* attached = handler.get();
  if (frame) frame->adoptHandler(std::move(handler));
  return frame ? attached : nullptr;
}

bool KActionHandler::closed(GvFrameEvent&) {
  QDR_TRACE("KActionHandler::closed(GvFrameEvent&)");
  GvTrace::write("WARNING: Skipping the KActionHandler::closed() method.");
  GvTrace::write("WARNING: This will cause the handler NOT to be cleaned up.");
  return false;
}
