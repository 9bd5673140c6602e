#pragma once
// Fixture for the partitions, data-load and workload pages: a sample table ORDERS partitioned by
// REGION and ORDERNO, the table designer opened on it, the person's steps on the three pages and the
// detail windows they open, and a recorder of the partition events the partitions page sends the
// notebook.

#include <functional>
#include <memory>
#include <vector>

#include "qdrum/detail_windows/DetailPnl.h"
#include "qdrum/detail_windows/QdrumtxdWin.h"
#include "qdrum/detail_windows/QdrumtxePnl.h"
#include "qdrum/detail_windows/QdrumtxeWin.h"
#include "qdrum/detail_windows/QdrumtxwWin.h"
#include "qdrum/framework/ZEMGAddRemoveControl.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/model/ZEMDataLoad4Table.h"
#include "qdrum/model/ZEMKeyRange.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/model/ZEMWorkLoad4Table.h"
#include "qdrum/storage_pages/QdrumtcrCnr.h"
#include "qdrum/storage_pages/QdrumtpdPnl.h"
#include "qdrum/storage_pages/QdrumtprPnl.h"
#include "qdrum/storage_pages/QdrumtpwPnl.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "support/TableDesignerTest.h"

// Records the partition events that reach the notebook, and lets them go on.
class PartitionEventRecorder : public ZEMGEventHandler {
 public:
  struct Sent {
    unsigned long id;
    GvParam p1;
    GvParam p2;  // zemgAddPartition: the partition's number when it was sent
    friend bool operator==(const Sent&, const Sent&) = default;
  };
  std::vector<Sent> sent;

 protected:
  bool zemgSetPartition(GvEvent& event) override { return keep(event); }
  bool zemgAddPartition(GvEvent& event) override {
    sent.push_back(
        {event.eventId(), event.parameter1(), event.pointer2<ZEMTablePartition>()->get_PartitionNumber()});
    return false;
  }

 private:
  bool keep(GvEvent& event) {
    sent.push_back({event.eventId(), event.parameter1(), event.parameter2()});
    return false;
  }
};

class PartitionPagesFixture : public TableDesignerTest {
 protected:
  // ORDERS (ORDERNO INTEGER not null, REGION CHAR(2), QUANTITY INTEGER), stored, with `partitions`
  // partitions whose limit keys are REGION 'R<n>' and ORDERNO <n>000 (no key ranges when `ranged` is
  // false).
  ZEMTable orders(int partitions, bool ranged = true) { return orders(sample, partitions, ranged); }
  static ZEMTable orders(SampleRepository& repository, int partitions, bool ranged);
  static ZEMTablePartition partitionOf(const ZEMTable& table, int number);
  // The limit values of a stored partition, in key order, as "COLUMN=VALUE".
  static std::vector<GvString> limitKeyOf(const ZEMTable& table, int number);

  QdrumtnwWin& open(const ZEMTable& table);
  QdrumtnwWin& openNew();
  QdrumtnwWin& designer() const { return *designer_; }
  void turnTo(unsigned long tab) { turnToTab(*designer_, tab); }

  QdrumtprPnl& partitionsPage() const {
    return UserDriver::findAs<QdrumtprPnl>(*designer_, QdrumtprPnl::pageId);
  }
  QdrumtpdPnl& dataLoadPage() const {
    return UserDriver::findAs<QdrumtpdPnl>(*designer_, QdrumtpdPnl::pageId);
  }
  QdrumtpwPnl& workloadPage() const {
    return UserDriver::findAs<QdrumtpwPnl>(*designer_, QdrumtpwPnl::pageId);
  }
  QdrumtcrCnr& rangeContainer() const { return partitionsPage().rangeContainer(); }
  GvWindow& control(unsigned long pageId, unsigned long id) const {
    return UserDriver::find(*designer_, {pageId, id});
  }
  void press(unsigned long pageId, unsigned long id) { driver.press(control(pageId, id)); }

  // The person's steps on the partitions page (it must be on top).
  void chooseRangeColumn(const GvString& name);
  void acceptPartitions(long count);
  // Opens the limit-key window for row `position` and types `values` into its value entries.
  void editLimitKey(long position, const std::vector<GvString>& values,
                    unsigned long button = qdr::DetailPnl::okButton);

  static std::vector<GvString> headings(const GvCnrCtl& container);

  // OK in the table window, with the store options accepted.
  void saveWithOk();

  PartitionEventRecorder recorder;

 private:
  QdrumtnwWin* designer_ = nullptr;
};
