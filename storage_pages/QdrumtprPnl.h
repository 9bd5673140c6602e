#pragma once
// The partitions page of the table notebook. The person chooses the table's partitioning columns (the
// range columns, at most nine, in the order of choosing) from its columns, sets the number of
// partitions (1 to 64) and opens the limit-key window for a partition to edit its limit values. The
// partitions and their limit keys are rows of the key-range container.
//
// The page loads from the table's partitions, or, when the first partition has no key ranges, from
// the first partitioned index of the table; it follows column changes reported by the columns page and
// tells the data-load and workload pages, through the notebook, the number of partitions and each
// partition it creates. Nothing reaches the model before save: then rows without a partition get the
// table's partition of their number or a new one, every row writes its limit key, and partitions past
// the last row leave the table.
//
// Ownership: the page owns its controls and the key-range container; the container owns the rows.

#include <memory>

#include "qdrum/framework/ZEMGAddRemoveControl.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvSelectHandler.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/pagekit/KStandardHandler.h"

class QdrumtcrCnr;
class ZEMColumn;
class ZEMGColumnData;
class ZEMIndex;
class ZEMTable;
class ZEMTablePartition;

class QdrumtprPnl : public YvMultiCellCanvas,
                    public ZEMGEventHandler,
                    public KStandardHandler,
                    public GvCommandHandler,
                    public GvSelectHandler {
 public:
  static constexpr unsigned long pageId = 42183;
  static constexpr unsigned long twoListId = 0;  // the two-list control of the range columns
  static constexpr unsigned long QDRUMTPR_PUSH_MODIFY = 104;
  static constexpr unsigned long QDRUMTPR_TEXT_COLUMNS = 112;
  static constexpr unsigned long QDRUMTPR_TEXT_PARTITIONS = 113;
  static constexpr unsigned long QDRUMTPR_TEXT_NUMBER = 114;
  static constexpr unsigned long QDRUMTPR_SPIN_NUMBER = 115;
  static constexpr unsigned long QDRUMTPR_PUSH_ACCEPT = 116;
  static constexpr unsigned long QDRUMTPR_SET_NUMBER = 444;
  static constexpr long highestPartitionCount = 64;
  // Parameter 2 of zemgSetPartition when the rows come from a partitioned index.
  static constexpr GvParam rowsFromPartitionedIndex = 42;

  static QdrumtprPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumtprPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtprPnl() override;
  const char* kind() const override { return "page"; }

  // The page check, with set data.
  int accept();

  QdrumtcrCnr& rangeContainer() const { return *container; }
  ZEMGAddRemoveControl& columnChoice() { return twoList; }

 protected:
  // ZEMGEventHandler:
  bool zemgSave(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgChangedObject(GvEvent& event) override;
  bool zemgChangedColumn(GvEvent& event) override;
  bool zemgSetAdviserData(GvEvent& event) override;
  bool zemgSetColumnData(GvEvent& event) override;
  bool zemgColumnNameChanged(GvEvent& event) override;
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // GvCommandHandler:
  bool command(GvCommandEvent& event) override;
  // GvSelectHandler:
  bool enter(GvControlEvent& event) override;
  bool selected(GvControlEvent& event) override;

 private:
  void setupControls();
  void sendToNotebook(unsigned long eventId, GvParam p1, GvParam p2);
  void addRangeColumn();
  void removeRangeColumn();
  void openPartition();
  void acceptRanges();
  std::unique_ptr<ZEMIndex> lookForPartitionedIndex() const;
  void populateFromPartitionedIndex(ZEMIndex* index);
  std::unique_ptr<ZEMTablePartition> tryToGetTablePartition(int number) const;
  bool hasModelTable() const;
  ZEMColumn* modelColumnOf(const GvString& name) const;

  GvWindowHandle invokerHandle = 0;
  ZEMTable* table = nullptr;  // not owned: the table window's
  YvSetCanvas numberSet;
  YvStaticText columnsLabel;
  ZEMGAddRemoveControl twoList;
  YvStaticText partitionsLabel;
  std::unique_ptr<QdrumtcrCnr> container;
  YvStaticText numberLabel;
  YvNumericSpinButton numberSpin;
  YvPushButton acceptButton;
  YvPushButton openButton;
  ZEMGColumnData* columnData = nullptr;  // the columns page's
};
