#pragma once
// The table designer's frame window: the table notebook in a view port, the five-button pad, menu bar,
// title, information and status areas and help window. It owns the model table being designed, saves
// it (page checks, naming, store options, the pages' edits, the store hand-off) and follows the close
// rules.

#include <memory>
#include <vector>

#include "qdrum/model/ZEMYvUserObjectName.h"
#include "qdrum/presentation/QdrurWa.h"
#include "qdrum/repository/YvRepository.h"
#include "qdrum/services/HVPIMessageHandler.h"
#include "qdrum/table_designer/shared/DesignerWin.h"

class QdrumtnbNbk;
struct PIStoreResult;
class QdrumtPresentor;
class ZEMGRepositoryPageData;
class ZEMTable;
class YvHalvernObject;

class QdrumtnwWin : public qdr::DesignerWin, public HVPIMessageHandler {
 public:
  // The frame's id, title, menu and saved position.
  static constexpr unsigned long frameResource = 42262;
  // Menu commands of the table designer alone (the pad's and the shared ones are the base's).
  static constexpr unsigned long proposeItem = 42553;
  // The system's extended help.
  static constexpr unsigned long SC_HELPEXTENDED = 32788;

  // Opens a designer: for the presentor's table (or a new table), or, without a presentor, an empty
  // designer for a new table owned by `parent`. Answers the frame, shown.
  static QdrumtnwWin* invoke(GvWindow* parent, void* presentor);

  QdrumtnwWin(GvWindow* parent, GvWindow* owner, GvWindow* caller, void* presentor);
  ~QdrumtnwWin() override;

  int getObjectSaved() const { return objectSaved; }
  ZEMTable* table() const { return modelTable.get(); }
  QdrumtnbNbk* notebookWindow() const { return notebook; }
  yvEnumRDBVersion targetVersion() const override { return versionCode; }

  int saveTable();
  void resetTable();
  void deleteTable();
  void designForTable(int rule);
  void prohibitClose() override;
  void allowClose() override;
  void helpForTable();

 protected:
  // ZEMGEventHandler:
  bool zemgNameForCreation(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgSetNameInTitle(GvEvent& event) override;
  bool zemgSetAdviserData(GvEvent& event) override;
  bool ZemgSetAnchor(GvEvent& event) override;
  // GvFrameHandler:
  bool closed(GvFrameEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;
  bool systemCommand(GvCommandEvent& event) override;
  // DesignerWin:
  ZEMTable* deleteLogTable() const override;
  // HVPIMessageHandler:
  bool userMessage(GvEvent& event) override;

 private:
  void setAdviserItems(bool enabled);
  void notifyAdviserState(GvParam data);
  void bindDeleteLog(ZEMTable* table);
  void enablePages(bool enabled);
  void renameTable(const ZEMGRepositoryPageData& data);
  bool nameTakenByAnotherTable(const ZEMGRepositoryPageData& data) const;
  void createTable(const ZEMGRepositoryPageData& data);
  void showNamingMessage(const char* messageId, unsigned long title, std::vector<GvString> inserts = {});
  // Step 7 of the save: the pages apply their edits. Answers false when a page refused or failed, the
  // model then being as it was before the step.
  bool savePages();
  // Puts the model back to `savepoint` when the pages changed it and reloads the pages; answers
  // whether there was anything to give back.
  bool giveBack(YvRepository::Savepoint& savepoint);
  void dropUnstoredChanges();
  void refreshAfterFailedStore();
  void reportFailedStore(const PIStoreResult* result);
  void refuseClose();
  bool isUsableTable() const;

  QdrumtPresentor* presentor = nullptr;
  yvEnumRDBVersion versionCode = 0;
  std::unique_ptr<ZEMTable> modelTable;
  GvParam anchor = 0;
  QdrumtnbNbk* notebook = nullptr;  // a child window, deleted with its window
  int objectSaved = 0;
  int storeFailed = 0;
  int tableAdopted = 0;
  int closeRequested = 0;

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
