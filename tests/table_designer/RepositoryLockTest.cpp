// A lock that another process holds on the repository file, met wherever a designer's work reads or
// writes the file: the person hears of it in a box, the window stays with the edit in it, and the
// same step goes through once the lock is gone.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "qdrum/column_designer/QdrumcnwWin.h"
#include "qdrum/column_designer/QdrumcpiPnl.h"
#include "qdrum/framework/QdrumxpgPnl.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/services/QdrupsavPnl.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/QdrumtpcPnl.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"
#include "support/TableDesignerTest.h"
#include "support/TempFile.h"

namespace {
using namespace std::chrono_literals;

constexpr const char* lockReason = "locked by another process";

class RepositoryLockTest : public TableDesignerTest {
 protected:
  void TearDown() override {
    release();
    TableDesignerTest::TearDown();
    YvRepository::resetCurrent();
  }

  // The file holds EMPLOYEE, whose column NAME has statistics and takes its type from the element
  // NAMETEXT. It is opened afresh, so nothing of it is read yet, and waits little for locks.
  void makeFile() {
    {
      SampleRepository stored(file.path());
      ZEMTable employee = stored.table(
          "EMPLOYEE",
          {{"EMPNO"}, {"NAME", ZEMColumnEnum::VARCHAR, 40}, {"NOTE", ZEMColumnEnum::VARCHAR, 40}});
      YvDataElement* element = stored.dataElement("NAMETEXT", ZEMColumnEnum::VARCHAR, 40);
      SampleRepository::column(employee, "NAME").set_SharedDataElement(element);
      stored.statistics(employee, "NAME", 340, "AB", "YZ");
    }
    YvRepository::setCurrent(YvRepository::openFile(file.path(), 50ms));
  }
  QdrumtnwWin& openEmployee() {
    std::unique_ptr<ZEMTable> found{
        ZEMTable::retrieveByName(ZEMTableUOName("", "EMPLOYEE", "", "", "", "", "SYSADM", "PRODSYS"))};
    return openTable(*found);
  }

