// The data-load panel: the row's figures into the controls, the controls back into the row's typed
// fields on OK and Apply, and the numbers the model cannot hold refused.

#include <gtest/gtest.h>

#include "DetailWindowsFixture.h"
#include "qdrum/detail_windows/QdrumtxdPnl.h"
#include "qdrum/detail_windows/QdrumtxdWin.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
// The constructor fills one row and edit() opens the data-load frame on it with the fixture's page
// as owner, so checks inside a script see the row while the window is open, and checks after
// edit() see what the closed window left behind. GoogleTest builds a new fixture for each test, so
// changes to the row do not carry over.
class DataLoadPanelTest : public DetailWindowsFixture {
 protected:
  DataLoadPanelTest() {
    row.setPartitionNumber(3);
    row.set_ConfidenceFactor(1);
    row.set_MaintenancePeriod(5);
    row.set_SecurityOption(2);
    row.set_InitialNoOfRows(300);
    row.set_GrowthRate(10);
    row.set_GrowthPeriod('W');
    row.set_DeleteRate(4);
    row.set_DeletePeriod('Q');
    // Comes after the setters because the entries show the row's texts, and setting a typed field
    // alone leaves those texts as they were.
    row.setData();
  }
  // Blocks until the script has closed the window. The frame deletes itself on closing, so scripts
  // must not keep references to its controls for use afterwards.
  void edit(std::function<void(GvFrameWindow&)> script) {
    showModally(*QdrumtxdWin::invoke(&page, &row), script);
  }
  GvWindow& at(GvFrameWindow& window, unsigned long id) { return UserDriver::find(window, id); }
  static long selectionOf(GvWindow& combo) { return UserDriver::as<YvComboBox>(combo).selection(); }

  QdrumtcdObject row;
};
}  // namespace

TEST_F(DataLoadPanelTest, ShowsTheRowAndOkWritesItsTypedFields) {
  edit([this](GvFrameWindow& window) {
    EXPECT_EQ(textOf(window, QdrumtxdPnl::QDRUMTXD_ENTRY_NUMBER), "3");
    EXPECT_EQ(textOf(window, QdrumtxdPnl::QDRUMTXD_COMBO_CONFIDENCE), "Medium");
    EXPECT_EQ(UserDriver::as<YvNumericSpinButton>(at(window, QdrumtxdPnl::QDRUMTXD_SPIN_MAINTENANCE)).value(),
              5);
    EXPECT_TRUE(UserDriver::as<YvCheckBox>(at(window, QdrumtxdPnl::QDRUMTXD_CHECK_SECURITY)).isSelected());
    EXPECT_EQ(textOf(window, QdrumtxdPnl::QDRUMTXD_ENTRY_INITIALROWS), "300");
    EXPECT_EQ(textOf(window, QdrumtxdPnl::QDRUMTXD_COMBO_GROWTHPERIOD), "Week");
    EXPECT_EQ(textOf(window, QdrumtxdPnl::QDRUMTXD_ENTRY_DELETERATE), "4");
    EXPECT_EQ(textOf(window, QdrumtxdPnl::QDRUMTXD_COMBO_DELETEPERIOD), "Quarter");

    // The same words have two stored forms: "Not specified" becomes 255 for the confidence factor,
    // but 0 for the growth period.
    driver.select(at(window, QdrumtxdPnl::QDRUMTXD_COMBO_CONFIDENCE), "Not specified");
    driver.spinTo(at(window, QdrumtxdPnl::QDRUMTXD_SPIN_MAINTENANCE), 52);
    // An emptied number entry counts as zero rather than as an error, so OK still goes through.
    driver.type(at(window, QdrumtxdPnl::QDRUMTXD_ENTRY_INITIALROWS), "");
    // 32767 is the largest signed 16-bit value and is still accepted; the next test shows 40000
    // refused.
    driver.type(at(window, QdrumtxdPnl::QDRUMTXD_ENTRY_GROWTHRATE), "32767");
    driver.select(at(window, QdrumtxdPnl::QDRUMTXD_COMBO_GROWTHPERIOD), "Not specified");
    driver.select(at(window, QdrumtxdPnl::QDRUMTXD_COMBO_DELETEPERIOD), "Day");
    // Letters never reach a number field.
    EXPECT_FALSE(
        UserDriver::as<GvEditControl>(at(window, QdrumtxdPnl::QDRUMTXD_ENTRY_DELETERATE)).userType("x"));
    press(window, QdrumtxdPnl::okButton);
  });
  EXPECT_EQ(row.get_ConfidenceFactor(), 255);
  EXPECT_EQ(row.get_MaintenancePeriod(), 52);
  EXPECT_EQ(row.get_SecurityOption(), 1);  // 2 was on: written back as 1
  EXPECT_EQ(row.get_InitialNoOfRows(), 0);
  EXPECT_EQ(row.get_GrowthRate(), 32767);
  EXPECT_EQ(row.get_GrowthPeriod(), 0);
  EXPECT_EQ(row.get_DeleteRate(), 4);
  // Periods are stored as the first letter of the chosen word: "Day" gives 'D', just as 'W' was
  // shown as "Week" and 'Q' as "Quarter".
  EXPECT_EQ(row.get_DeletePeriod(), 'D');
  // One event carries the row's address, however many fields OK has written.
  EXPECT_EQ(page.changed, (std::vector<void*>{&row}));
  // Only the typed fields: the page has the row rebuild its texts.
  EXPECT_EQ(row.displayText(QdrumtcdObject::Text::initialRows), "300");
}

