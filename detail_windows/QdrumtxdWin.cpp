/*
 * Creates the data-load frame on the desktop, owned by the top frame of the calling page, and
 * opens it at its saved position; the base class receives the panel as a maker function.
 */
#include "qdrum/detail_windows/QdrumtxdWin.h"

#include "qdrum/detail_windows/QdrumtxdPnl.h"
#include "qdrum/gavel/GvTrace.h"

QdrumtxdWin* QdrumtxdWin::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumtxdWin::invoke(GvWindow*,void*)");
  auto* frame = new QdrumtxdWin(GvWindow::desktopWindow(), topFrameOf(owner), owner, data);
  frame->open(Placing::savedPosition);
  return frame;
}

QdrumtxdWin::QdrumtxdWin(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : qdr::DetailWin({frameResource, helpPanelId, Sizing::fitPanel, "INTERNAL 576606783"}, parent, owner,
                     invoker, data, &makePanel<QdrumtxdPnl>) {}

QdrumtxdWin::~QdrumtxdWin() = default;
