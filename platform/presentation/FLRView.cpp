#include "presentation/FLRView.h"

FLRView::~FLRView() = default;

void FLRView::setPtrPresentor(FLRPresentor* presentor) { presentor_ = presentor; }
