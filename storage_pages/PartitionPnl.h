#pragma once
// What the data-load and workload pages have in common: one row per partition of the table in a
// container, kept in step with the partitions page through the notebook's partition events, a button
// (and Enter on a row) that opens the detail window of the cursored row, and a save that writes every
// row into its partition's record.
//
// - zemgInit rebuilds the rows from the table's partitions, unless a zemgSetPartition with parameter 2
//   42 came since the last init (the partitions page built its rows from a partitioned index): then the
//   rows stay. A table without model object leaves the rows alone.
// - zemgSetPartition adds rows (with the table's partition of that number, if any) or takes out rows
//   from the end; zemgAddPartition gives a row its new partition during the partitions page's save,
//   which comes before this page's.
//
// Ownership: the page owns its container, the container its rows, each row its partition handle.

#include <memory>

#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvSelectHandler.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/pagekit/KStandardHandler.h"
#include "qdrum/storage_pages/PartitionCnr.h"

class ZEMTable;
class ZEMTablePartition;

namespace qdr {
class PartitionPnl : public YvMultiCellCanvas,
                     public ZEMGEventHandler,
                     public KStandardHandler,
                     public GvCommandHandler,
                     public GvSelectHandler {
 public:
  static constexpr unsigned long QDRUM_PUSH_DETAILS = 104;
  static constexpr unsigned long QDRUM_SET_BUTTONS = 106;

  ~PartitionPnl() override;
  const char* kind() const override { return "page"; }

  // The page check, with set data.
  int accept();
  // A new handle on the table's partition at a 1-based place in its partition list; null when there is
  // none (or no table).
  std::unique_ptr<ZEMTablePartition> tryToGetTablePartition(int number) const;

  PartitionCnr& container() const { return *container_; }
  ZEMTable* table() const { return table_; }

 protected:
  using ContainerMaker = std::unique_ptr<PartitionCnr> (*)(PartitionPnl* page, ZEMTable* table);

  PartitionPnl(unsigned long id, GvWindow* parent, GvWindow* owner, GvWindow* invoker, ZEMTable* table,
               ContainerMaker makeContainer);
  // The grid: the container at (2, containerRow) over three columns, the button below it.
  void placeControls(unsigned long containerRow);

  virtual std::unique_ptr<PartitionRow> makeRow() const = 0;
  // The detail window of the row, shown modally.
  virtual void openDetails(PartitionRow& row) = 0;
  // What the page keeps of the table itself: read at init before the partitions, written first at save.
  virtual void loadTableValues() {}
  virtual void saveTableValues() {}
  bool hasModelTable() const;

  // ZEMGEventHandler:
  bool zemgSave(GvEvent& event) override;
  bool zemgInit(GvEvent& event) override;
  bool zemgSetPDO(GvEvent& event) override;
  bool zemgChangedObject(GvEvent& event) override;
  bool zemgChangedRange(GvEvent& event) override;
  bool zemgSetPartition(GvEvent& event) override;
  bool zemgSetAdviserData(GvEvent& event) override;
  bool zemgAddPartition(GvEvent& event) override;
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
  void addRowFor(int number, std::unique_ptr<ZEMTablePartition> partition);

  GvWindowHandle invokerHandle = 0;
  ZEMTable* table_;  // not owned: the table window's
  std::unique_ptr<PartitionCnr> container_;
  YvSetCanvas buttonSet;
  YvPushButton detailsButton;
  int keepRows = 0;
};
}  // namespace qdr
