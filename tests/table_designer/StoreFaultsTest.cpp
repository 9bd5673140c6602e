// What a designer's store carries and how a failed store ends, played at the window on a repository
// file: deletions of one designer never reach the file through another's store, and a store that
// fails, for whatever reason, says why and keeps the edit.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

#include "qdrum/column_designer/QdrumcnwWin.h"
#include "qdrum/column_designer/QdrumcpiPnl.h"
#include "qdrum/framework/QdrumxpgPnl.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/services/HVStoreProgressIndicator.h"
#include "qdrum/services/ZemgTypedAdviser.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/QdrumtnwWin.h"
#include "qdrum/table_designer/QdrumtpcPnl.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/DesignerWin.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"
#include "support/RepositoryChecks.h"
#include "support/TableDesignerTest.h"
#include "support/TempFile.h"

namespace {
using namespace std::chrono_literals;

class StoreFaultsTest : public TableDesignerTest {
 protected:
  void TearDown() override {
    TableDesignerTest::TearDown();
    YvRepository::resetCurrent();
  }
  // The repository file with EMPLOYEE and DEPT, current, waiting little for locks.
  void makeFile() {
    YvRepository::resetCurrent();
    std::filesystem::remove(file.path());
    {
      SampleRepository stored(file.path());
      stored.table("EMPLOYEE", {{"EMPNO"}, {"NAME", ZEMColumnEnum::VARCHAR, 40}, {"PHONE"}});
      stored.table("DEPT", {{"DEPTNO"}, {"MGRNO"}});
    }
    YvRepository::setCurrent(YvRepository::openFile(file.path(), 100ms));
  }
  static ZEMTable table(const GvString& name) {
    std::unique_ptr<ZEMTable> found{
        ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", "SYSADM", "PRODSYS"))};
    return found ? *found : ZEMTable();
  }
  // What a fresh repository object reads from the file: the table's column names, or "gone".
  std::vector<GvString> storedColumns(const GvString& name) {
    auto fresh = YvRepository::openFile(file.path());
    auto tables = fresh->objectsNamed(YvRTRDTable::kClassName, "SYSADM." + name);
    if (tables.empty()) return {"gone"};
    std::vector<GvString> names;
    ZEMPDOList<ZEMColumn> columns = ZEMTable(static_cast<YvRTRDTable*>(tables.front()), 1).get_Columns();
    for (ZEMColumn* column = columns.first(); column; column = columns.next())
      names.push_back(column->get_SQLIdentifier());
    return names;
  }
  GvString storedComponent(const GvString& name) {
    auto fresh = YvRepository::openFile(file.path());
    return fresh->objectsNamed(YvRTRDTable::kClassName, "SYSADM." + name).front()->attributeText("component");
  }
  void typeComponent(QdrumtnwWin& designer, const GvString& text) {
    driver.turnTo(*designer.notebookWindow(), GvResourceLibrary::text(TableDesignerTexts::generalTab));
    driver.type(UserDriver::find(designer, {QdrumxpgPnl::pageId, QdrumxpgPnl::QDRUMXPG_ENTRY_COMPONENT}),
                text);
  }
  void deleteColumn(QdrumtnwWin& designer, long row) {
    driver.turnTo(*designer.notebookWindow(), 1);
    auto& page = UserDriver::findAs<QdrumtpcPnl>(designer, QdrumtpcPnl::pageId);
    driver.selectRow(page.columnsContainer(), row);
    driver.expectBox("QDR2015I").answer(5);
    driver.press(UserDriver::find(designer, {QdrumtpcPnl::pageId, QdrumtpcPnl::QDRUMTPC_PUSH_DELETE}));
  }
  // Create on the columns page: an INTEGER column of that name, handed back with OK.
  void createColumn(QdrumtnwWin& designer, const GvString& name) {
    driver.turnTo(*designer.notebookWindow(), 1);
    driver.onModal(QdrumcnwWin::frameResource, [this, name](GvFrameWindow& column) {
      driver.type(UserDriver::find(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_NAME}), name);
      driver.select(UserDriver::find(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_COMBO_DATATYPE}),
                    "INTEGER");
      driver.press(UserDriver::find(column, ZEMGNoteBookButton5Pad::okButton));
    });
    driver.press(UserDriver::find(designer, {QdrumtpcPnl::pageId, QdrumtpcPnl::QDRUMTPC_PUSH_CREATE}));
  }
  static long rowsShown(QdrumtnwWin& designer) {
    return UserDriver::findAs<QdrumtpcPnl>(designer, QdrumtpcPnl::pageId).columnsContainer().rowCount();
  }
  void pressPadAndStore(QdrumtnwWin& designer, unsigned long button) {
    expectSaveOptions();
    pressPad(designer, button);
  }
  static void expectEditable(QdrumtnwWin& designer) {
    EXPECT_TRUE(designer.isVisible());
    for (unsigned long button : {9801ul, 9802ul, 9803ul, 9804ul})
      EXPECT_TRUE(UserDriver::find(designer, button).isEnabled()) << button;
  }

