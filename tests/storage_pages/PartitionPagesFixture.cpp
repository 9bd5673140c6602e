/*
 * Builds the sample table the partition tests start from, carries out the person's steps at the
 * table designer and reads the results back from container and model. A test begins with open or
 * openNew, which remember the designer and attach the recorder to its notebook; the steps and
 * saveWithOk work on that remembered designer, so they must come after. The steps change what the
 * pages show, while limitKeyOf and partitionOf read the model, which lets a test compare the two
 * before and after a save.
 */
#include "PartitionPagesFixture.h"

#include "qdrum/model/ZEMColumn.h"

ZEMTable PartitionPagesFixture::orders(SampleRepository& repository, int partitions, bool ranged) {
  ZEMTable table =
      repository.table("ORDERS", {{"ORDERNO", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                                  {"REGION", ZEMColumnEnum::CHAR, 2},
                                  {"QUANTITY"}});
  ZEMColumn region = SampleRepository::column(table, "REGION");
  ZEMColumn number = SampleRepository::column(table, "ORDERNO");
  for (int i = 1; i <= partitions; ++i) {
    ZEMTablePartition partition(&table);
    // The partition has already joined the table here, so an unranged table still gets its
    // partitions, just without limit keys.
    if (!ranged) continue;
    // REGION's range is made before ORDERNO's, which fixes the key order against the order of the
    // table's columns. Partition 2 gets 'R2' and 2000.
    ZEMKeyRange(&region, &partition).set_ToValue("'R" + GvString::number(i) + "'");
    ZEMKeyRange(&number, &partition).set_ToValue(GvString::number(i) + "000");
  }
  repository.repository().store(table.getCacheObject());
  return table;
}

ZEMTablePartition PartitionPagesFixture::partitionOf(const ZEMTable& table, int number) {
  ZEMTablePartition partition;
  ZEMPDOList<ZEMTablePartition> partitions = table.get_Partitions();
  // Partitions are counted from 1, as in the list.
  partitions.atIndex(static_cast<std::size_t>(number), partition);
  return partition;
}

std::vector<GvString> PartitionPagesFixture::limitKeyOf(const ZEMTable& table, int number) {
  std::vector<GvString> values;
  ZEMPDOList<ZEMKeyRange> ranges = partitionOf(table, number).get_Ranges();
  for (ZEMKeyRange* range = ranges.first(); range; range = ranges.next())
    values.push_back(range->get_Column().get_SQLIdentifier() + "=" + range->get_ToValue());
  return values;
}

QdrumtnwWin& PartitionPagesFixture::open(const ZEMTable& table) {
  // The recorder hears what the pages send after the window opened (Reset sends init again).
  designer_ = &openTable(table);
  recorder.handleEventsFor(designer_->notebookWindow());
  return *designer_;
}

QdrumtnwWin& PartitionPagesFixture::openNew() {
  designer_ = &openNewTable();
  recorder.handleEventsFor(designer_->notebookWindow());
  return *designer_;
}

void PartitionPagesFixture::chooseRangeColumn(const GvString& name) {
  auto& twoList = partitionsPage().columnChoice();
  driver.select(twoList.availableList(), name);
  driver.press(UserDriver::find(twoList, ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON));
}

void PartitionPagesFixture::acceptPartitions(long count) {
  driver.spinTo(control(QdrumtprPnl::pageId, QdrumtprPnl::QDRUMTPR_SPIN_NUMBER), count);
  press(QdrumtprPnl::pageId, QdrumtprPnl::QDRUMTPR_PUSH_ACCEPT);
}

void PartitionPagesFixture::editLimitKey(long position, const std::vector<GvString>& values,
                                         unsigned long button) {
  driver.selectRow(rangeContainer(), position);
  // The values are copied into the script because it runs later, when the press on Modify opens
  // the window.
  driver.onModal(QdrumtxeWin::frameResource, [this, values, button](GvFrameWindow& window) {
    // Value entries count from base + 1, so values[0] goes to the first range column. Entries
    // beyond the given values keep their text.
    for (std::size_t k = 0; k < values.size(); ++k)
      driver.type(UserDriver::find(window, QdrumtxePnl::valueEntryBase + 1 + k), values[k]);
    driver.press(UserDriver::find(window, button));
  });
  press(QdrumtprPnl::pageId, QdrumtprPnl::QDRUMTPR_PUSH_MODIFY);
}

std::vector<GvString> PartitionPagesFixture::headings(const GvCnrCtl& container) {
  std::vector<GvString> texts;
  for (GvContainerColumn* column : container.columns()) texts.push_back(column->headingText());
  return texts;
}

void PartitionPagesFixture::saveWithOk() {
  saveWith(*designer_);
}
