// The indexes page: the table's indexes and their columns under the columns' new names, Open, Create
// through the index designer, and deletions queued until the table is saved.

#include <gtest/gtest.h>

#include "qdrum/kit/YvListBox.h"
#include "qdrum/presentation/FLRModelNotifier.h"
#include "qdrum/presentation/FLRUserMsgHandler.h"
#include "qdrum/presentation/YvObjectId.h"
#include "qdrum/repository/YvRTRDIndex.h"
#include "qdrum/services/HVOpenProgressIndicator.h"
#include "qdrum/services/QdruminwWin.h"
#include "qdrum/storage_pages/QdrumtpiPnl.h"
#include "qdrum/storage_pages/resources/TablePropertiesTexts.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/QdrumiPresentor.h"
#include "storage_pages/TablePropertiesFixture.h"
#include "support/TempFile.h"

namespace {
using P = QdrumtpiPnl;

class IndexesPageTest : public TablePropertiesTest {
 protected:
  // EMPLOYEE (ID, NAME, DEPT) with EMPIX1 on ID and NAME and EMPIX2 on DEPT.
  ZEMTable employeeWithIndexes(SampleRepository& repository) {
    ZEMTable employee = repository.table("EMPLOYEE", {{"ID"}, {"NAME"}, {"DEPT"}});
    repository.index(employee, "EMPIX1", {"ID", "NAME"});
    repository.index(employee, "EMPIX2", {"DEPT"});
    return employee;
  }
  GvWindow& pageOf(QdrumtnwWin& designer) {
    return turnTo(designer, TableDesignerTexts::indexesTab, P::pageId);
  }
  static YvListBox& list(GvWindow& page, unsigned long id) { return control<YvListBox>(page, id); }
  static std::vector<GvString> items(GvWindow& page, unsigned long id) {
    YvListBox& box = list(page, id);
    std::vector<GvString> texts;
    for (long i = 0; i < box.count(); ++i) texts.push_back(box.itemText(i));
    return texts;
  }
  static bool enabled(GvWindow& page, unsigned long id) { return UserDriver::find(page, id).isEnabled(); }
  void renameColumn(QdrumtnwWin& designer, GvString oldName, GvString newName) {
    // The event carries the addresses of the two names, not the names themselves. They stay valid
    // since the by-value parameters live until sendEvent() has returned.
    designer.notebookWindow()->sendEvent(ZEMGEventId::zemgColumnNameChanged, gvParam(&oldName),
                                         gvParam(&newName));
  }
  void deleteSelected(GvWindow& page, int answer) {
    // The question must be announced before the button is pressed, because the box is answered
    // while the press is still running. 1 confirms the deletion; 2 and 0 leave the index alone.
    driver.expectBox("QDR2015I")
        .withType(1)
        .withTitle(TablePropertiesTexts::indexesTitle)
        .withButtons(1, 2, 0, 2)
        .answer(answer);
    driver.press(UserDriver::find(page, P::QDRUMTPI_PUSH_DELETE));
  }
  // Reads the model, not the page, so a test can tell a queued deletion from one that was carried
  // out.
  static std::vector<GvString> indexesOf(const ZEMTable& table) {
    std::vector<GvString> names;
    ZEMPDOList<ZEMIndex> indexes = table.get_ListOfIndexes();
    for (ZEMIndex* index = indexes.first(); index; index = indexes.next()) names.push_back(index->get_Name());
    return names;
  }
};

using Names = std::vector<GvString>;

TEST_F(IndexesPageTest, ListsTheIndexesAndTheColumnsOfTheSelectedOne) {
  QdrumtnwWin& designer = openTable(employeeWithIndexes(sample));
  GvWindow& page = pageOf(designer);
  EXPECT_EQ(items(page, P::QDRUMTPI_LIST_INDEXES), (Names{"SYSADM.EMPIX1", "SYSADM.EMPIX2"}));
  // Nothing is selected when the page opens, and Open and Delete need a selection.
  EXPECT_FALSE(enabled(page, P::QDRUMTPI_PUSH_OPEN));
  EXPECT_FALSE(enabled(page, P::QDRUMTPI_PUSH_DELETE));
  driver.select(list(page, P::QDRUMTPI_LIST_INDEXES), 0);
  EXPECT_EQ(items(page, P::QDRUMTPI_LIST_COLUMNS), (Names{"ID", "NAME"}));
  EXPECT_TRUE(enabled(page, P::QDRUMTPI_PUSH_OPEN));
  EXPECT_TRUE(enabled(page, P::QDRUMTPI_PUSH_DELETE));
  driver.select(list(page, P::QDRUMTPI_LIST_INDEXES), 1);
  EXPECT_EQ(items(page, P::QDRUMTPI_LIST_COLUMNS), (Names{"DEPT"}));
  // A double click opens the index in its designer.
  driver.doubleClick(list(page, P::QDRUMTPI_LIST_INDEXES), 0);
  ASSERT_EQ(HVOpenProgressIndicator::opened().size(), 1u);
  EXPECT_EQ(HVOpenProgressIndicator::opened()[0]->getFullName(), "SYSADM.EMPIX1");
}

TEST_F(IndexesPageTest, ATableWithoutIndexesStillOffersCreate) {
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  GvWindow& page = pageOf(designer);
  EXPECT_TRUE(items(page, P::QDRUMTPI_LIST_INDEXES).empty());
  EXPECT_FALSE(enabled(page, P::QDRUMTPI_PUSH_OPEN));
  // Create works on the table, so unlike Open it needs no index in the list.
  EXPECT_TRUE(enabled(page, P::QDRUMTPI_PUSH_CREATE));
}

TEST_F(IndexesPageTest, ColumnsShowTheirNewNamesUntilTheSave) {
  QdrumtnwWin& designer = openTable(employeeWithIndexes(sample));
  GvWindow& page = pageOf(designer);
  // Without a selection the rename is only kept.
  renameColumn(designer, "ID", "EMPNO");
  EXPECT_TRUE(items(page, P::QDRUMTPI_LIST_COLUMNS).empty());
  driver.select(list(page, P::QDRUMTPI_LIST_INDEXES), 0);
  // The rename kept before the selection is applied as the list is filled. The model still calls
  // the column ID.
  EXPECT_EQ(items(page, P::QDRUMTPI_LIST_COLUMNS), (Names{"EMPNO", "NAME"}));
  // With one, the list follows at once, along a chain of renames.
  renameColumn(designer, "EMPNO", "STAFFNO");
  // The second event names EMPNO, which the index itself does not know. The list has to follow
  // both steps, ID to EMPNO to STAFFNO.
  EXPECT_EQ(items(page, P::QDRUMTPI_LIST_COLUMNS), (Names{"STAFFNO", "NAME"}));
  // Reset forgets the renames with the rest of what was not saved.
  pressPad(designer, ZEMGNoteBookButton5Pad::resetButton);
  driver.select(list(page, P::QDRUMTPI_LIST_INDEXES), 0);
  EXPECT_EQ(items(page, P::QDRUMTPI_LIST_COLUMNS), (Names{"ID", "NAME"}));
}

TEST_F(IndexesPageTest, DeleteAsksAndRemovesTheIndexOnlyWhenTheTableIsSaved) {
  ZEMTable employee = employeeWithIndexes(sample);
  QdrumtnwWin& designer = openTable(employee);
  GvWindow& page = pageOf(designer);
  driver.select(list(page, P::QDRUMTPI_LIST_INDEXES), 0);
  for (int keep : {2, 0}) {
    deleteSelected(page, keep);
    EXPECT_EQ(items(page, P::QDRUMTPI_LIST_INDEXES).size(), 2u) << keep;
  }
  deleteSelected(page, 1);
  EXPECT_EQ(items(page, P::QDRUMTPI_LIST_INDEXES), (Names{"SYSADM.EMPIX2"}));
  // Taking the entry out also ends the selection, so the columns are cleared and Delete is
  // disabled until another index is chosen.
  EXPECT_TRUE(items(page, P::QDRUMTPI_LIST_COLUMNS).empty());
  EXPECT_FALSE(enabled(page, P::QDRUMTPI_PUSH_DELETE));
  EXPECT_EQ(indexesOf(employee).size(), 2u) << "nothing before the save";
  // Reset gives the index back and forgets the deletion.
  pressPad(designer, ZEMGNoteBookButton5Pad::resetButton);
  EXPECT_EQ(items(page, P::QDRUMTPI_LIST_INDEXES).size(), 2u);
  // The save asks for its options, so the answer is prepared before Apply is pressed. This save
  // must not carry out the deletion that the reset has dropped.
  expectSaveOptions();
  pressPad(designer, ZEMGNoteBookButton5Pad::applyButton);
  EXPECT_EQ(indexesOf(employee).size(), 2u);
}

TEST_F(IndexesPageTest, SavedDeletionsLeaveTheFileAndTellTheFramesOpenForTheIndexes) {
  TempFile file;
  std::vector<GvString> ids;
  {
    SampleRepository stored(file.path());
    ZEMTable employee = employeeWithIndexes(stored);
    ZEMPDOList<ZEMIndex> indexes = employee.get_ListOfIndexes();
    // The index designer is open for the first index.
    QdrumiPresentor indexPresentor(nullptr, true, 258);
    indexPresentor.setModel(indexes.first()->getCacheObject());
    indexPresentor.open();
    auto* indexDesigner = dynamic_cast<QdruminwWin*>(indexPresentor.getWindowForNewObject());
    ASSERT_NE(indexDesigner, nullptr);
    // The ids are collected while the indexes still exist, in list order, which is also the order
    // in which the loop below deletes them.
    for (ZEMIndex* index = indexes.first(); index; index = indexes.next())
      ids.push_back(YvObjectId(index->getCacheObject()).asString());

    QdrumtnwWin& designer = openTable(employee);
    GvWindow& page = pageOf(designer);
    for (int i = 0; i < 2; ++i) {
      // Position 0 both times: once EMPIX1 is out of the list, EMPIX2 moves up into its place.
      driver.select(list(page, P::QDRUMTPI_LIST_INDEXES), 0);
      deleteSelected(page, 1);
    }
    pressOk(designer);
    EXPECT_TRUE(indexesOf(employee).empty());
    EXPECT_EQ(FLRModelNotifier::deletedObjects(), ids) << "in the order deleted";
    EXPECT_EQ(FLRModelNotifier::unreleasedRequests(), 0);
    bool told = false;
    // Other events may have reached this window too, so the whole record is searched for the
    // deletion message instead of one position.
    for (const auto& received : indexDesigner->received())
      told = told || received.id == FLRUserMsgHandler::modelObjectDeleted;
    EXPECT_TRUE(told);
  }
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  std::unique_ptr<ZEMTable> employee = storedTable("EMPLOYEE");
  ASSERT_NE(employee, nullptr);
  EXPECT_TRUE(indexesOf(*employee).empty());
  // The index objects themselves must be gone from the file, not merely their links to the table.
  EXPECT_TRUE(YvRepository::current().objectsOfClass(YvRTRDIndex::kClassName).empty());
}

TEST_F(IndexesPageTest, CreateOpensTheIndexDesignerForTheTable) {
  ZEMTable employee = employeeWithIndexes(sample);
  QdrumtnwWin& designer = openTable(employee);
  GvWindow& page = pageOf(designer);
  driver.press(UserDriver::find(page, P::QDRUMTPI_PUSH_CREATE));
  ASSERT_EQ(QdruminwWin::openings().size(), 1u);
  QdruminwWin* indexDesigner = nullptr;
  // The designer is a child of the desktop, not of the page, so it is looked for among the
  // top-level windows.
  for (GvWindow* window : GvWindow::desktopWindow()->children())
    if (auto* opened = dynamic_cast<QdruminwWin*>(window)) indexDesigner = opened;
  ASSERT_NE(indexDesigner, nullptr);
  const auto& received = indexDesigner->received();
  // Three events are expected in this order: the table, the page that opened the designer, and the
  // sign that it is ready. The size is checked first because the entries are read by position.
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].id, ZEMGEventId::zemgSetTable);
  // The event carries a pointer to a table handle. Handles are compared by the object behind them,
  // as two handles can stand for the same table.
  EXPECT_EQ(reinterpret_cast<ZEMTable*>(received[0].p1)->getCacheObject(), employee.getCacheObject());
  EXPECT_EQ(received[1].id, ZEMGEventId::indexDesignerOpenedBy);
  // The page passes its own address, which lets the designer report back to it with the events
  // sent by hand below.
  EXPECT_EQ(received[1].p2, gvParam(&page));
  EXPECT_EQ(received[2].id, ZEMGEventId::indexDesignerReady);

  // The designer reports a new index, then a change of one listed already.
  ZEMIndex made("EMPIX3", employee);
  // EMPIX3 is not listed yet and gets an entry. The event for the first index finds one already
  // there, so the list ends with three entries and no duplicate.
  page.sendEvent(ZEMGEventId::zemgChangedObject, gvParam(&made), 0);
  ZEMPDOList<ZEMIndex> indexes = employee.get_ListOfIndexes();
  page.sendEvent(ZEMGEventId::zemgChangedObject, gvParam(indexes.first()), 0);
  EXPECT_EQ(items(page, P::QDRUMTPI_LIST_INDEXES),
            (Names{"SYSADM.EMPIX1", "SYSADM.EMPIX2", "SYSADM.EMPIX3"}));
  driver.select(list(page, P::QDRUMTPI_LIST_INDEXES), 0);
  EXPECT_EQ(items(page, P::QDRUMTPI_LIST_COLUMNS), (Names{"ID", "NAME"}));
}

