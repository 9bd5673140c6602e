#pragma once
// The data-load window: the detail frame in which the data-load page edits a data-load row, with the
// data-load panel (QdrumtxdPnl) as its client.

#include "qdrum/detail_windows/DetailWin.h"

class QdrumtxdWin : public qdr::DetailWin {
 public:
  static constexpr unsigned long frameResource = 42278;
  static constexpr unsigned long helpPanelId = 33054;

  // Builds the frame for the page `owner` and the object `data`, fills it and places it; the caller
  // shows it modally. The frame deletes itself when it closes.
  static QdrumtxdWin* invoke(GvWindow* owner, void* data);
  QdrumtxdWin(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtxdWin() override;
};
