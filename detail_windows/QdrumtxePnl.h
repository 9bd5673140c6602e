#pragma once
// The limit-key panel: the limit key of one partition, from the open-partition record that the
// partitions page built of a key-range row. It shows the partition number and, for each range column,
// the column's name and an entry with its limit value; the rows are fixed when the panel is built.
// OK and Apply copy the entries into the record's limit values.
//
// Hosts: the limit-key window, its own modal frame (invoke), a notebook page (asPage).

#include <memory>
#include <vector>

#include "qdrum/detail_windows/DetailPnl.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvStaticText.h"

class ZEMGOpenPartitionData;

class QdrumtxePnl : public qdr::DetailPnl {
 public:
  static constexpr unsigned long panelId = 42230;
  static constexpr unsigned long QDRUMTXE_TEXT_COLUMNS = 101;
  static constexpr unsigned long QDRUMTXE_TEXT_VALUES = 103;
  static constexpr unsigned long QDRUMTXE_TEXT_NUMBER = 104;
  static constexpr unsigned long QDRUMTXE_ENTRY_NUMBER = 105;
  static constexpr unsigned long QDRUMTXE_SET_BUTTONS = 300;
  // The k-th entry of the record (from 1) has the label columnLabelBase + k and the entry
  // valueEntryBase + k.
  static constexpr unsigned long columnLabelBase = 122;
  static constexpr unsigned long valueEntryBase = 222;

  QdrumtxePnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtxePnl() override;

  // The panel alone in a modal frame of its own; answers the frame's dismissal result.
  static int invoke(GvWindow* owner, void* data);
  static QdrumtxePnl* asPage(GvNotebook* notebook, GvPageHandle& page, void* data);
  // The page check, without set data.
  int accept();

  void setObject(void* object) override;
  void* object() const override;
  GvRectangle mapDialogRect(const GvRectangle& dialogRect) override;

 protected:
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  bool writeObject() override;
  void resetControls() override;

 private:
  void setupControls();

  ZEMGOpenPartitionData* record_;  // the partitions page's
  YvStaticText columnsHeading_;
  YvStaticText valuesHeading_;
  YvStaticText numberLabel_;
  YvEntryField numberEntry_;
  std::vector<std::unique_ptr<YvStaticText>> columnLabels_;
  std::vector<std::unique_ptr<YvEntryField>> valueEntries_;
};
