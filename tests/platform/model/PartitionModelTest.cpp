// The model's partitions: key ranges, data load and workload, random updates and partitioned indexes,
// kept in the repository and read back from its file.

#include <gtest/gtest.h>

#include <memory>

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMDataLoad4Table.h"
#include "qdrum/model/ZEMKeyRange.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/model/ZEMWorkLoad4Table.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "support/SampleRepository.h"
#include "support/TempFile.h"

namespace {
// Checks that partition settings survive a store and a reopen, and that handles on one partition
// agree with each other. Each test builds the two-column table below in a sample repository and
// attaches partitions by constructing them with the table's address. Values go in and out through
// a partition's data load, work load and key ranges. The first test closes the sample before it
// opens the file again, so its later checks read from the file and not from the objects that were
// edited.
ZEMTable orders(SampleRepository& sample) {
  return sample.table("ORDERS", {{"ORDERNO"}, {"REGION", ZEMColumnEnum::CHAR, 2}});
}

// The number counts from 1: passing 1 gives the partition whose own number is 1. The handle is
// filled from a local list and returned by value, so it outlives that list.
ZEMTablePartition partitionOf(const ZEMTable& table, std::size_t number) {
  ZEMTablePartition partition;
  ZEMPDOList<ZEMTablePartition> partitions = table.get_Partitions();
  partitions.atIndex(number, partition);
  return partition;
}

class PartitionModel : public testing::Test {
 protected:
  // The current repository is shared by the whole process, so one left set here would carry over
  // into the next test.
  void TearDown() override { YvRepository::resetCurrent(); }
};
}  // namespace

TEST_F(PartitionModel, PartitionsComeBackFromTheRepositoryFile) {
  TempFile file;
  {
    SampleRepository sample(file.path());
    ZEMTable table = orders(sample);
    ZEMColumn region = SampleRepository::column(table, "REGION");
    ZEMColumn number = SampleRepository::column(table, "ORDERNO");
    ZEMTablePartition first(&table);
    ZEMTablePartition second(&table);
    // The handle is a temporary, but the range it makes stays with the partition. REGION is added
    // before ORDERNO, the reverse of the table's columns, and the ranges read back in that order.
    ZEMKeyRange(&region, &first).set_ToValue("'M'");
    ZEMKeyRange(&number, &first).set_ToValue("5000");
    first.get_DataLoad()->set_ConfidenceFactor(ZEMTableEnum::ConfidenceHigh);
    first.get_DataLoad()->set_InitialNoOfRows(25000);
    first.get_DataLoad()->set_GrowthPeriod(ZEMTableEnum::Monthly);
    second.get_WorkLoad()->set_Concurrency(ZEMTableEnum::ConcurrencyLow);
    second.get_WorkLoad()->set_UnloadReload(4);
    table.set_randomUpdate(1);
    ZEMIndex index = sample.index(table, "ORDIX", {"ORDERNO"});
    index.set_NUMPARTS(2);
    index.set_Values(1, "'A',100");
    index.set_Values(2, "'Z',999");
    // With two parts declared, 1 and 2 are the valid numbers, so 3 is refused.
    EXPECT_THROW(index.set_Values(3, "x"), GvInvalidRequest);
    // Only the table's object is passed here; the partitions, ranges and index values are expected
    // to go with it.
    sample.repository().store(table.getCacheObject());
  }
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  std::vector<YvHalvernObject*> tables = YvRepository::current().objectsOfClass("HalvernTRDTable");
  ASSERT_EQ(tables.size(), 1u);
  ZEMTable table(static_cast<YvRTRDTable*>(tables.front()), 1);
  ASSERT_EQ(table.get_NoOfPartitions(), 2);
  EXPECT_EQ(table.get_randomUpdate(), 1);

  ZEMTablePartition first = partitionOf(table, 1);
  EXPECT_EQ(first.get_PartitionNumber(), 1);
  ZEMPDOList<ZEMKeyRange> ranges = first.get_Ranges();
  ASSERT_EQ(ranges.noOfElements(), 2u);
  EXPECT_EQ(ranges.atIndex(1)->get_Column().get_SQLIdentifier(), "REGION");
  EXPECT_EQ(ranges.atIndex(1)->get_ToValue(), "'M'");
  EXPECT_EQ(ranges.atIndex(2)->get_ToValue(), "5000");
  EXPECT_EQ(first.get_DataLoad()->get_ConfidenceFactor(), ZEMTableEnum::ConfidenceHigh);
  EXPECT_EQ(first.get_DataLoad()->get_InitialNoOfRows(), 25000);
  EXPECT_EQ(first.get_DataLoad()->get_GrowthPeriod(), ZEMTableEnum::Monthly);

  // What was never set reads as "none given".
  ZEMTablePartition second = partitionOf(table, 2);
  EXPECT_EQ(second.get_PartitionNumber(), 2);
  EXPECT_TRUE(second.get_Ranges().isEmpty());
  EXPECT_EQ(second.get_DataLoad()->get_ConfidenceFactor(), ZEMTableEnum::NoConfidenceFactor);
  EXPECT_EQ(second.get_WorkLoad()->get_Concurrency(), ZEMTableEnum::ConcurrencyLow);
  EXPECT_EQ(second.get_WorkLoad()->get_UnloadReload(), 4);
  // An unset number reads as -1, which keeps it apart from a real 0.
  EXPECT_EQ(second.get_WorkLoad()->get_Select(), -1);
  EXPECT_EQ(first.get_WorkLoad()->get_Concurrency(), ZEMTableEnum::ConcurrencyNone);

  ZEMPDOList<ZEMIndex> indexes = table.get_ListOfIndexes();
  EXPECT_EQ(indexes.first()->get_NUMPARTS(), 2);
  EXPECT_EQ(indexes.first()->get_Values(2), "'Z',999");
}

TEST_F(PartitionModel, HandlesOfAPartitionShareItsRecordsAndKeyRanges) {
  SampleRepository sample;
  ZEMTable table = orders(sample);
  ZEMColumn region = SampleRepository::column(table, "REGION");
  ZEMTablePartition partition(&table);
  ZEMTablePartition other(partition);
  partition.get_DataLoad()->set_DeleteRate(12);
  EXPECT_EQ(other.get_DataLoad()->get_DeleteRate(), 12);
  // Each handle has its own data load object over the same record: compare values such as the 12
  // above, not pointers.
  EXPECT_NE(other.get_DataLoad(), partition.get_DataLoad());

  ZEMKeyRange range(&region, &partition);
  // A column may have one range per partition, whichever handle adds it.
  EXPECT_THROW(ZEMKeyRange(&region, &other), GvInvalidRequest);
  range.set_ToValue("'K'");
  EXPECT_EQ(other.get_Ranges().first()->get_ToValue(), "'K'");
  // A range taken out leaves its column in the table.
  range.deleteFromModel();
  EXPECT_TRUE(range.isNull());
  EXPECT_TRUE(other.get_Ranges().isEmpty());
  EXPECT_FALSE(region.isNull());
}

TEST_F(PartitionModel, ADeletedTableTakesItsPartitionsAlong) {
  SampleRepository sample;
  ZEMTable table = orders(sample);
  ZEMTablePartition partition(&table);
  sample.repository().store(table.getCacheObject());
  table.deleteFromModel();
  EXPECT_TRUE(partition.isNull());
  // A handle outlives its partition, so test it or this pointer for null before use.
  EXPECT_EQ(partition.get_DataLoad(), nullptr);
}