  TempFile file;
};
}  // namespace

TEST_F(StoreFaultsTest, DeleteThenCancelInOneDesignerLeavesTheTableWhenAnotherStores) {
  makeFile();
  QdrumtnwWin& employee = openTable(table("EMPLOYEE"));
  QdrumtnwWin& dept = openTable(table("DEPT"));
  employee.setFocus();  // the person clicks into the first window
  driver.chooseMenu(employee, qdr::DesignerWin::deleteItem);
  pressPad(employee, ZEMGNoteBookButton5Pad::cancelButton);

  dept.setFocus();
  typeComponent(dept, "FINANCE");
  pressPadAndStore(dept, ZEMGNoteBookButton5Pad::applyButton);
  EXPECT_EQ(storedComponent("DEPT"), "FINANCE");
  EXPECT_EQ(storedColumns("EMPLOYEE"), (std::vector<GvString>{"EMPNO", "NAME", "PHONE"}));
}

// Delete, then OK under another name: the new table's store takes the deleted one out of the file.
TEST_F(StoreFaultsTest, TheTableMadeAfterDeleteCarriesTheDeletionToTheFile) {
  makeFile();
  QdrumtnwWin& designer = openTable(table("EMPLOYEE"));
  driver.chooseMenu(designer, qdr::DesignerWin::deleteItem);
  driver.turnTo(*designer.notebookWindow(), GvResourceLibrary::text(TableDesignerTexts::generalTab));
  driver.type(UserDriver::find(designer, {QdrumxpgPnl::pageId, QdrumxpgPnl::QDRUMXPG_ENTRY_NAME}), "STAFF");
  driver.turnTo(*designer.notebookWindow(), 1);
  driver.onModal(QdrumcnwWin::frameResource, [this](GvFrameWindow& column) {
    driver.type(UserDriver::find(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_NAME}), "STAFFNO");
    driver.select(UserDriver::find(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_COMBO_DATATYPE}),
                  "INTEGER");
    driver.press(UserDriver::find(column, ZEMGNoteBookButton5Pad::okButton));
  });
  driver.press(UserDriver::find(designer, {QdrumtpcPnl::pageId, QdrumtpcPnl::QDRUMTPC_PUSH_CREATE}));
  pressPadAndStore(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_EQ(storedColumns("STAFF"), std::vector<GvString>{"STAFFNO"});
  EXPECT_EQ(storedColumns("EMPLOYEE"), std::vector<GvString>{"gone"});
}

// The adviser commands apply the pages' edits before the adviser starts; they are that designer's
// and wait for its store.
TEST_F(StoreFaultsTest, RemovalsTheAdviserAppliedReachTheFileOnlyWithTheirDesignersStore) {
  makeFile();
  QdrumtnwWin& employee = openTable(table("EMPLOYEE"));
  deleteColumn(employee, 3);
  driver.chooseMenu(employee, QdrumtnwWin::proposeItem);
  ASSERT_EQ(ZemgAdviserJournal::starts().size(), 1u);

  QdrumtnwWin& dept = openTable(table("DEPT"));
  typeComponent(dept, "FINANCE");
  pressPadAndStore(dept, ZEMGNoteBookButton5Pad::applyButton);
  EXPECT_EQ(storedColumns("EMPLOYEE"), (std::vector<GvString>{"EMPNO", "NAME", "PHONE"}));

  employee.setFocus();
  pressPadAndStore(employee, ZEMGNoteBookButton5Pad::applyButton);
  EXPECT_EQ(storedColumns("EMPLOYEE"), (std::vector<GvString>{"EMPNO", "NAME"}));
}

