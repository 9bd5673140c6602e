#include "presentation/FLRView.h"

#include "presentation/FLRPresentor.h"
#include "presentation/YvFrameDirectory.h"
#include "repository/YvHalvernObject.h"

FLRView::~FLRView() = default;

void FLRView::setPtrPresentor(FLRPresentor* presentor) {
  presentor_ = presentor;
  GvWindow* window = viewWindow();
  if (!window || !presentor || !presentor->getModel()) return;
  YvFrameDirectory::current().registerWindow(presentor->getModel()->getRepositoryKey().getKey(), window);
}