  // Another process takes the file for itself: nobody else reads or writes it until it lets go.
  void holdLock() {
    ASSERT_EQ(sqlite3_open(file.path().c_str(), &other_), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void release() {
    if (!other_) return;
    sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other_);
    other_ = nullptr;
  }

  // The frame's box for what escaped the step, answered "go on".
  void expectExceptionBox() { driver.expectBox("QDR2294I").withTitleText("RKException").answer(1); }
  // The last box named the lock.
  void expectToldOfLock() {
    ASSERT_FALSE(driver.boxJournal().empty());
    const GvMessageBoxRequest& shown = driver.boxJournal().back().request;
    ASSERT_FALSE(shown.inserts.empty());
    EXPECT_TRUE(shown.inserts.back().includes(lockReason)) << shown.inserts.back();
  }

  GvWindow& componentEntry(QdrumtnwWin& designer) {
    return UserDriver::find(designer, {QdrumxpgPnl::pageId, QdrumxpgPnl::QDRUMXPG_ENTRY_COMPONENT});
  }
  void typeComponent(QdrumtnwWin& designer, const GvString& text) {
    turnToTab(designer, TableDesignerTexts::generalTab);
    driver.type(componentEntry(designer), text);
  }
  GvString storedComponent() {
    auto fresh = YvRepository::openFile(file.path());
    return fresh->objectsNamed(YvRTRDTable::kClassName, "SYSADM.EMPLOYEE")
        .front()
        ->attributeText("component");
  }
  static void expectEditable(QdrumtnwWin& designer) {
    EXPECT_TRUE(designer.isVisible());
    for (unsigned long button : {ZEMGNoteBookButton5Pad::okButton, ZEMGNoteBookButton5Pad::applyButton,
                                 ZEMGNoteBookButton5Pad::cancelButton})
      EXPECT_TRUE(UserDriver::find(designer, button).isEnabled()) << button;
  }
  void openColumn(QdrumtnwWin& designer, long row) {
    driver.turnTo(*designer.notebookWindow(), 1);
    driver.selectRow(UserDriver::findAs<QdrumtpcPnl>(designer, QdrumtpcPnl::pageId).columnsContainer(), row);
    driver.press(UserDriver::find(designer, {QdrumtpcPnl::pageId, QdrumtpcPnl::QDRUMTPC_PUSH_MODIFY}));
  }

  TempFile file;
  sqlite3* other_ = nullptr;
};
}  // namespace

// The lock met by OK's checks (the names the general page looks up) and by the store itself.
TEST_F(RepositoryLockTest, OkThatMeetsTheLockKeepsTheEditAndStoresOnceItIsGone) {
  enum class When { beforeOk, inTheStore };
  for (When when : {When::beforeOk, When::inTheStore}) {
    SCOPED_TRACE(when == When::beforeOk ? "the checks at OK" : "the store");
    std::filesystem::remove(file.path());
    makeFile();
    QdrumtnwWin& designer = openEmployee();
    typeComponent(designer, "PAYROLL");
    if (when == When::beforeOk) {
      holdLock();
      expectExceptionBox();
    } else {
      driver.onModal(QdrupsavPnl::windowId, [this](GvFrameWindow& options) {
        holdLock();
        driver.press(UserDriver::find(options, ZEMGNoteBookButton5Pad::okButton));
      });
      driver.expectBox("QDR0002E").withTitle(TableDesignerTexts::repositoryTitle).answer(1);
    }
    pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
    driver.runUntilIdle();
    expectToldOfLock();
    ASSERT_TRUE(designer.isValid());
    expectEditable(designer);
    EXPECT_EQ(componentEntry(designer).text(), "PAYROLL");

    release();
    EXPECT_EQ(storedComponent(), "") << "nothing was stored under the lock";
    GvWindowHandle handle = designer.handle();
    saveWith(designer);
    EXPECT_EQ(storedComponent(), "PAYROLL");
    EXPECT_FALSE(GvWindow::windowWithHandle(handle)) << "OK closed the window";
    UserDriver::destroyAllWindows();
  }
}

// A search in the column designer, itself a modal window: the box comes, the column designer and its
// search stay open, and the search finds the element once the lock is gone.
TEST_F(RepositoryLockTest, SearchThatMeetsTheLockLeavesTheModalDesignerAtWork) {
  makeFile();
  QdrumtnwWin& designer = openEmployee();
  bool searched = false;
  driver.onModal(QdrumcnwWin::frameResource, [&](GvFrameWindow& column) {
    driver.press(UserDriver::find(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_PUSH_SEARCH}));
    YvSearchRepositoryDialog* dialog = YvSearchRepositoryDialog::current();
    ASSERT_NE(dialog, nullptr);
    driver.type(UserDriver::find(*dialog, YvSearchRepositoryDialog::patternEntryId), "NAME%");
    GvWindow& search = UserDriver::find(*dialog, YvSearchRepositoryDialog::searchButtonId);
    holdLock();
    expectExceptionBox();
    driver.press(search);
    expectToldOfLock();
    EXPECT_TRUE(column.isModal());
    ASSERT_EQ(YvSearchRepositoryDialog::current(), dialog);

    release();
    driver.press(search);
    GvWindow& found = UserDriver::find(*dialog, YvSearchRepositoryDialog::foundListId);
    driver.select(found, "NAMETEXT");
    driver.press(UserDriver::find(*dialog, ZEMGNoteBookButton5Pad::okButton));
    EXPECT_EQ(UserDriver::find(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_SHARED}).text(),
              "NAMETEXT");
    searched = true;
    driver.press(UserDriver::find(column, ZEMGNoteBookButton5Pad::cancelButton));
  });
  openColumn(designer, 3);
  EXPECT_TRUE(searched);
  expectEditable(designer);
}

// The column's statistics are read when the column designer first needs them.
TEST_F(RepositoryLockTest, FirstReadThatMeetsTheLockOpensNothingAndOpensOnceItIsGone) {
  makeFile();
  QdrumtnwWin& designer = openEmployee();
  holdLock();
  expectExceptionBox();
  openColumn(designer, 2);
  expectToldOfLock();
  expectEditable(designer);

  release();
  GvString shared;
  driver.onModal(QdrumcnwWin::frameResource, [&](GvFrameWindow& column) {
    shared = UserDriver::find(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_SHARED}).text();
    driver.press(UserDriver::find(column, ZEMGNoteBookButton5Pad::cancelButton));
  });
  openColumn(designer, 2);
  EXPECT_EQ(shared, "NAMETEXT");
}