// A failure half-way through the pages' save, whatever raised it: the column deleted before it comes
// back, the pages show the table as the model holds it, nothing is stored, and the next store works.
// A failure before anything was applied is told as well.
TEST_F(StoreFaultsTest, AFailureInThePagesSaveGivesTheTableBackAsItWas) {
  makeFile();
  const YvRepository::Failure kinds[] = {YvRepository::Failure::repository, YvRepository::Failure::platform,
                                         YvRepository::Failure::other};
  QdrumtnwWin& designer = openTable(table("EMPLOYEE"));
  std::size_t stores = HVStoreProgressIndicator::journal().size();
  for (YvRepository::Failure kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    deleteColumn(designer, 3);
    createColumn(designer, "BADGE");
    // The save removes PHONE, then fails to make BADGE.
    YvRepository::current().failNext(YvRepository::Operation::create, "no room", kind);
    expectSaveOptions();
    if (kind == YvRepository::Failure::other) {
      EXPECT_THROW(pressPad(designer, ZEMGNoteBookButton5Pad::okButton), std::runtime_error);
    } else {
      driver.expectBox("QDR0031E")
          .withInserts({"SYSADM.EMPLOYEE", "no room"})
          .withTitle(TableDesignerTexts::repositoryTitle);
      pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
    }
    expectEditable(designer);
    EXPECT_EQ(columnNames(table("EMPLOYEE")), (std::vector<GvString>{"EMPNO", "NAME", "PHONE"}));
    EXPECT_TRUE(YvRepository::current().pendingDeletions().empty());
    EXPECT_EQ(rowsShown(designer), 3);
    EXPECT_EQ(HVStoreProgressIndicator::journal().size(), stores);
  }
  // A failure before the pages changed anything gives nothing back: the edit waits for the next save.
  createColumn(designer, "BADGE");
  YvRepository::current().failNext(YvRepository::Operation::create, "no room");
  expectSaveOptions();
  driver.expectBox("QDR0033E").withInserts({"SYSADM.EMPLOYEE", "no room"});
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_EQ(rowsShown(designer), 4);
  deleteColumn(designer, 3);
  pressPadAndStore(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_EQ(storedColumns("EMPLOYEE"), (std::vector<GvString>{"EMPNO", "NAME", "BADGE"}));
}

TEST_F(StoreFaultsTest, AnyFailureOfAStoreIsToldAndTheNextStoreWorks) {
  makeFile();
  const YvRepository::Failure kinds[] = {YvRepository::Failure::repository, YvRepository::Failure::platform,
                                         YvRepository::Failure::other};
  QdrumtnwWin& designer = openTable(table("EMPLOYEE"));
  typeComponent(designer, "PAYROLL");
  deleteColumn(designer, 3);
  for (YvRepository::Failure kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    YvRepository::current().failNext(YvRepository::Operation::store, "no room left", kind);
    driver.expectBox("QDR0002E")
        .withInserts({"SYSADM.EMPLOYEE", "no room left"})
        .withTitle(TableDesignerTexts::repositoryTitle);
    pressPadAndStore(designer, ZEMGNoteBookButton5Pad::okButton);
    expectEditable(designer);
    EXPECT_TRUE(HVStoreProgressIndicator::journal().back().failed);
    EXPECT_EQ(storedColumns("EMPLOYEE"), (std::vector<GvString>{"EMPNO", "NAME", "PHONE"}));
  }
  pressPadAndStore(designer, ZEMGNoteBookButton5Pad::applyButton);
  EXPECT_EQ(storedComponent("EMPLOYEE"), "PAYROLL");
  EXPECT_EQ(storedColumns("EMPLOYEE"), (std::vector<GvString>{"EMPNO", "NAME"}));
}

// Cancel after a failed store reads the table back as the repository holds it; when that read fails
// too the person hears why and the window still closes. A report that fails itself (a box nobody
// answers) leaves nothing behind either.
TEST_F(StoreFaultsTest, ReadBackThatFailsAfterAFailedStoreIsToldAndTheWindowCloses) {
  makeFile();
  for (bool answered : {true, false}) {
    SCOPED_TRACE(answered);
    QdrumtnwWin& designer = openTable(table("EMPLOYEE"));
    GvWindowHandle handle = designer.handle();
    typeComponent(designer, "PAYROLL");
    YvRepository::current().failNext(YvRepository::Operation::store, "no room left");
    driver.expectBox("QDR0002E").withTitle(TableDesignerTexts::repositoryTitle);
    pressPadAndStore(designer, ZEMGNoteBookButton5Pad::okButton);
    YvRepository::current().failNext(YvRepository::Operation::retrieve, "offline");
    if (answered) {
      driver.expectBox("QDR0001E").withInserts({"offline"}).withTitle(TableDesignerTexts::repositoryTitle);
      pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);
      EXPECT_EQ(GvWindow::windowWithHandle(handle), nullptr);
    } else {
      EXPECT_THROW(pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton), DriverFailure);
      EXPECT_NE(driver.takeLastFailure().find("QDR0001E"), std::string::npos);
    }
    UserDriver::destroyAllWindows();
  }
  EXPECT_EQ(storedComponent("EMPLOYEE"), "");
}

