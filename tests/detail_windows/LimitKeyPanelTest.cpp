// The limit-key panel: one value row per entry of the open-partition record, edited into the record.

#include <gtest/gtest.h>

#include "DetailWindowsFixture.h"
#include "qdrum/detail_windows/QdrumtxePnl.h"
#include "qdrum/detail_windows/QdrumtxeWin.h"
#include "qdrum/kit/YvNotebook.h"

namespace {
// The record's entries are numbered from 1 in the order they are added, and the panel gives entry
// k the ids columnLabelBase + k and valueEntryBase + k. REGION is therefore position 1 and ORDERNO
// position 2 in the tests below.
class LimitKeyPanelTest : public DetailWindowsFixture {
 protected:
  LimitKeyPanelTest() : record(nullptr) {
    record.setPartitionNumber(7);
    record.addAsLast("REGION", "'M'");
    record.addAsLast("ORDERNO", "5000");
  }
  // Returns after the script has closed the window, so later checks read the record as the panel
  // left it.
  void edit(std::function<void(GvFrameWindow&)> script) {
    showModally(*QdrumtxeWin::invoke(&page, &record), script);
  }

  ZEMGOpenPartitionData record;
};
}  // namespace

TEST_F(LimitKeyPanelTest, ValueRowsFollowTheRecordsEntries) {
  ZEMGOpenPartitionData nine(nullptr);
  for (int k = 1; k <= 9; ++k) nine.addAsLast("C" + GvString::number(k), GvString::number(k));
  QdrumtxePnl panel(&pageFrame, &pageFrame, &page, &nine);
  for (unsigned long k = 1; k <= 9; ++k) {
    // Entries take every second row from 8 on: entry 1 is in row 8, entry 9 in row 24.
    EXPECT_EQ(panel.cellOf(&UserDriver::find(panel, QdrumtxePnl::columnLabelBase + k))->row, 2 * k + 6);
    EXPECT_EQ(UserDriver::find(panel, QdrumtxePnl::valueEntryBase + k).text(),
              GvString::number(static_cast<long long>(k)));
  }
  // The buttons stand three rows below the last value row, 24 + 3 = 27. With no entries the same
  // sum, 2 * 0 + 6 + 3, puts them in row 9.
  EXPECT_EQ(panel.cellOf(&UserDriver::find(panel, QdrumtxePnl::QDRUMTXE_SET_BUTTONS))->row, 27u);

  ZEMGOpenPartitionData none(nullptr);
  QdrumtxePnl empty(&pageFrame, &pageFrame, &page, &none);
  EXPECT_EQ(empty.cellOf(&UserDriver::find(empty, QdrumtxePnl::QDRUMTXE_SET_BUTTONS))->row, 9u);
  EXPECT_EQ(empty.windowWithId(QdrumtxePnl::columnLabelBase + 1), nullptr);
}

TEST_F(LimitKeyPanelTest, OkAndApplyWriteTheValuesResetShowsTheRecord) {
  edit([this](GvFrameWindow& window) {
    EXPECT_EQ(textOf(window, QdrumtxePnl::QDRUMTXE_ENTRY_NUMBER), "7");
    EXPECT_EQ(textOf(window, QdrumtxePnl::columnLabelBase + 2), "ORDERNO");
    driver.type(UserDriver::find(window, QdrumtxePnl::valueEntryBase + 1), "'P'");
    press(window, QdrumtxePnl::resetButton);
    // The typed 'P' was not applied, so Reset brings back the record's value.
    EXPECT_EQ(textOf(window, QdrumtxePnl::valueEntryBase + 1), "'M'");
    // The blanks belong to the test: the value must reach the record untrimmed.
    driver.type(UserDriver::find(window, QdrumtxePnl::valueEntryBase + 2), " 6000 ");
    // The partition number is shown, never read back.
    driver.type(UserDriver::find(window, QdrumtxePnl::QDRUMTXE_ENTRY_NUMBER), "99");
    press(window, QdrumtxePnl::applyButton);
    driver.type(UserDriver::find(window, QdrumtxePnl::valueEntryBase + 2), "1");
    press(window, QdrumtxePnl::resetButton);
    // Reset reads the record as it is now, so the applied value returns, not the 5000 the window
    // opened with.
    EXPECT_EQ(textOf(window, QdrumtxePnl::valueEntryBase + 2), " 6000 ");
    press(window, QdrumtxePnl::cancelButton);
  });
  EXPECT_EQ(record.elementAtPosition(2).limitValue, " 6000 ");
  EXPECT_EQ(record.partitionNumber(), 7);
  // Apply reported once; the two resets and Cancel added no event.
  EXPECT_EQ(page.changed, (std::vector<void*>{&record}));
}

TEST_F(LimitKeyPanelTest, InItsOwnFrameItReportsToTheOwner) {
  driver.onModal(QdrumtxePnl::panelId, [this](GvFrameWindow& window) {
    // Two quotes with nothing between them are a value in their own right and are stored as typed.
    driver.type(UserDriver::find(window, QdrumtxePnl::valueEntryBase + 1), "''");
    press(window, QdrumtxePnl::okButton);
  });
  QdrumtxePnl::invoke(&page, &record);
  EXPECT_EQ(record.elementAtPosition(1).limitValue, "''");
  EXPECT_EQ(page.changed, (std::vector<void*>{&record}));
}

// Here the panel has no frame of its own, so OK must report the change and then close the frame
// around the notebook.
TEST_F(LimitKeyPanelTest, AsANotebookPageOkClosesTheNotebooksFrame) {
  auto* frame = new YvFrameWindow(4800, GvWindow::desktopWindow(), nullptr);
  // The frame and the notebook are created with new and released when their windows close, so the
  // test must not delete them.
  frame->setAutoDeleteObject();
  auto* notebook = new YvNotebook(4801, frame, frame);
  notebook->setAutoDeleteObject();
  frame->setClient(notebook);
  RecordingPage listener(frame);
  // The constructor attached the listener to its own canvas; this attaches it to the notebook too,
  // where the page's event is heard.
  ZEMGEventHandler& hears = listener;
  hears.handleEventsFor(notebook);
  GvPageHandle handle = notebook->addLastPage(GvNotebook::PageSettings("Limit key", 0));
  QdrumtxePnl* panel = QdrumtxePnl::asPage(notebook, handle, &record);
  frame->show();
  notebook->turnToPage(handle);
  // Read before OK is pressed, as the frame object is gone afterwards.
  GvWindowHandle frameHandle = frame->handle();
  driver.press(UserDriver::find(*panel, QdrumtxePnl::okButton));
  EXPECT_EQ(listener.changed, (std::vector<void*>{&record}));
  EXPECT_EQ(GvWindow::windowWithHandle(frameHandle), nullptr);
}
