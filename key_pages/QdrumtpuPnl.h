#pragma once
// The unique-keys page of the table notebook: a list of the table's unique keys, each named by its
// columns ("DEPTNO!EMPNO"), with a new-key entry first; below it the key's columns in a two-list
// control, and Create, Modify and Delete. Every change is queued as a unique-key action and performed on
// save; the page follows the columns page's column events.
//
// The page keeps the unique-key use counts of the column records exact: each record counts the listed
// keys that hold its column.
//
// Ownership: the page owns its controls, its action list and the key records (item handles of the key
// list point into the record pool). A key wrapper handed to a queued delete action is kept until the
// action is gone.

#include <memory>
#include <vector>

#include "qdrum/framework/ZEMGActionList.h"
#include "qdrum/framework/ZEMGAddRemoveControl.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvSelectHandler.h"
#include "qdrum/key_pages/KeyPageColumns.h"
#include "qdrum/key_pages/ZEMGUniqueKeyAction.h"
#include "qdrum/key_pages/ZEMGUniqueKeyInfo.h"
#include "qdrum/kit/YvGroupBox.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"

class ZEMTable;

class QdrumtpuPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvSelectHandler,
                    public GvCommandHandler {
 public:
  static constexpr unsigned long pageId = 42161;
  static constexpr unsigned long QDRUMTPU_SET_BUTTONS = 444;
  static constexpr unsigned long QDRUMTPU_LIST_KEYS = 101;
  static constexpr unsigned long QDRUMTPU_GROUP_DEFINITION = 102;
  static constexpr unsigned long QDRUMTPU_PUSH_DELETE = 104;
  static constexpr unsigned long QDRUMTPU_TEXT_KEYS = 109;
  static constexpr unsigned long QDRUMTPU_PUSH_CHANGE = 110;
  static constexpr unsigned long QDRUMTPU_PUSH_ADD = 112;
  static constexpr unsigned long keyColumnsId = 0;

  static QdrumtpuPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumtpuPnl(GvWindow* parent, GvWindow* owner, GvWindow* notebook, void* data);
  ~QdrumtpuPnl() override;
  const char* kind() const override { return "page"; }

  // The page check: always passes, after taking over the controls.
  int accept();

  // The index (1 or more) of the first listed key whose columns are `columns`, in any order; -1 when
  // there is none.
  int locateUniqueKey(const GvSequence<GvString>& columns) const;
  // Takes the column at 1-based `position` out of the key of item `index` and queues the change; a key
  // left without columns is deleted.
  void removeColumnFromUniqueKey(int index, std::size_t position);
  void setButtons();
  void enableUKDefinition(bool enable);

  ZEMGAddRemoveControl& keyColumns() { return addRemoveControl; }
  YvListBox& keys() { return keyList; }
  const ZEMGActionList& actionList() const { return actions; }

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
  // GvSelectHandler:
  bool enter(GvControlEvent& event) override;
  bool selected(GvControlEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;

 private:
  void setupControls();
  ZEMGUniqueKeyInfo& record(long index) const;
  void addKey();
  void changeKey();
  void deleteKey();
  void showDefinitionOf(long index);
  void selectKey(long index);
  void keyMessage(const char* messageId);
  void count(const GvSequence<GvString>& names, bool up);
  // A placeholder no listed key and no pending action uses yet.
  GvString uniquePlaceholder(const GvString& identity) const;
  void queue(ZEMGAction::ZEMGActionType type, ZEMGUniqueKeyInfo& key, ZEMGUniqueKeyAction::Columns columns);
  // Removes the item and its record; the record's key wrapper goes to the retired ones.
  void dropKey(long index);
  void removeColumnFromKeys(const GvString& name);
  void clearRecords();

  YvSetCanvas buttonSet;
  GvWindowHandle ownerHandle = 0;
  ZEMTable* table = nullptr;  // not owned
  // Declared before the action list, whose actions refer to them, so that they go after it.
  std::vector<std::unique_ptr<ZEMUniqueKey>> retiredKeys;
  std::vector<std::unique_ptr<ZEMGUniqueKeyInfo>> records;
  ZEMGActionList actions;
  qdr::KeyPageColumns columns;
  YvStaticText label;
  YvListBox keyList;
  YvGroupBox groupBox;
  ZEMGAddRemoveControl addRemoveControl;
  YvPushButton addButton;
  YvPushButton changeButton;
  YvPushButton deleteButton;
  int tableDefChanged = 0;
};
