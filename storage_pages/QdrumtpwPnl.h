#pragma once
// The workload page of the table notebook: the expected workload of each partition of the table, one
// row per partition in the workload container, and whether the table's updates come in random order;
// the workload detail window edits the cursored row. Created with the table presentor as data, from
// which it reads the table and the target version (the random-update box is not shown up to version
// code 257, but its flag is loaded and saved all the same).

#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/storage_pages/PartitionPnl.h"
#include "qdrum/storage_pages/QdrumtcwCnr.h"

class QdrumtPresentor;

class QdrumtpwPnl : public qdr::PartitionPnl {
 public:
  static constexpr unsigned long pageId = 42202;
  static constexpr unsigned long QDRUMTPW_PUSH_DETAILS = QDRUM_PUSH_DETAILS;
  static constexpr unsigned long QDRUMTPW_CHECK_RANDOM = 107;

  static QdrumtpwPnl* asPage(GvNotebook* notebook, GvPageHandle& handle, void* data);
  QdrumtpwPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtpwPnl() override;

 protected:
  std::unique_ptr<qdr::PartitionRow> makeRow() const override;
  void openDetails(qdr::PartitionRow& row) override;
  void loadTableValues() override;
  void saveTableValues() override;
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;

 private:
  void setupControls();

  QdrumtPresentor* presentor;  // not owned
  int versionCode;
  YvCheckBox randomCheck;
  int randomUpdate_ = 0;
};
