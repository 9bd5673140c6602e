#pragma once
// What the three detail frames have in common (the data-load, workload and limit-key windows): a small
// frame that a page shows modally for one partition. It builds the window (title, no status or
// information area, help library, size, font from the environment), creates its client panel and makes
// the panel report to the page that opened it, passes the standard-handler requests on to the panel,
// shows its help panel and turns an exception that escapes event handling into message "QDR2294I".
//
// Ownership: the frame deletes itself when it closes (invoke marks it); the panel goes with its window.
// The object edited belongs to the page.

#include "qdrum/detail_windows/DetailPnl.h"
#include "qdrum/framework/ZEMGHelpHandler.h"
#include "qdrum/gavel/GvFrameHandler.h"
#include "qdrum/kit/YvHelpWindow.h"
#include "qdrum/kit/YvTitle.h"
#include "qdrum/presentation/YvFrameWindow.h"
#include "qdrum/table_designer/shared/ExceptionReport.h"
#include "qdrum/table_designer/shared/StandardRelay.h"

namespace qdr {
class DetailWin : public YvFrameWindow, public StandardRelay, public GvFrameHandler, public ZEMGHelpHandler {
 public:
  using ExceptionHandler = ExceptionReport::Handler;

  ~DetailWin() override;

  DetailPnl* clientPanel() const { return panel_; }
  GvWindowHandle invokerHandle() const { return invokerHandle_; }
  YvHelpWindow& helpWindow() { return helpWindow_; }

  // The window four parents up from `owner` at most, stopping below the desktop: the frame of a page.
  static GvWindow* topFrameOf(GvWindow* owner);

 protected:
  enum class Sizing { fitPanel, clientCentred };
  enum class Placing { savedPosition, savedPositionOrCentred };
  struct Kind {
    unsigned long resourceId;
    unsigned long helpPanel;
    Sizing sizing;
    const char* sizingTrace;  // the trace scope of the sizing, or null
  };
  using PanelMaker = DetailPnl* (*)(DetailWin* frame, void* data);
  // The maker of a panel with the frame as parent, owner and invoker.
  template <class Panel>
  static DetailPnl* makePanel(DetailWin* frame, void* data) {
    return new Panel(frame, frame, frame, data);
  }

  DetailWin(const Kind& kind, GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data,
            PanelMaker makePanel);

  // What invoke does once the frame is built: fills the panel, marks the frame for deletion with its
  // window and places it.
  void open(Placing placing);

  // StandardRelay: the panel, while its window lives.
  GvWindow* relayTarget() const override;
  // GvFrameHandler:
  bool closed(GvFrameEvent& event) override;
  // ZEMGHelpHandler:
  bool zemgHelp(GvEvent& event) override;

 private:
  void centreOnDesktop(bool resize);
  void keepCornerOnDesktop();
  void chooseFont();

  Kind kind_;
  GvWindowHandle invokerHandle_;
  void* data_;  // the object edited; not owned
  YvHelpWindow helpWindow_;
  YvTitle title_;
  ExceptionHandler exceptionHandler_;
  DetailPnl* panel_ = nullptr;  // deleted with its window
};
}  // namespace qdr
