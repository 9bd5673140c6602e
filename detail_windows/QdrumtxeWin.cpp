/*
 * Creates the limit-key frame on the desktop, owned by the top frame of the calling page, and
 * attaches the action handler before opening it at its saved position; the base class receives the
 * panel as a maker function.
 */
#include "qdrum/detail_windows/QdrumtxeWin.h"

#include "qdrum/detail_windows/QdrumtxePnl.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/table_designer/shared/KActionHandler.h"

QdrumtxeWin* QdrumtxeWin::invoke(GvWindow* owner, void* data) {
  QDR_TRACE("QdrumtxeWin::invoke(GvWindow*,void*)");
  auto* frame = new QdrumtxeWin(GvWindow::desktopWindow(), topFrameOf(owner), owner, data);
  KActionHandler::attachTo(frame, owner, data);
  frame->open(Placing::savedPosition);
  return frame;
}

QdrumtxeWin::QdrumtxeWin(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data)
    : qdr::DetailWin({frameResource, helpPanelId, Sizing::clientCentred, nullptr}, parent, owner, invoker,
                     data, &makePanel<QdrumtxePnl>) {}

QdrumtxeWin::~QdrumtxeWin() = default;
