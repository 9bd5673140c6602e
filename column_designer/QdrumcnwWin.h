#pragma once
// The column designer's frame window: the five-page column notebook in a view port, the five-button
// pad, menu bar, title, information and status areas and help window. It edits one column row object
// of the columns page: on OK, Apply and Save the pages check their fields and write them into the row,
// which goes back to the window that opened the designer. It owns no model object and stores nothing;
// only the two adviser commands make the row write itself into the model.

#include <memory>

#include "framework/ZEMGEventHandler.h"
#include "framework/ZEMGHelpHandler.h"
#include "gavel/GvCommandHandler.h"
#include "gavel/GvFrameHandler.h"
#include "kit/YvHelpWindow.h"
#include "kit/YvMenuBar.h"
#include "kit/YvMultiCellCanvas.h"
#include "kit/YvTitle.h"
#include "kit/YvViewPort.h"
#include "pagekit/KStandardHandler.h"
#include "presentation/YvFrameWindow.h"

class QdrumcnbNbk;
class QdrumtccObject;
class ZEMGNoteBookButton5Pad;
class ZEMTable;
class sizeMcvInVpHandler;

class QdrumcnwWin : public YvFrameWindow,
                    public KStandardHandler,
                    public GvFrameHandler,
                    public GvCommandHandler,
                    public ZEMGEventHandler,
                    public ZEMGHelpHandler {
 public:
  // Installed as the process-wide handler for exceptions that escape event handling while the window
  // lives; it goes off the handler registry with the window.
  class ExceptionHandler : public GvWindow::ExceptionHandlerBase {
   public:
    bool handleException(GvException& exception, GvEvent& event) override;
  };

  static constexpr unsigned long frameResource = 42242;
  // Button pad and menu commands.
  static constexpr unsigned long okButton = 9801;
  static constexpr unsigned long applyButton = 9802;
  static constexpr unsigned long resetButton = 9803;
  static constexpr unsigned long cancelButton = 9804;
  static constexpr unsigned long helpButton = 9805;
  static constexpr unsigned long saveItem = 42534;
  static constexpr unsigned long closeItem = 42549;
  static constexpr unsigned long informItem = 42550;
  static constexpr unsigned long validateItem = 42552;

  // Opens a column designer for the row (null allowed) on behalf of `caller` (null allowed); answers
  // the window, not shown yet.
  static QdrumcnwWin* invoke(GvWindow* caller, void* row);

  QdrumcnwWin(GvWindow* parent, GvWindow* owner, GvWindow* caller, void* row);
  ~QdrumcnwWin() override;

  // The platform handle of the window that opened the designer, 0 when none did.
  GvWindowHandle getCaller() const { return callerHandle; }
  void prohibitClose();
  void allowClose();
  QdrumcnbNbk* notebookWindow() const { return notebook; }

  // Does nothing.
  virtual bool zemgIdForPageHelp(GvEvent& event);
  // Shows `name` in the title before the product part of it.
  virtual void setNameInTitle(GvString* name);
  // Checks the pages and has them write into the row, which goes back to the caller: 1 when the edits
  // were accepted, 0 when a page refused.
  virtual int save();

 protected:
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  // GvFrameHandler:
  bool closed(GvFrameEvent& event) override;
  bool activated(GvFrameEvent& event) override;
  bool deactivated(GvFrameEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;
  bool systemCommand(GvCommandEvent& event) override;
  // ZEMGEventHandler:
  bool zemgSetTable(GvEvent& event) override;
  bool zemgNameForCreation(GvEvent& event) override;
  bool zemgShowHelp(GvEvent& event) override;
  bool zemgDesignerClosed(GvEvent& event) override;
  // ZEMGHelpHandler:
  bool zemgHelp(GvEvent& event) override;

 private:
  void placeFirst();
  void placeOnDesktop();
  void writeInformationLine(GvWindow* topFrame);
  void reset();
  void designForColumn(int rule);
  void enablePadButtons(bool ok, bool apply, bool reset, bool cancel);
  void showNamingMessage(const char* messageId, unsigned long title);
  bool isBoundTable() const;
  GvWindow* caller() const { return GvWindow::windowWithHandle(callerHandle); }

  GvWindowHandle callerHandle = 0;
  QdrumtccObject* row = nullptr;  // not owned: the columns page's
  YvHelpWindow helpWindow;
  YvMenuBar menuBar;
  YvTitle title;
  ZEMTable* table = nullptr;  // not owned: named by zemgSetTable
  std::unique_ptr<ZEMGNoteBookButton5Pad> buttonPad;
  int closeAllowed = 1;
  YvViewPort viewPort;
  YvMultiCellCanvas canvas;
  std::unique_ptr<sizeMcvInVpHandler> sizeHandler;
  ExceptionHandler exceptionHandler;
  int bCancel = 0;
  QdrumcnbNbk* notebook = nullptr;  // a child window, deleted with its window
  // Whether this window has handed back a row that had no model column: a new column goes back on its
  // first save even without an edit, as that is what adds it to the table.
  bool newRowReturned = false;
};
