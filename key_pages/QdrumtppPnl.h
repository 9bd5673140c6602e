#pragma once
// The primary-key page of the table notebook: the columns that allow no nulls in "Available", the key's
// columns in key order in "Selected". Moving a column between the lists queues primary-key actions
// (performed on save); the page follows the columns page's column events and takes the design
// adviser's proposed key.
//
// The page keeps the key-membership flag of the column records exact: set exactly for the columns in
// "Selected".
//
// Ownership: the page owns its controls, its action list and the wrapper of the table's key. A wrapper
// that queued actions still refer to after the page let the key go is kept until those actions are gone.

#include <memory>
#include <vector>

#include "qdrum/framework/ZEMGActionList.h"
#include "qdrum/framework/ZEMGAddRemoveControl.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvSelectHandler.h"
#include "qdrum/key_pages/KeyPageColumns.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"

class ZEMPrimaryKey;
class ZEMTable;

class QdrumtppPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvCommandHandler,
                    public GvSelectHandler {
 public:
  static constexpr unsigned long pageId = 42159;
  static constexpr unsigned long QDRUMTPP_TEXT_KEY = 104;
  static constexpr unsigned long keyColumnsId = 0;
  // The placeholder of the key a pending create action makes.
  static constexpr const char* placeholder = "PrimaryKey";

  static QdrumtppPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumtppPnl(GvWindow* parent, GvWindow* owner, GvWindow* notebook, void* data);
  ~QdrumtppPnl() override;
  const char* kind() const override { return "page"; }

  // The page check: always passes, after taking over the controls.
  int accept();

  // Queue the actions for a column entering or leaving the key and count it.
  void addColumnToPrimaryKey(GvString column);
  void removeColumnFromPrimaryKey(GvString column);

  ZEMGAddRemoveControl& keyColumns() { return addRemoveControl; }
  const ZEMGActionList& actionList() const { return actions; }
  int get_KeyColumnCount() const { return keyColumnCount; }

 protected:
  // ZEMGEventHandler:
  bool zemgSave(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgChangedColumn(GvEvent& event) override;
  bool zemgSetAdviserData(GvEvent& event) override;
  bool zemgCheckForTableDefChange(GvEvent& event) override;
  bool zemgSetColumnData(GvEvent& event) override;
  bool zemgColumnNameChanged(GvEvent& event) override;
  bool zemgColumnNullsChanged(GvEvent& event) override;
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;
  // GvSelectHandler:
  bool enter(GvControlEvent& event) override;

 private:
  void setupControls();
  // The held key refuses changes: tells the person so and answers true.
  bool refusedChange();
  void queue(ZEMGAction::ZEMGActionType type, const GvString& column);
  bool hasPendingCreate() const;
  // Lets the key go while queued actions still refer to its wrapper.
  void retireKey();
  void takeBackKey(void* wrapper);
  void markRecord(const GvString& column, bool inKey);

  GvWindowHandle ownerHandle = 0;
  ZEMTable* table = nullptr;  // not owned
  int keyColumnCount = 0;
  // Declared before the action list, whose actions refer to them, so that they go after it.
  std::vector<std::unique_ptr<ZEMPrimaryKey>> retiredKeys;
  ZEMGActionList actions;
  std::unique_ptr<ZEMPrimaryKey> primaryKey;
  YvStaticText label;
  ZEMGAddRemoveControl addRemoveControl;
  qdr::KeyPageColumns columns;
  int tableDefChanged = 0;
};
