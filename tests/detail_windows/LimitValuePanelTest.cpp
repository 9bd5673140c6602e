// The limit-value panel: one partitioning column's limit value, shared through the page data object.

#include <gtest/gtest.h>

#include <future>

#include "DetailWindowsFixture.h"
#include "qdrum/detail_windows/QdrumtxrPnl.h"
#include "qdrum/kit/YvNotebook.h"
#include "qdrum/model/ZEMKeyRange.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/pagekit/KDobManager.h"
#include "qdrum/table_designer/shared/Qdrumtda.h"
#include "support/SampleRepository.h"

namespace {
// The key range supplies a column, REGION, and a limit, 'M', that the tests can tell apart from
// the empty shared data object.
class LimitValuePanelTest : public DetailWindowsFixture {
 protected:
  LimitValuePanelTest() {
    ZEMTable table = sample.table("ORDERS", {{"REGION", ZEMColumnEnum::CHAR, 2}});
    ZEMColumn region = SampleRepository::column(table, "REGION");
    partition = ZEMTablePartition(&table);
    range = ZEMKeyRange(&region, &partition);
    range.set_ToValue("'M'");
  }
  // Tries the lock from another thread, so that a lock still held by the test's own thread shows
  // up even if it can be taken twice by one thread. The async policy matters: a deferred task
  // would run on the caller's thread inside get().
  static bool lockIsFree() {
    return std::async(std::launch::async,
                      [] {
                        GvLockable& lock = KDobManager::globalManager().dataLock(Qdrumtda::factory);
                        bool free = lock.lock(0);
                        // A successful try has taken the lock, so it must be given back or the
                        // probe itself would block later users.
                        if (free) lock.unlock();
                        return free;
                      })
        .get();
  }

  SampleRepository sample;
  ZEMTablePartition partition;
  ZEMKeyRange range;
};
}  // namespace

TEST_F(LimitValuePanelTest, ItsOwnDataComesFromTheKeyRange) {
  QdrumtxrPnl fromRange(&pageFrame, &pageFrame, 0, &page, &range);
  EXPECT_EQ(fromRange.ownData().column, "REGION");
  EXPECT_EQ(fromRange.ownData().limit, "'M'");
  EXPECT_EQ(fromRange.ownData().range, &range);
  // Without a key range the panel is still built, with an empty column and limit.
  QdrumtxrPnl without(&pageFrame, &pageFrame, 0, &page, nullptr);
  EXPECT_TRUE(without.ownData().column.isEmpty() && without.ownData().limit.isEmpty());
  // Laid out in dialog units of the system font: 7 pixels wide and 16 high a character.
  EXPECT_EQ(fromRange.mapDialogRect(GvRectangle(0, 0, 170, 20)), GvRectangle(0, 0, 297, 40));
  // A horizontal unit is a quarter of the character width and a vertical one an eighth of its
  // height: 170 * 7 / 4 = 297.5, cut to 297, and 20 * 16 / 8 = 40.
  EXPECT_EQ(fromRange.size(), (GvSize{297, 40}));
}

// Both fields stay empty although the range holds REGION and 'M', because this way of opening
// shows the shared object, which has not been filled here.
TEST_F(LimitValuePanelTest, InItsOwnFrameItShowsTheSharedValueWhateverTheKeyRange) {
  driver.onModal(QdrumtxrPnl::panelId, [this](GvFrameWindow& window) {
    EXPECT_EQ(textOf(window, QdrumtxrPnl::QDRUMTXR_TEXT_COLUMN), "");
    EXPECT_EQ(textOf(window, QdrumtxrPnl::QDRUMTXR_ENTRY_LIMIT), "");
    // The panel must not hold the shared data's lock while its window is open.
    EXPECT_TRUE(lockIsFree());
    window.close();
  });
  QdrumtxrPnl::invoke(&page, &range);
}

TEST_F(LimitValuePanelTest, AcceptStoresTheValueForTheNextPanel) {
  auto* frame = new YvFrameWindow(4800, GvWindow::desktopWindow(), nullptr);
  frame->setAutoDeleteObject();
  auto* notebook = new YvNotebook(4801, frame, frame);
  notebook->setAutoDeleteObject();
  frame->setClient(notebook);
  GvPageHandle handle = notebook->addLastPage(GvNotebook::PageSettings("Limit value", 0));
  QdrumtxrPnl* panel = QdrumtxrPnl::asPage(notebook, handle, &range);
  frame->show();
  notebook->turnToPage(handle);
  // No event yet: the controls are empty until the notebook fills them.
  EXPECT_EQ(UserDriver::find(*panel, QdrumtxrPnl::QDRUMTXR_ENTRY_LIMIT).text(), "");
  // This event copies the panel's own data, taken from the key range, into the controls.
  panel->sendEvent(KStandardEventId::setControls, 0, 0);
  GvWindow& limit = UserDriver::find(*panel, QdrumtxrPnl::QDRUMTXR_ENTRY_LIMIT);
  EXPECT_EQ(limit.text(), "'M'");
  // The text has 28 characters, so it is not taken whole. The first 20 remain: the opening quote
  // and the 19 letters A to S, without a closing quote.
  EXPECT_FALSE(UserDriver::as<GvEditControl>(limit).userReplace("'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"));
  EXPECT_EQ(limit.text(), "'ABCDEFGHIJKLMNOPQRS");  // twenty characters at most
  // Moves the edited value into the shared object; the lock must be free again once accept() has
  // returned.
  EXPECT_EQ(panel->accept(), 1);
  EXPECT_TRUE(lockIsFree());

  driver.onModal(QdrumtxrPnl::panelId, [this](GvFrameWindow& window) {
    EXPECT_EQ(textOf(window, QdrumtxrPnl::QDRUMTXR_TEXT_COLUMN), "REGION");
    EXPECT_EQ(textOf(window, QdrumtxrPnl::QDRUMTXR_ENTRY_LIMIT), "'ABCDEFGHIJKLMNOPQRS");
    window.close();
  });
  // Passes no key range, so the column and limit on show can come from nowhere but the shared
  // object.
  QdrumtxrPnl::invoke(&page, nullptr);
  const auto& shared =
      static_cast<const Qdrumtda&>(KDobManager::globalManager().dataObject(Qdrumtda::factory));
  // The shared object keeps the address of the key range as well as the texts.
  EXPECT_EQ(shared.range, &range);
}
