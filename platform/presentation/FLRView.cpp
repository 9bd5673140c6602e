/*
 * Stores a view's presentor link, then enters its window in the frame directory; a missing window,
 * presentor or model skips only the directory entry.
 */
#include "qdrum/presentation/FLRView.h"

#include "qdrum/presentation/FLRPresentor.h"
#include "qdrum/presentation/YvFrameDirectory.h"
#include "qdrum/repository/YvHalvernObject.h"

FLRView::~FLRView() = default;

void FLRView::setPtrPresentor(FLRPresentor* presentor) {
  presentor_ = presentor;
  GvWindow* window = viewWindow();
  if (!window || !presentor || !presentor->getModel()) return;
  YvFrameDirectory::current().registerWindow(presentor->getModel()->getRepositoryKey().getKey(), window);
}
