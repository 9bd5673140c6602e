#pragma once
// What the table and column designers' frames have in common: the designer notebook in a view port,
// the five-button pad, menu bar, title, information and status areas and help window; the help
// commands and the file-menu commands that do nothing in a designer; the standard requests passed on
// to the notebook; help for the notebook's top page; the delete log of the designed table while the
// frame is active; closing prohibited and allowed again. Each designer makes its own notebook and
// answers its own commands, save and close rules.
//
// Ownership: the notebook is a child window, deleted with its window; the pad and the size handler are
// the frame's and go when the derived frame calls destroyFrame().

#include <memory>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/framework/ZEMGHelpHandler.h"
#include "qdrum/framework/ZEMGNoteBookButton5Pad.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvFrameHandler.h"
#include "qdrum/kit/YvHelpWindow.h"
#include "qdrum/kit/YvMenuBar.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvTitle.h"
#include "qdrum/kit/YvViewPort.h"
#include "qdrum/presentation/YvFrameWindow.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/ZemgTypedAdviser.h"
#include "qdrum/table_designer/shared/ExceptionReport.h"
#include "qdrum/table_designer/shared/StandardRelay.h"

class ZEMTable;
class sizeMcvInVpHandler;

namespace qdr {
class DesignerWin : public YvFrameWindow,
                    public StandardRelay,
                    public GvFrameHandler,
                    public GvCommandHandler,
                    public ZEMGEventHandler,
                    public ZEMGHelpHandler {
 public:
  using ExceptionHandler = ExceptionReport::Handler;

  // The second command that cancels the designer.
  static constexpr unsigned long cancelCommand = 2;
  // Menu items of both designers.
  static constexpr unsigned long saveItem = 42534;
  static constexpr unsigned long copyItem = 42535;
  static constexpr unsigned long moveItem = 42536;
  static constexpr unsigned long deleteItem = 42537;
  static constexpr unsigned long createItem = 42539;
  static constexpr unsigned long copyOriginalItem = 42541;
  static constexpr unsigned long deleteOriginalItem = 42542;
  static constexpr unsigned long generateItem = 42545;
  static constexpr unsigned long generateToFileItem = 42546;
  static constexpr unsigned long createQueryItem = 42548;
  static constexpr unsigned long closeItem = 42549;
  static constexpr unsigned long informItem = 42550;
  static constexpr unsigned long validateItem = 42552;
  static constexpr unsigned long helpItem = 42657;
  static constexpr unsigned long QDRUM_MI_HELP_USING_HELP = 42555;
  static constexpr unsigned long QDRUM_MI_HELP_HELP_CONTENTS = 42563;
  static constexpr unsigned long QDRUM_MI_HELP_TASK_HELP_DESIGNER = 42564;
  static constexpr unsigned long QDRUM_MI_HELP_TASK_HELP_DICTIONARY = 42600;
  static constexpr unsigned long QDRUM_MI_HELP_TUTORIAL = 42565;
  static constexpr unsigned long QDRUM_MI_HELP_PRODUCT_INFORMATION = 42566;
  // The help panels those items show.
  static constexpr unsigned long usingHelpPanel = 400;
  static constexpr unsigned long designerTasksPanel = 200;
  static constexpr unsigned long dictionaryTasksPanel = 300;

  ~DesignerWin() override;

  virtual void prohibitClose() = 0;
  virtual void allowClose() = 0;
  // Does nothing.
  virtual bool zemgIdForPageHelp(GvEvent& event);
  // The target-version code of the designed object; only a table designer knows one.
  virtual int targetVersion() const { return 0; }

 protected:
  enum class Placing { fitThenCentre, centreThenFit };

  // The frame of `frameResource` (no size border, a dialog border) with its help window, menu bar,
  // title, button pad, view port and canvas; `caller` is the window that opened the designer (null
  // allowed).
  DesignerWin(unsigned long frameResource, GvWindow* parent, GvWindow* owner, GvWindow* caller,
              const char* exceptionTrace);

  // Shows `notebook` in the canvas of the view port, starts handling the frame's events, loads the
  // help library (help window titled `helpTitle`) and installs the exception handler.
  void holdNotebook(GvWindow& notebook, unsigned long helpTitle);
  // The status area's version: the table's, or the default version without a usable table.
  void showVersionOf(const ZEMTable* table);
  // The pad goes under the view port; the frame takes its size for both, centred on the desktop.
  void placeFirst();
  // What invoke does with the frame it made: fills the controls, lets the platform delete the frame
  // with its window, places it (at a stored position, else on the desktop) and gives it the focus.
  void open(Placing order);
  // `name` before the product part of the title; the window list shows the new title.
  void showNameInTitle(const GvString* name);
  // The information line: the target version's text (for `versionCode`) and `informationText`.
  void writeInformationLine(int versionCode, unsigned long informationText);
  // Help (the pad's and the menu's) and the help menu's items; false for any other command.
  bool helpCommand(unsigned long commandId);
  // The file-menu items neither designer acts on: a trace line, handled; false for any other command.
  bool inertCommand(unsigned long commandId);
  void traceInertCommand(unsigned long commandId);
  void enablePadButtons(bool ok, bool apply, bool reset, bool cancel);
  // OK, Cancel and the Close item follow `closable`.
  void setClosable(bool closable);
  // A message box with OK alone.
  void showError(const HVException& message, unsigned long titleId);
  // Starts the design adviser on `object` with `rule`; a failure is told in a box.
  template <class Designed>
  void adviseOn(Designed* object, int rule) {
    try {
      ZemgTypedAdviser<Designed>::start(this, object, static_cast<ZEMRuleTypeEnum>(rule));
    } catch (RKException* failure) {
      std::unique_ptr<RKException> owned(failure);
      showAdviserFailure(HVException(owned.get()));
    } catch (const GvException& exception) {
      showAdviserFailure(exception);
    }
  }
  // The table whose delete log the frame holds while active; null when there is none.
  virtual ZEMTable* deleteLogTable() const = 0;
  // Makes the table's delete log the model's; a refusal only leaves a trace line.
  static void attachDeleteLog(const ZEMTable& table);
  // What the derived frame's destructor calls: the size handler goes, the windows are destroyed, then
  // the pad goes.
  void destroyFrame();

  GvWindow* caller() const { return GvWindow::windowWithHandle(callerHandle); }

  // StandardRelay: the notebook.
  GvWindow* relayTarget() const override { return notebook_; }
  // GvFrameHandler: the delete log.
  bool activated(GvFrameEvent& event) override;
  bool deactivated(GvFrameEvent& event) override;
  // ZEMGEventHandler:
  bool zemgShowHelp(GvEvent& event) override;
  bool zemgDesignerClosed(GvEvent& event) override;
  // ZEMGHelpHandler: the notebook names its top page's help panel.
  bool zemgHelp(GvEvent& event) override;

  GvWindowHandle callerHandle = 0;
  YvHelpWindow helpWindow;
  YvMenuBar menuBar;
  YvTitle title;
  std::unique_ptr<ZEMGNoteBookButton5Pad> buttonPad;
  YvViewPort viewPort;
  YvMultiCellCanvas canvas;
  std::unique_ptr<sizeMcvInVpHandler> sizeHandler;
  int closeAllowed = 1;

 private:
  // Where the frame goes when no position is stored: its minimum size within the desktop's height,
  // grown by 1 on every side, fitted into the desktop and centred on it in the order given.
  void placeOnDesktop(Placing order);
  void showAdviserFailure(const GvException& exception);

  GvWindow* notebook_ = nullptr;  // a child window, deleted with its window
  ExceptionHandler exceptionHandler;
};
}  // namespace qdr
