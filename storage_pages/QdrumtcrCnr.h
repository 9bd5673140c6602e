#pragma once
// The key-range container of the partitions page: one row per partition (QdrumtcrObject) under a
// number column and one column per range column, in the order the range columns were chosen. It ties
// each range column to a value slot of the rows (positions 1 to 9, a freed one reused by the next
// range column), builds the open-partition record of a row for the limit-key window and copies the
// edited values back.
//
// Ownership: the container owns its rows (a row taken out is deleted), its range columns' infos and
// their details-view columns.

#include <memory>
#include <vector>

#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvSequence.h"
#include "qdrum/kit/YvCnrHandler.h"
#include "qdrum/pagekit/KStandardHandler.h"
#include "qdrum/storage_pages/QdrumtcrObject.h"
#include "qdrum/storage_pages/ZEMGPartitionContainerInfo.h"
#include "qdrum/storage_pages/rows/ZEMGOpenPartitionData.h"

class ZEMColumn;

class QdrumtcrCnr : public GvCnrCtl, public YvCnrHandler, public KStandardHandler {
 public:
  static constexpr unsigned long containerId = 42185;
  static constexpr int maximumRangeColumns = 9;

  QdrumtcrCnr(GvWindow* parent, GvWindow* owner, const GvRectangle& rect, GvWindow* invoker, void* data);
  ~QdrumtcrCnr() override;

  void populate() override;
  void setColumns() override;
  QdrumtcrCnr& showView(GvCnrCtl::Attribute view) override;

  // Adds a range column after the others; answers its position, 0 when all nine are taken.
  int addRangeColumn(const GvString& name, ZEMColumn* column);
  // Removes the range column of that name and empties its slot in every row.
  void removeRangeColumn(const GvString& name);
  void replaceColumnName(const GvString& oldName, const GvString& newName);
  // The info of the range column at a position; null when none has it.
  ZEMGPartitionContainerInfo* get_Info(int position) const;
  // The positions of the range columns in range-column order.
  GvSequence<int>& rangePositions() { return positions_; }
  // No range columns, no rows.
  void cleanUpLists();

  // Fills the row from its partition (init), then adds it as the last row.
  void addRangeObject(std::unique_ptr<QdrumtcrObject> row);
  // Takes out (and deletes) every row from the 0-based position on.
  void removeRangeObjectsFrom(long position);
  std::vector<QdrumtcrObject*> rangeObjects() const;

  // A new record of the row's limit values, one entry per range column in range-column order; the
  // caller sets the partition number.
  std::unique_ptr<ZEMGOpenPartitionData> handleOpenPartition(QdrumtcrObject* row) const;
  // The entries' values into the row's slots, paired with the range columns by order; redraws the row.
  void changeRangeObject(QdrumtcrObject* row, const ZEMGPartitionInfoList* values);

 protected:
  bool actionComplete(GvEvent& event) override;

 private:
  int freePosition() const;

  GvWindowHandle invokerHandle = 0;
  void* creationData = nullptr;  // the page's table; kept, not read
  GvSequence<int> positions_;
  ZEMGPartitionInfoBag infos_;
  std::vector<std::unique_ptr<QdrumtcrObject>> rows_;
};
