// The workload panel: frequency levels in spin buttons with their categories, and the concurrency.

#include <gtest/gtest.h>

#include "DetailWindowsFixture.h"
#include "qdrum/detail_windows/QdrumtxwPnl.h"
#include "qdrum/detail_windows/QdrumtxwWin.h"
#include "qdrum/kit/YvComboBox.h"

namespace {
// Shows one row in the panel, drives its controls from a script and then looks at what the row
// holds. The constructor fills the row before a window exists, edit() opens the window modally on
// page and row, and the script has to press a closing button for edit() to return. The row
// outlives each window, so a test can read it afterwards or open it a second time.
class WorkloadPanelTest : public DetailWindowsFixture {
 protected:
  WorkloadPanelTest() {
    row.setPartitionNumber(2);
    // One value for each frequency, in the order of the enumeration. -5 and 11 lie outside the
    // levels 0 to 10: the panel shows the first as "Not set" and the second as "10".
    const short counts[] = {3, 2, -5, 7, 0, 10, 11};
    for (std::size_t i = 0; i < QdrumtcwObject::frequencyCount; ++i)
      row.set_Frequency(static_cast<QdrumtcwObject::Frequency>(i), counts[i]);
    row.setData();
  }
  void edit(std::function<void(GvFrameWindow&)> script) {
    showModally(*QdrumtxwWin::invoke(&page, &row), script);
  }
  static constexpr const QdrumtxwPnl::FrequencyRow& frequencyRow(std::size_t i) {
    return QdrumtxwPnl::frequencyRows[i];
  }

  QdrumtcwObject row;
};
}  // namespace

TEST_F(WorkloadPanelTest, EachFrequencyShowsItsLevelAndCategory) {
  edit([this](GvFrameWindow& window) {
    EXPECT_EQ(textOf(window, QdrumtxwPnl::QDRUMTXW_ENTRY_NUMBER), "2");
    // A row without concurrency (0) shows the last item.
    EXPECT_EQ(textOf(window, QdrumtxwPnl::QDRUMTXW_COMBO_CONCURRENCY), "Not specified");
    const char* levels[] = {"3", "2", "Not set", "7", "0", "10", "10"};
    const char* categories[] = {"Medium", "Low", "Not set", "High", "Low", "High", "High"};
    for (std::size_t i = 0; i < QdrumtcwObject::frequencyCount; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(textOf(window, frequencyRow(i).spin), levels[i]);
      EXPECT_EQ(textOf(window, frequencyRow(i).category), categories[i]);
    }
    // Spinning moves the category along.
    driver.spinTo(UserDriver::find(window, frequencyRow(1).spin), 6);
    EXPECT_EQ(textOf(window, frequencyRow(1).category), "Medium");
    driver.spinTo(UserDriver::find(window, frequencyRow(1).spin), 7);
    EXPECT_EQ(textOf(window, frequencyRow(1).category), "High");
    // Position 11 of the spin button, one past level 10, is "Not set". A stored count of 11 is
    // different: it is shown as 10.
    driver.spinTo(UserDriver::find(window, frequencyRow(0).spin), 11);
    EXPECT_EQ(textOf(window, frequencyRow(0).category), "Not set");
    press(window, QdrumtxwPnl::cancelButton);
  });
  // The spin button stood at 7 when Cancel was pressed, and the row keeps its 2.
  EXPECT_EQ(row.get_Frequency(QdrumtcwObject::update), 2);
}

TEST_F(WorkloadPanelTest, OkWritesLevelsConcurrencyAndNumber) {
  edit([this](GvFrameWindow& window) {
    driver.spinTo(UserDriver::find(window, frequencyRow(0).spin), 11);  // none
    driver.spinTo(UserDriver::find(window, frequencyRow(2).spin), 6);
    driver.select(UserDriver::find(window, QdrumtxwPnl::QDRUMTXW_COMBO_CONCURRENCY), "High");
    press(window, QdrumtxwPnl::okButton);
  });
  // "Not set" at position 11 is written to the row as -1, not as 11.
  EXPECT_EQ(row.get_Frequency(QdrumtcwObject::select), -1);
  EXPECT_EQ(row.get_Frequency(QdrumtcwObject::remove), 6);
  EXPECT_EQ(row.get_Frequency(QdrumtcwObject::update), 2);
  EXPECT_EQ(row.get_Concurrency(), 'H');
  EXPECT_EQ(row.concurrencyText(), "High");
  EXPECT_EQ(row.get_PartitionNumber(), 2);
  EXPECT_EQ(page.changed, (std::vector<void*>{&row}));

  // The last concurrency item is "none given": 'N'.
  edit([this](GvFrameWindow& window) {
    EXPECT_EQ(textOf(window, QdrumtxwPnl::QDRUMTXW_COMBO_CONCURRENCY), "High");
    driver.select(UserDriver::find(window, QdrumtxwPnl::QDRUMTXW_COMBO_CONCURRENCY), "Not specified");
    // Apply comes before Reset on purpose: Reset goes back to what the row holds, which by then is
    // "Not specified" and no longer "High". The Cancel that follows does not take back what was
    // applied.
    press(window, QdrumtxwPnl::applyButton);
    press(window, QdrumtxwPnl::resetButton);
    EXPECT_EQ(textOf(window, QdrumtxwPnl::QDRUMTXW_COMBO_CONCURRENCY), "Not specified");
    press(window, QdrumtxwPnl::cancelButton);
  });
  EXPECT_EQ(row.get_Concurrency(), 'N');
}
