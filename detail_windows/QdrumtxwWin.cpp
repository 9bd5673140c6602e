/*
 * Ties the workload panel to a detail frame: the constructor hands the frame's settings and the
 * panel's maker to DetailWin, and invoke opens the frame before returning it.
 */
#include "qdrum/detail_windows/QdrumtxwWin.h"

#include "qdrum/detail_windows/QdrumtxwPnl.h"
#include "qdrum/gavel/GvTrace.h"

QdrumtxwWin* QdrumtxwWin::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumtxwWin::invoke(GvWindow*,void*)");
  // The desktop is the parent and the top frame of `owner` the owner; `owner` itself goes in as
  // the invoker.
  auto* frame = new QdrumtxwWin(GvWindow::desktopWindow(), topFrameOf(owner), owner, data);
  frame->open(Placing::savedPositionOrCentred);
  return frame;
}

QdrumtxwWin::QdrumtxwWin(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : qdr::DetailWin({frameResource, helpPanelId, Sizing::fitPanel, "Qdrumtxw> INTERNAL 576616861"}, parent,
                     owner, invoker, data, &makePanel<QdrumtxwPnl>) {}

QdrumtxwWin::~QdrumtxwWin() = default;
