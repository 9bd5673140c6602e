#pragma once
// The workload window: the detail frame in which the workload page edits a workload row, with the
// workload panel (QdrumtxwPnl) as its client.

#include "qdrum/detail_windows/DetailWin.h"

class QdrumtxwWin : public qdr::DetailWin {
 public:
  static constexpr unsigned long frameResource = 42280;
  static constexpr unsigned long helpPanelId = 33064;

  // Builds the frame for the page `owner` and the object `data`, fills it and places it; the caller
  // shows it modally. The frame deletes itself when it closes.
  static QdrumtxwWin* invoke(GvWindow* owner, void* data);
  QdrumtxwWin(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtxwWin() override;
};
