#pragma once
// The limit-key window: the detail frame in which the partitions page edits the limit key of a
// partition (the open-partition record of a key-range row), with the limit-key panel (QdrumtxePnl) as
// its client.

#include "qdrum/detail_windows/DetailWin.h"

class QdrumtxeWin : public qdr::DetailWin {
 public:
  static constexpr unsigned long frameResource = 42279;
  static constexpr unsigned long helpPanelId = 33071;

  // Builds the frame for the page `owner` and the object `data`, fills it and places it; the caller
  // shows it modally. The frame deletes itself when it closes.
  static QdrumtxeWin* invoke(GvWindow* owner, void* data);
  QdrumtxeWin(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtxeWin() override;
};
