#pragma once
// The data-load detail panel: the expected data load of one partition, a data-load row of the data-load
// page, edited in place. It fills its controls from the row (setControls) and writes the row's typed
// fields (queryControls); OK and Apply check the three number fields first, so that a value the model
// cannot hold is refused with "QDR2289E" instead of being written.
//
// Hosts: the data-load detail window, its own modal frame (invoke), a notebook page (asPage).

#include <memory>
#include <vector>

#include "qdrum/detail_windows/DetailPnl.h"
#include "qdrum/framework/ZEMGUnsignedIntegerValidator.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/kit/YvStaticText.h"

class QdrumtcdObject;

class QdrumtxdPnl : public qdr::DetailPnl, public GvEditHandler {
 public:
  static constexpr unsigned long panelId = 42221;
  static constexpr unsigned long QDRUMTXD_TEXT_NUMBER = 102;
  static constexpr unsigned long QDRUMTXD_ENTRY_NUMBER = 103;
  static constexpr unsigned long QDRUMTXD_TEXT_CONFIDENCE = 104;
  static constexpr unsigned long QDRUMTXD_COMBO_CONFIDENCE = 221;
  static constexpr unsigned long QDRUMTXD_TEXT_MAINTENANCE = 106;
  static constexpr unsigned long QDRUMTXD_SPIN_MAINTENANCE = 220;
  static constexpr unsigned long QDRUMTXD_TEXT_INITIALROWS = 206;
  static constexpr unsigned long QDRUMTXD_ENTRY_INITIALROWS = 207;
  static constexpr unsigned long QDRUMTXD_CHECK_SECURITY = 108;
  static constexpr unsigned long QDRUMTXD_CANVAS_RATES = 400;
  static constexpr unsigned long QDRUMTXD_TEXT_GROWTH = 202;
  static constexpr unsigned long QDRUMTXD_TEXT_GROWTHRATE = 203;
  static constexpr unsigned long QDRUMTXD_ENTRY_GROWTHRATE = 209;
  static constexpr unsigned long QDRUMTXD_TEXT_GROWTHPERIOD = 214;
  static constexpr unsigned long QDRUMTXD_COMBO_GROWTHPERIOD = 211;
  static constexpr unsigned long QDRUMTXD_TEXT_DELETE = 205;
  static constexpr unsigned long QDRUMTXD_TEXT_DELETERATE = 208;
  static constexpr unsigned long QDRUMTXD_ENTRY_DELETERATE = 213;
  static constexpr unsigned long QDRUMTXD_TEXT_DELETEPERIOD = 210;
  static constexpr unsigned long QDRUMTXD_COMBO_DELETEPERIOD = 204;
  static constexpr unsigned long QDRUMTXD_SET_BUTTONS = 401;
  // The highest rate the model holds (a 16-bit count), and the highest number of rows (32-bit).
  static constexpr unsigned long highestRate = 32767;
  static constexpr unsigned long highestRowCount = 2147483647;
  static constexpr long highestMaintenancePeriod = 52;

  QdrumtxdPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtxdPnl() override;

  // The panel alone in a modal frame of its own; answers the frame's dismissal result.
  static int invoke(GvWindow* owner, void* data);
  static QdrumtxdPnl* asPage(GvNotebook* notebook, GvPageHandle& page, void* data);
  // The page check, without set data.
  int accept();

  void setObject(void* object) override;
  void* object() const override;

 protected:
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // GvEditHandler:
  bool edit(GvControlEvent& event) override;
  bool writeObject() override;
  void resetControls() override;

 private:
  void setupControls();
  static void selectText(YvComboBox& combo, const GvString& text);
  static char periodOf(const YvComboBox& combo);

  int modified_ = 0;
  QdrumtcdObject* row_;  // the page's
  YvMultiCellCanvas ratesCanvas_;
  YvStaticText numberLabel_;
  YvEntryField numberEntry_;
  YvStaticText confidenceLabel_;
  YvComboBox confidenceCombo_;
  std::vector<GvString> confidenceTexts_;
  std::vector<GvString> periodTexts_;
  YvStaticText maintenanceLabel_;
  YvNumericSpinButton maintenanceSpin_;
  YvStaticText initialRowsLabel_;
  YvEntryField initialRowsEntry_;
  YvCheckBox securityCheck_;
  YvStaticText growthHeading_;
  YvStaticText growthRateLabel_;
  YvEntryField growthRateEntry_;
  YvStaticText growthPeriodLabel_;
  YvComboBox growthPeriodCombo_;
  YvStaticText deleteHeading_;
  YvStaticText deleteRateLabel_;
  YvEntryField deleteRateEntry_;
  YvStaticText deletePeriodLabel_;
  YvComboBox deletePeriodCombo_;
  std::unique_ptr<ZEMGUnsignedIntegerValidator> initialRowsValidator_;
  std::unique_ptr<ZEMGUnsignedIntegerValidator> growthRateValidator_;
  std::unique_ptr<ZEMGUnsignedIntegerValidator> deleteRateValidator_;
};
