#pragma once
// The columns page, first page of the table notebook: lists the table's columns (one row object each)
// in the columns container, keeps the column data set for the other pages and tells them, through the
// notebook, about every column change. Nothing the person does here touches the model at once: each
// change is queued as a column action and performed when the table is saved. The page also shows the
// table definition the columns belong to and can take another table's definition from a repository
// search.
//
// Ownership: the page owns the container, the action list, the column data set and every row object it
// made. Rows stay in the page's pool until the page goes, since a queued action or a posted event may
// still name a row taken out of the container.

#include <memory>
#include <unordered_map>
#include <vector>

#include "qdrum/framework/ZEMGActionList.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvNoCharactersAllowed.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSearchResultsHandler.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"
#include "qdrum/table_designer/shared/ZEMGColumnData.h"

class QdrumtPresentor;
class QdrumtccCnr;
class QdrumtccObject;
class YvRPersistentRelDef;
class ZEMTable;

class QdrumtpcPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvCommandHandler,
                    public YvSearchResultsHandler,
                    public YvNoCharactersAllowed {
 public:
  static constexpr unsigned long pageId = 42151;
  // Controls and commands.
  static constexpr unsigned long QDRUMTPC_PUSH_OPENDEF = 101;
  static constexpr unsigned long QDRUMTPC_PUSH_CREATE = 102;
  static constexpr unsigned long QDRUMTPC_PUSH_MODIFY = 103;
  static constexpr unsigned long QDRUMTPC_PUSH_DELETE = 104;
  static constexpr unsigned long QDRUMTPC_PUSH_UP = 106;
  static constexpr unsigned long QDRUMTPC_PUSH_DOWN = 107;
  static constexpr unsigned long QDRUMTPC_PUSH_SEARCH = 108;
  static constexpr unsigned long QDRUMTPC_TEXT_TABLEDEF = 109;
  static constexpr unsigned long QDRUMTPC_TEXT_COLUMNS = 110;
  static constexpr unsigned long QDRUMTPC_ENTRY_TABLEDEF = 113;
  static constexpr unsigned long QDRUMTPC_CNR_NEW_ITEM_SELECTED = 114;
  static constexpr unsigned long QDRUMTPC_SET_BUTTONS = 123;

  static QdrumtpcPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumtpcPnl(GvWindow* parent, GvWindow* owner, GvWindow* ownerForEvents, void* data);
  ~QdrumtpcPnl() override;
  const char* kind() const override { return "page"; }

  // The page check: always passes, after taking over the controls.
  int accept();

  QdrumtccCnr& columnsContainer() const { return *container; }
  ZEMGColumnData& columnDataSet() { return columnData; }
  const ZEMGActionList& actionList() const { return actions; }
  ZEMTable* modelTable() const { return table; }

 protected:
  // ZEMGEventHandler:
  bool zemgInit(GvEvent& event) override;
  bool zemgSave(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgChangedObject(GvEvent& event) override;
  bool ZemgObjectClosed(GvEvent& event) override;
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;
  // YvSearchResultsHandler:
  bool getRepSearchResults(GvEvent& event) override;

 private:
  void setupControls();
  void sendToOwner(unsigned long eventId, GvParam p1, GvParam p2);
  void postCommand(unsigned long command);
  void sendColumnData();
  QdrumtccObject* addRowFor(const ZEMColumn& column);
  // `records` are those of the column and of the second column, where the action has them.
  void queue(ZEMGAction::ZEMGActionType type, const GvString& column, const GvString& second,
             QdrumtccObject* row, std::pair<Qdrumtdc*, Qdrumtdc*> records);
  Qdrumtdc* recordOf(const QdrumtccObject* row) const;
  void retargetActions();
  QdrumtccObject* currentRow() const;
  long positionOf(const QdrumtccObject* row) const;  // 1-based, 0 when not in the container
  static GvString nameOf(const QdrumtccObject& row);

  // Column commands.
  bool displayTableDefWarning();
  bool displayDeleteColumnWarning();
  bool confirmDelete();
  void createColumn();
  void openColumn();
  void deleteColumn();
  void moveUpColumn();
  void moveDownColumn();
  void moveColumn(bool up);
  bool CmdCase_QDRUMTPC_CNR_NEW_ITEM_SELECTED(GvCommandEvent& event);
  void setColumnButtons();
  void existingColumnReturned(QdrumtccObject& row);
  void newColumnReturned(QdrumtccObject& row);

  // Table definition.
  void searchTableDefinition();
  void openTableDefinition();
  void setButtons();
  ZEMTable* makeTemporaryTable() const;

  GvWindowHandle ownerHandle = 0;
  QdrumtPresentor* presentor = nullptr;  // not owned
  int versionCode = 0;
  ZEMTable* table = nullptr;  // not owned: the table window's
  // Declared before the action list so that the actions go first.
  std::vector<std::unique_ptr<QdrumtccObject>> rowPool;
  ZEMGActionList actions;
  YvSetCanvas buttonSet;
  YvStaticText definitionLabel;
  YvEntryField definitionEntry;
  GvString definitionName;
  YvPushButton openDefinitionButton;
  YvPushButton searchButton;
  std::unique_ptr<QdrumtccCnr> container;
  YvPushButton createButton;
  YvPushButton openButton;
  YvPushButton deleteButton;
  YvPushButton upButton;
  YvPushButton downButton;
  YvStaticText columnsLabel;
  YvRPersistentRelDef* tableDefinition = nullptr;  // not owned
  ZEMGColumnData columnData;
  // The record of each row's column. Records and actions find a column through its row, not its name:
  // a name may pass from a deleted column to a new one before the save.
  std::unordered_map<const QdrumtccObject*, Qdrumtdc*> recordOfRow;
};
