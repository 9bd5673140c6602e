#pragma once
// The workload detail panel: the expected workload of one partition, a workload row of the workload
// page, edited in place. Each frequency is a level from 0 to 10, or none, chosen in a text spin
// button; the entry beside it shows the level's category (low 0 to 2, medium 3 to 6, high 7 to 10),
// which follows the spin button as the person spins. A count above 10 shows as 10 and goes back into
// the row only when the person spun its button.
//
// Hosts: the workload detail window, its own modal frame (invoke), a notebook page (asPage).

#include <array>
#include <memory>
#include <vector>

#include "qdrum/detail_windows/DetailPnl.h"
#include "qdrum/detail_windows/resources/DetailWindowsTexts.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/gavel/GvSpinHandler.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/kit/YvTextSpinButton.h"
#include "qdrum/storage_pages/rows/QdrumtcwObject.h"

class QdrumtxwPnl : public qdr::DetailPnl, public GvEditHandler, public GvSpinHandler {
 public:
  static constexpr unsigned long panelId = 42234;
  static constexpr unsigned long QDRUMTXW_TEXT_NUMBER = 102;
  static constexpr unsigned long QDRUMTXW_ENTRY_NUMBER = 103;
  static constexpr unsigned long QDRUMTXW_TEXT_CONCURRENCY = 202;
  static constexpr unsigned long QDRUMTXW_COMBO_CONCURRENCY = 203;
  static constexpr unsigned long QDRUMTXW_TEXT_FREQUENCIES = 201;
  static constexpr unsigned long QDRUMTXW_TEXT_LEVELHEADING = 305;
  static constexpr unsigned long QDRUMTXW_TEXT_OPERATIONHEADING = 304;
  static constexpr unsigned long QDRUMTXW_SET_BUTTONS = 400;
  // One row of the panel for each frequency of the row object, in the row's order.
  struct FrequencyRow {
    QdrumtcwObject::Frequency frequency;
    unsigned long label;
    unsigned long labelText;
    unsigned long spin;
    unsigned long category;
    unsigned long gridRow;
  };
  static constexpr FrequencyRow frequencyRows[] = {
      {QdrumtcwObject::select, 307, DetailWindowsTexts::select, 308, 204, 10},
      {QdrumtcwObject::update, 310, DetailWindowsTexts::update, 311, 205, 12},
      {QdrumtcwObject::remove, 313, DetailWindowsTexts::deletion, 206, 211, 14},
      {QdrumtcwObject::insert, 316, DetailWindowsTexts::insert, 317, 207, 16},
      {QdrumtcwObject::unloadReload, 319, DetailWindowsTexts::unloadReload, 320, 208, 18},
      {QdrumtcwObject::reorg, 322, DetailWindowsTexts::reorg, 323, 209, 20},
      {QdrumtcwObject::alterTable, 325, DetailWindowsTexts::alterTable, 326, 210, 22},
  };
  // Levels 0 to 10; 11 stands for none.
  static constexpr int noLevel = 11;

  QdrumtxwPnl(GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data);
  ~QdrumtxwPnl() override;

  // The panel alone in a modal frame of its own; answers the frame's dismissal result.
  static int invoke(GvWindow* owner, void* data);
  static QdrumtxwPnl* asPage(GvNotebook* notebook, GvPageHandle& page, void* data);
  // The page check, without set data.
  int accept();

  void setObject(void* object) override;
  void* object() const override;

  // The category text of a level (0 to 11).
  static GvString categoryText(int level);

 protected:
  // KStandardHandler:
  bool setControls(GvEvent& event) override;
  bool queryControls(GvEvent& event) override;
  bool requiredControls(GvEvent& event) override;
  bool validateControls(GvEvent& event) override;
  // GvEditHandler:
  bool edit(GvControlEvent& event) override;
  // GvSpinHandler:
  bool spinEnded(GvControlEvent& event) override;
  bool writeObject() override;
  void resetControls() override;

 private:
  struct Controls {
    std::unique_ptr<YvStaticText> label;
    std::unique_ptr<YvTextSpinButton> spin;
    std::unique_ptr<YvEntryField> category;
    // The person spun it since it was last filled: only then is its level the row's count.
    bool changed = false;
  };
  void setupControls();
  Controls* frequencyControls(unsigned long spinId);
  static int levelOf(const YvTextSpinButton& spin);

  int modified_ = 0;
  QdrumtcwObject* row_;  // the page's
  std::vector<GvString> concurrencyTexts_;
  YvStaticText numberLabel_;
  YvEntryField numberEntry_;
  YvStaticText concurrencyLabel_;
  YvComboBox concurrencyCombo_;
  YvStaticText frequenciesHeading_;
  YvStaticText levelHeading_;
  YvStaticText operationHeading_;
  std::array<Controls, std::size(frequencyRows)> frequencies_;
};
