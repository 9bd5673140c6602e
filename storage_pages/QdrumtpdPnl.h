#pragma once
// The data-load page of the table notebook: the expected data load of each partition of the table, one
// row per partition in the data-load container; the data-load detail window edits the cursored row.
// Created with the table being designed as data (none for a new table).

#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/storage_pages/PartitionPnl.h"
#include "qdrum/storage_pages/QdrumtcdCnr.h"

class QdrumtpdPnl : public qdr::PartitionPnl {
 public:
  static constexpr unsigned long pageId = 42189;
  static constexpr unsigned long QDRUMTPD_PUSH_DETAILS = QDRUM_PUSH_DETAILS;

  static QdrumtpdPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumtpdPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtpdPnl() override;

 protected:
  std::unique_ptr<qdr::PartitionRow> makeRow() const override;
  void openDetails(qdr::PartitionRow& row) override;

 private:
  void setupControls();
};