TEST_F(IndexesPageTest, CreateNeedsAStoredTable) {
  QdrumtnwWin& created = openNewTable();
  driver.expectBox("QDR2037I").withTitle(TablePropertiesTexts::indexesTitle);
  driver.press(UserDriver::find(pageOf(created), P::QDRUMTPI_PUSH_CREATE));
  pressPad(created, ZEMGNoteBookButton5Pad::cancelButton);

  // A table made in the model and never stored.
  ZEMTable unstored(ZEMTableUOName("", "DRAFT", "", "", "", "", "SYSADM", "PRODSYS"), sample.collection());
  // Here the designer does have a table, but one that was never stored, so having a model object
  // is not enough for Create.
  QdrumtnwWin& draft = openTable(unstored);
  driver.expectBox("QDR2037I");
  driver.press(UserDriver::find(pageOf(draft), P::QDRUMTPI_PUSH_CREATE));
  pressPad(draft, ZEMGNoteBookButton5Pad::cancelButton);

  // After Delete the designer has no table: Create stays enabled and refuses; the list stays.
  QdrumtnwWin& designer = openTable(employeeWithIndexes(sample));
  GvWindow& page = pageOf(designer);
  // Takes the table away from the open designer. The page must notice this at the press, since the
  // button stays enabled.
  designer.notebookWindow()->sendEvent(ZEMGEventId::zemgSetPDO, 0, 1);
  EXPECT_TRUE(enabled(page, P::QDRUMTPI_PUSH_CREATE));
  driver.expectBox("QDR2037I");
  driver.press(UserDriver::find(page, P::QDRUMTPI_PUSH_CREATE));
  // Covers all three refusals at once: no index designer was opened by any of them.
  EXPECT_TRUE(QdruminwWin::openings().empty());
}
}  // namespace