// The numbers are checked before anything is written, so one bad entry also holds back the valid
// changes made beside it.
TEST_F(DataLoadPanelTest, ANumberTheModelCannotHoldIsRefusedAndNothingIsWritten) {
  edit([this](GvFrameWindow& window) {
    driver.type(at(window, QdrumtxdPnl::QDRUMTXD_ENTRY_GROWTHRATE), "40000");
    driver.select(at(window, QdrumtxdPnl::QDRUMTXD_COMBO_CONFIDENCE), "High");
    // The expected box must be announced before the press, because it comes up while the press is
    // being handled.
    driver.expectBox("QDR2289E").withTitle(DesignerTexts::pageCheckTitle).answer(1);
    press(window, QdrumtxdPnl::okButton);
    EXPECT_TRUE(at(window, QdrumtxdPnl::QDRUMTXD_ENTRY_GROWTHRATE).hasFocus());
    // "High" was a valid choice, yet the row keeps 1 because the growth rate failed the check.
    EXPECT_EQ(row.get_ConfidenceFactor(), 1);
    // One more than 2147483647, the largest signed 32-bit value. The growth rate is made valid
    // next, so this entry alone causes the second refusal.
    driver.type(at(window, QdrumtxdPnl::QDRUMTXD_ENTRY_INITIALROWS), "2147483648");
    driver.type(at(window, QdrumtxdPnl::QDRUMTXD_ENTRY_GROWTHRATE), "1");
    driver.expectBox("QDR2289E").answer(2);
    press(window, QdrumtxdPnl::applyButton);
    // Covers both attempts: neither the refused OK nor the refused Apply told the page of a
    // change.
    EXPECT_TRUE(page.changed.empty());
    press(window, QdrumtxdPnl::cancelButton);
  });
  EXPECT_EQ(row.get_GrowthRate(), 10);
  EXPECT_EQ(row.get_InitialNoOfRows(), 300);
}

// The spin stops at 52, so a stored 60 is displayed as 52. Writing the displayed value back
// unasked would silently lower the row's period.
TEST_F(DataLoadPanelTest, APeriodBeyondTheSpinsRangeStaysUnlessItIsSpun) {
  row.set_MaintenancePeriod(60);
  edit([this](GvFrameWindow& window) {
    EXPECT_EQ(UserDriver::as<YvNumericSpinButton>(at(window, QdrumtxdPnl::QDRUMTXD_SPIN_MAINTENANCE)).value(),
              52);
    // Edits a different field, so that Apply has a change to carry while the spin is untouched.
    driver.type(at(window, QdrumtxdPnl::QDRUMTXD_ENTRY_INITIALROWS), "301");
    press(window, QdrumtxdPnl::applyButton);
    EXPECT_EQ(row.get_MaintenancePeriod(), 60);
    // 51 differs from the 52 already on show, so this is a real move of the spin and its value is
    // now written.
    driver.spinTo(at(window, QdrumtxdPnl::QDRUMTXD_SPIN_MAINTENANCE), 51);
    press(window, QdrumtxdPnl::okButton);
  });
  EXPECT_EQ(row.get_MaintenancePeriod(), 51);
  EXPECT_EQ(row.get_InitialNoOfRows(), 301);
}

TEST_F(DataLoadPanelTest, ApplyWritesAtOnceAndResetShowsTheRowAsItNowIs) {
  edit([this](GvFrameWindow& window) {
    driver.spinTo(at(window, QdrumtxdPnl::QDRUMTXD_SPIN_MAINTENANCE), 9);
    driver.check(at(window, QdrumtxdPnl::QDRUMTXD_CHECK_SECURITY), false);
    driver.type(at(window, QdrumtxdPnl::QDRUMTXD_ENTRY_INITIALROWS), "777");
    press(window, QdrumtxdPnl::applyButton);
    // Changed after Apply, so Reset has something to undo: the spin must return to the applied 9,
    // not to the 5 the row started with.
    driver.spinTo(at(window, QdrumtxdPnl::QDRUMTXD_SPIN_MAINTENANCE), 1);
    press(window, QdrumtxdPnl::resetButton);
    // The typed fields show what was applied; the entries show the texts, not rebuilt by this page.
    EXPECT_EQ(UserDriver::as<YvNumericSpinButton>(at(window, QdrumtxdPnl::QDRUMTXD_SPIN_MAINTENANCE)).value(),
              9);
    EXPECT_FALSE(UserDriver::as<YvCheckBox>(at(window, QdrumtxdPnl::QDRUMTXD_CHECK_SECURITY)).isSelected());
    EXPECT_EQ(textOf(window, QdrumtxdPnl::QDRUMTXD_ENTRY_INITIALROWS), "300");
    press(window, QdrumtxdPnl::cancelButton);
  });
  // Cancel drops what is still in the controls but does not take back what Apply has written.
  EXPECT_EQ(row.get_MaintenancePeriod(), 9);
  EXPECT_EQ(row.get_InitialNoOfRows(), 777);
  // The one event comes from Apply; Reset and Cancel report nothing.
  EXPECT_EQ(page.changed.size(), 1u);
}

TEST_F(DataLoadPanelTest, InItsOwnFrameThePanelReportsToTheOwner) {
  // The script is registered under the panel's own id, and before invoke(), because invoke()
  // itself shows the window and returns after it has closed.
  driver.onModal(QdrumtxdPnl::panelId, [this](GvFrameWindow& window) {
    EXPECT_EQ(window.owner(), &pageFrame);
    EXPECT_EQ(textOf(window, QdrumtxdPnl::QDRUMTXD_ENTRY_DELETERATE), "4");
    press(window, QdrumtxdPnl::okButton);
  });
  EXPECT_EQ(QdrumtxdPnl::invoke(&page, &row), 0);
  EXPECT_EQ(page.changed, (std::vector<void*>{&row}));
}