// The reasons a user's machine gives: each is in the box, the window keeps the edit, and the store
// goes through once the cause is gone.
TEST_F(StoreFaultsTest, StoreRefusedByTheFileSaysWhyAndKeepsTheEdit) {
  enum class Fault { lock, readOnly, secondWriter };
  struct Case {
    Fault fault;
    const char* reason;
  } cases[] = {{Fault::lock, "locked by another process"},
               {Fault::readOnly, "the repository file is read-only"},
               {Fault::secondWriter, "changed by another process"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    makeFile();
    struct stat mode {};
    ::stat(file.path().c_str(), &mode);
    if (c.fault == Fault::readOnly) {
      ::chmod(file.path().c_str(), mode.st_mode & ~0222);
      YvRepository::setCurrent(YvRepository::openFile(file.path(), 100ms));
    }
    QdrumtnwWin& designer = openTable(table("EMPLOYEE"));
    typeComponent(designer, "PAYROLL");
    sqlite3* other = nullptr;
    if (c.fault == Fault::lock) {
      sqlite3_open(file.path().c_str(), &other);
      sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    } else if (c.fault == Fault::secondWriter) {
      auto another = YvRepository::openFile(file.path());
      YvHalvernObject* employee = another->objectsNamed(YvRTRDTable::kClassName, "SYSADM.EMPLOYEE").front();
      employee->setAttribute("component", "FROM ANOTHER");
      another->store(employee);
    }

    driver.expectBox("QDR0002E").withTitle(TableDesignerTexts::repositoryTitle).withOwner(designer.handle());
    pressPadAndStore(designer, ZEMGNoteBookButton5Pad::okButton);
    ASSERT_FALSE(driver.boxJournal().empty());
    GvString shown = driver.boxJournal().back().request.inserts.at(1);
    EXPECT_TRUE(shown.includes(c.reason)) << shown;
    expectEditable(designer);
    EXPECT_EQ(UserDriver::find(designer, {QdrumxpgPnl::pageId, QdrumxpgPnl::QDRUMXPG_ENTRY_COMPONENT}).text(),
              "PAYROLL");

    switch (c.fault) {
      case Fault::lock:
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        pressPadAndStore(designer, ZEMGNoteBookButton5Pad::okButton);
        EXPECT_EQ(storedComponent("EMPLOYEE"), "PAYROLL") << "stored once the lock is gone";
        break;
      case Fault::readOnly:
        EXPECT_EQ(storedComponent("EMPLOYEE"), "");
        ::chmod(file.path().c_str(), mode.st_mode);
        pressPadAndStore(designer, ZEMGNoteBookButton5Pad::okButton);
        EXPECT_EQ(storedComponent("EMPLOYEE"), "PAYROLL") << "stored once the file may be written";
        break;
      case Fault::secondWriter:
        EXPECT_EQ(storedComponent("EMPLOYEE"), "FROM ANOTHER") << "the first writer's change stays";
        break;
    }
    UserDriver::destroyAllWindows();
  }
}
