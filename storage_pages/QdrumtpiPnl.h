#pragma once
// The indexes page of the table notebook: the table's indexes and, for the selected one, its columns
// under the names the columns page gave them since the last save. Open shows an index in its
// designer, Create opens the index designer for a new index of the table, and Delete takes an index
// off the list at once and queues its removal, which the page performs when the table is saved.
//
// Ownership: the page owns its controls, its action list, the rename list, every index handle it made
// (the list items and the queued actions refer to them) and the index presentors it made for Create.

#include <memory>
#include <vector>

#include "qdrum/framework/ZEMGActionList.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvSelectHandler.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"
#include "qdrum/storage_pages/ZEMGRenameInfo.h"

class QdrumiPresentor;
class QdrumtPresentor;
class ZEMIndex;
class ZEMTable;

class QdrumtpiPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvSelectHandler,
                    public GvCommandHandler {
 public:
  static constexpr unsigned long pageId = 42177;
  static constexpr unsigned long QDRUMTPI_TEXT_INDEXES = 101;
  static constexpr unsigned long QDRUMTPI_LIST_COLUMNS = 102;
  static constexpr unsigned long QDRUMTPI_PUSH_OPEN = 103;
  static constexpr unsigned long QDRUMTPI_TEXT_COLUMNS = 104;
  static constexpr unsigned long QDRUMTPI_LIST_INDEXES = 108;
  static constexpr unsigned long QDRUMTPI_PUSH_CREATE = 110;
  static constexpr unsigned long QDRUMTPI_PUSH_DELETE = 111;
  static constexpr unsigned long QDRUMTPI_SET_BUTTONS = 491;

  static QdrumtpiPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  // `data` is the table presentor (never null on this page).
  QdrumtpiPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtpiPnl() override;
  const char* kind() const override { return "page"; }

  int accept();
  void setButtons();
  const ZEMGActionList& actionList() const { return actions; }

 protected:
  // ZEMGEventHandler:
  bool zemgSave(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgChangedObject(GvEvent& event) override;
  bool zemgSetAdviserData(GvEvent& event) override;
  bool zemgColumnNameChanged(GvEvent& event) override;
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
  bool hasTable() const;
  ZEMIndex* keep(std::unique_ptr<ZEMIndex> index);
  ZEMIndex* selectedIndex() const;
  void showColumnsOfSelection();
  void openIndex();
  void createIndex();
  void deleteIndex();

  ZEMTable* table;  // not owned
  int versionCode;
  // Declared before the action list, which refers to them.
  std::vector<std::unique_ptr<ZEMIndex>> indexPool;
  std::vector<std::unique_ptr<QdrumiPresentor>> presentors;
  ZEMGActionList actions;
  YvSetCanvas buttonSet;
  YvStaticText indexesText;
  YvListBox indexList;
  YvPushButton createButton;
  YvPushButton openButton;
  YvPushButton deleteButton;
  YvStaticText columnsText;
  YvListBox columnList;
  ZEMGRenameInfoList renames;
};
