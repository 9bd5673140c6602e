#pragma once
// The table designer's frame window: the table notebook in a view port, the five-button pad, menu bar,
// title, information and status areas and help window. It owns the model table being designed, saves
// it (page checks, naming, store options, the pages' edits, the store hand-off) and follows the close
// rules.

#include <memory>
#include <vector>

#include "framework/ZEMGEventHandler.h"
#include "framework/ZEMGHelpHandler.h"
#include "gavel/GvCommandHandler.h"
#include "gavel/GvFrameHandler.h"
#include "kit/YvHelpWindow.h"
#include "kit/YvMenuBar.h"
#include "kit/YvMultiCellCanvas.h"
#include "kit/YvTitle.h"
#include "kit/YvViewPort.h"
#include "model/ZEMYvUserObjectName.h"
#include "pagekit/KStandardHandler.h"
#include "presentation/QdrurWa.h"
#include "presentation/YvFrameWindow.h"
#include "services/HVPIMessageHandler.h"

class QdrumtnbNbk;
struct PIStoreResult;
class QdrumtPresentor;
class ZEMGNoteBookButton5Pad;
class ZEMGRepositoryPageData;
class ZEMTable;
class YvHalvernObject;
class sizeMcvInVpHandler;

class QdrumtnwWin : public YvFrameWindow,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvFrameHandler,
                    public GvCommandHandler,
                    public ZEMGHelpHandler,
                    public HVPIMessageHandler {
 public:
  // Installed as the process-wide handler for exceptions that escape event handling.
  class ExceptionHandler : public GvWindow::ExceptionHandlerBase {
   public:
    bool handleException(GvException& exception, GvEvent& event) override;
  };

  // Button pad and menu commands.
  static constexpr unsigned long okButton = 9801;
  static constexpr unsigned long applyButton = 9802;
  static constexpr unsigned long resetButton = 9803;
  static constexpr unsigned long cancelButton = 9804;
  static constexpr unsigned long helpButton = 9805;

  // Opens a designer: for the presentor's table (or a new table), or, without a presentor, an empty
  // designer for a new table owned by `parent`. Answers the frame, shown.
  static QdrumtnwWin* invoke(GvWindow* parent, void* presentor);

  QdrumtnwWin(GvWindow* parent, GvWindow* owner, GvWindow* caller, void* presentor);
  ~QdrumtnwWin() override;

  int getObjectSaved() const { return objectSaved; }
  ZEMTable* table() const { return modelTable.get(); }
  QdrumtnbNbk* notebookWindow() const { return notebook; }
  yvEnumRDBVersion targetVersion() const { return versionCode; }

  int saveTable();
  void resetTable();
  void deleteTable();
  void designForTable(int rule);
  void prohibitClose();
  void allowClose();
  void helpForTable();

  // Only traces; nothing in the library calls it.
  virtual bool zemgIdForPageHelp(GvEvent& event);

 protected:
  // ZEMGEventHandler:
  bool zemgNameForCreation(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgSetNameInTitle(GvEvent& event) override;
  bool zemgShowHelp(GvEvent& event) override;
  bool zemgSetAdviserData(GvEvent& event) override;
  bool ZemgSetAnchor(GvEvent& event) override;
  bool zemgDesignerClosed(GvEvent& event) override;
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // GvFrameHandler:
  bool deactivated(GvFrameEvent& event) override;
  bool closed(GvFrameEvent& event) override;
  bool activated(GvFrameEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;
  bool systemCommand(GvCommandEvent& event) override;
  // ZEMGHelpHandler:
  bool zemgHelp(GvEvent& event) override;
  // HVPIMessageHandler:
  bool userMessage(GvEvent& event) override;

 private:
  void placeFirst();
  void placeOnDesktop();
  void writeInformationLine();
  void setAdviserItems(bool enabled);
  void notifyAdviserState(GvParam data);
  void bindDeleteLog(ZEMTable* table);
  void enablePadButtons(bool ok, bool apply, bool reset, bool cancel);
  void enablePages(bool enabled);
  void renameTable(const ZEMGRepositoryPageData& data);
  bool nameTakenByAnotherTable(const ZEMGRepositoryPageData& data) const;
  void createTable(const ZEMGRepositoryPageData& data);
  void showNamingMessage(const char* messageId, unsigned long title, std::vector<GvString> inserts = {});
  void dropUnstoredChanges();
  void refreshAfterFailedStore();
  void reportFailedStore(const PIStoreResult* result);
  void refuseClose();
  bool isUsableTable() const;

  GvWindowHandle callerHandle = 0;
  QdrumtPresentor* presentor = nullptr;
  yvEnumRDBVersion versionCode = 0;
  std::unique_ptr<ZEMTable> modelTable;
  GvParam anchor = 0;
  YvHelpWindow helpWindow;
  YvMenuBar menuBar;
  YvTitle title;
  YvViewPort viewPort;
  YvMultiCellCanvas canvas;
  QdrumtnbNbk* notebook = nullptr;  // a child window, deleted with its window
  std::unique_ptr<ZEMGNoteBookButton5Pad> buttonPad;
  std::unique_ptr<sizeMcvInVpHandler> sizeHandler;
  int objectSaved = 0;
  int storeFailed = 0;
  int tableAdopted = 0;
  int closeRequested = 0;
  int closeAllowed = 1;
  ExceptionHandler exceptionHandler;

  // Tables replaced by one a page handed over; kept until the window goes, as pages may still hold them.
  std::vector<std::unique_ptr<ZEMTable>> replacedTables_;
  // What a close must undo when the table was never stored from this window.
  bool unstoredTable_ = false;  // created or adopted here and not stored since
  bool renamedSinceStore_ = false;
  // What the first save since the last store found in the table, given back when none follows.
  struct StoredIdentity {
    ZEMYvUserObjectName name;
    GvString annotation;
    GvString component;
  };
  StoredIdentity beforeRename_;
  bool namingFailed_ = false;
  // The table Delete took out of the model, until OK makes the new one that carries its deletion
  // (the repository keeps deleted objects while it lives; its serial tells it is still the one).
  YvHalvernObject* deletedTable_ = nullptr;
  unsigned long deletedTableRepository_ = 0;
};
