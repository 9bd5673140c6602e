// What one part of the designers does to another: a column made, changed or deleted in the column
// designer and the key and index pages that refer to it, the table's Delete and the pages that listed
// what belonged to the table, and two designers at once on a parent and its child.

#include <gtest/gtest.h>

#include <functional>

#include "qdrum/column_designer/QdrumcnwWin.h"
#include "qdrum/column_designer/QdrumcpiPnl.h"
#include "qdrum/framework/QdrumxpgPnl.h"
#include "qdrum/framework/ZEMGAddRemoveControl.h"
#include "qdrum/key_pages/QdrumtppPnl.h"
#include "qdrum/key_pages/QdrumtpsPnl.h"
#include "qdrum/key_pages/QdrumtpuPnl.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMPrimaryKey.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/services/HVStoreProgressIndicator.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"
#include "qdrum/storage_pages/QdrumtcrCnr.h"
#include "qdrum/storage_pages/QdrumtpiPnl.h"
#include "qdrum/storage_pages/QdrumtprPnl.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/QdrumtpcPnl.h"
#include "qdrum/table_designer/shared/DesignerWin.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"
#include "qdrum/table_designer/shared/QdrumtccObject.h"
#include "support/RepositoryChecks.h"
#include "support/TableDesignerTest.h"
#include "support/TempFile.h"

namespace {
using Names = std::vector<GvString>;
using ColumnSteps = std::function<void(GvFrameWindow& column)>;

class AcrossThePagesTest : public TableDesignerTest {
 protected:
  // A test may have made a repository file the current repository.
  void TearDown() override {
    TableDesignerTest::TearDown();
    YvRepository::resetCurrent();
  }

  // The person turns the designer's notebook to the page of that class.
  template <class Page>
  Page& onPage(QdrumtnwWin& designer) {
    QdrumtnbNbk& notebook = *designer.notebookWindow();
    for (GvPageHandle handle : notebook.pages())
      if (auto* page = dynamic_cast<Page*>(notebook.window(handle))) {
        if (handle != notebook.topPage()) driver.turnTo(notebook, notebook.positionOf(handle));
        return *page;
      }
    throw DriverFailure("the notebook has no such page");
  }
  static GvWindow& on(GvWindow& page, std::initializer_list<unsigned long> path) {
    return UserDriver::find(page, path);
  }
  static Names items(GvWindow& list) {
    auto& box = UserDriver::as<GvListBox>(list);
    Names texts;
    for (long i = 0; i < box.count(); ++i) texts.push_back(box.itemText(i));
    return texts;
  }

  // The column designer, opened by Create or by Open on the columns page, worked in and closed with OK.
  void inColumnDesigner(QdrumtnwWin& designer, unsigned long button, const ColumnSteps& steps) {
    driver.onModal(QdrumcnwWin::frameResource, [this, steps](GvFrameWindow& column) {
      steps(column);
      driver.press(UserDriver::find(column, ZEMGNoteBookButton5Pad::okButton));
    });
    driver.press(UserDriver::find(onPage<QdrumtpcPnl>(designer), button));
  }
  void createColumn(QdrumtnwWin& designer, const GvString& name, const GvString& type,
                    const GvString& length = GvString()) {
    inColumnDesigner(
        designer, QdrumtpcPnl::QDRUMTPC_PUSH_CREATE, [this, name, type, length](GvFrameWindow& column) {
          driver.type(on(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_NAME}), name);
          driver.select(on(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_COMBO_DATATYPE}), type);
          if (!length.isEmpty())
            driver.type(on(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_LENGTH}), length);
        });
  }
  void selectColumn(QdrumtnwWin& designer, long position) {
    driver.selectRow(onPage<QdrumtpcPnl>(designer).columnsContainer(), position);
  }
  void deleteColumn(QdrumtnwWin& designer, long position) {
    selectColumn(designer, position);
    driver.expectBox("QDR2015I").answer(5);
    driver.press(UserDriver::find(onPage<QdrumtpcPnl>(designer), QdrumtpcPnl::QDRUMTPC_PUSH_DELETE));
  }

  // A new foreign key on the foreign-keys page: its parent found by the search, one child column a row.
  void createForeignKey(QdrumtnwWin& designer, const GvString& name, const ZEMTable& parent,
                        std::initializer_list<const char*> children) {
    QdrumtpsPnl& page = onPage<QdrumtpsPnl>(designer);
    driver.select(page.keys(), 0);
    driver.press(on(page, {QdrumtpsPnl::QDRUMTPS_PUSH_SEARCH}));
    ASSERT_NE(YvSearchRepositoryDialog::current(), nullptr);
    YvSearchRepositoryDialog::current()->choose({parent.getCacheObject()});
    driver.runUntilIdle();
    driver.type(on(page, {QdrumtpsPnl::QDRUMTPS_ENTRY_NAME}), name);
    std::size_t row = 0;
    for (const char* child : children) driver.select(*page.rowChoices().at(row++), GvString(child));
    driver.press(on(page, {QdrumtpsPnl::QDRUMTPS_SET_BUTTONS, QdrumtpsPnl::QDRUMTPS_PUSH_CREATE}));
  }
  void storeWith(QdrumtnwWin& designer, unsigned long button) {
    expectSaveOptions();
    pressPad(designer, button);
    driver.runUntilIdle();
  }

  // What the repository held before the test: the table's primary key on one column.
  static void withPrimaryKey(ZEMTable& table, const char* column) {
    ZEMPrimaryKey key(ZEMKeyUOName("", table.get_Name() + "_primKey", "", "", "", "", "", ""), &table);
    key.addColumn(SampleRepository::column(table, column));
    YvRepository::current().store(table.getCacheObject());
  }
  static Names foreignKeysOf(const ZEMTable& table) {
    Names names;
    ZEMForeignKey key;
    for (bool found = table.get_FirstForeignKey(key); found; found = table.get_NextForeignKey(key))
      names.push_back(key.get_ConstraintName());
    return names;
  }
  // The column designer's rename of a column: Open on the columns page, a new name, OK.
  void renameColumn(QdrumtnwWin& designer, long position, const GvString& name) {
    selectColumn(designer, position);
    inColumnDesigner(designer, QdrumtpcPnl::QDRUMTPC_PUSH_MODIFY, [this, name](GvFrameWindow& column) {
      driver.type(on(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_NAME}), name);
    });
  }
  // Whether the window of that handle is still there (a closed designer is gone).
  static bool isOpen(GvWindowHandle window) { return GvWindow::windowWithHandle(window) != nullptr; }

  // A repository file, current, shaped as the sample design is: PART with its primary key on
  // PARTNO CHAR(8), and SHIPMENT with six columns and no key.
  static void shipmentsFile(const TempFile& file) {
    YvRepository::resetCurrent();
    {
      SampleRepository stored(file.path());
      stored.collection("INVENT");
      ZEMTable part = stored.table("PART", {{"PARTNO", ZEMColumnEnum::CHAR, 8, 0, 0, ZEMColumnEnum::NotNull},
                                            {"DESCR", ZEMColumnEnum::VARCHAR, 60}});
      withPrimaryKey(part, "PARTNO");
      stored.table("SHIPMENT", {{"SHIPNO", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                                {"PARTNO", ZEMColumnEnum::CHAR, 8, 0, 0, ZEMColumnEnum::NotNull},
                                {"SUPPNO", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                                {"QUANTITY", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                                {"SHIPPED", ZEMColumnEnum::TIMESTAMP},
                                {"NOTE", ZEMColumnEnum::VARCHAR, 200}});
    }
    YvRepository::setCurrent(YvRepository::openFile(file.path()));
  }
  static ZEMTable invent(const GvString& name) {
    std::unique_ptr<ZEMTable> found(
        ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", "INVENT", "PRODSYS")));
    return found ? *found : ZEMTable();
  }
  // What a fresh read of the file holds of a table: its columns, its primary key, its foreign keys
  // (name and columns).
  struct InFile {
    Names columns;
    Names primaryKey;
    std::vector<std::pair<GvString, Names>> foreignKeys;
  };
  static InFile inFile(const TempFile& file, const GvString& name) {
    auto fresh = YvRepository::openFile(file.path());
    ZEMTable table(static_cast<YvRTRDTable*>(fresh->objectsNamed(YvRTRDTable::kClassName, name).at(0)), 1);
    InFile held{columnNames(table), {}, {}};
    ZEMPrimaryKey primaryKey;
    if (table.get_PrimaryKey(primaryKey)) held.primaryKey = columnNames(primaryKey.get_ListOfColumns());
    ZEMForeignKey key;
    for (bool found = table.get_FirstForeignKey(key); found; found = table.get_NextForeignKey(key))
      held.foreignKeys.emplace_back(key.get_ConstraintName(), columnNames(key.get_ListOfColumns()));
    return held;
  }
};

}  // namespace

// Delete takes the table's partitions and indexes with it: the partitions page counts one partition
// again, and the indexes page lists none of the deleted table's indexes for the table OK then makes,
// with no deletion queued for one left to do.
TEST_F(AcrossThePagesTest, AfterDeleteThePagesShowNothingOfTheDeletedTablesPartitionsAndIndexes) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}, {"NAME", ZEMColumnEnum::VARCHAR, 40}});
  sample.index(employee, "EMPIX1", {"ID"});
  sample.index(employee, "EMPIX2", {"NAME"});
  QdrumtnwWin& designer = openTable(employee);
  const GvWindowHandle window = designer.handle();
  QdrumtprPnl& partitions = onPage<QdrumtprPnl>(designer);
  driver.select(on(partitions, {ZEMGAddRemoveControl::availableListId}), GvString("ID"));
  driver.press(on(partitions, {ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON}));
  driver.spinTo(on(partitions, {QdrumtprPnl::QDRUMTPR_SPIN_NUMBER}), 3);
  driver.press(on(partitions, {QdrumtprPnl::QDRUMTPR_PUSH_ACCEPT}));
  QdrumtpiPnl& indexes = onPage<QdrumtpiPnl>(designer);
  GvWindow& list = on(indexes, {QdrumtpiPnl::QDRUMTPI_LIST_INDEXES});
  driver.select(list, 0);
  driver.expectBox("QDR2015I").answer(1);
  driver.press(on(indexes, {QdrumtpiPnl::QDRUMTPI_PUSH_DELETE}));
  driver.select(list, 0);

  driver.chooseMenu(designer, qdr::DesignerWin::deleteItem);
  EXPECT_EQ(UserDriver::as<YvNumericSpinButton>(on(partitions, {QdrumtprPnl::QDRUMTPR_SPIN_NUMBER})).value(),
            1);
  EXPECT_EQ(partitions.rangeContainer().rowCount(), 1u);
  EXPECT_EQ(items(list), Names{});
  EXPECT_EQ(items(on(indexes, {QdrumtpiPnl::QDRUMTPI_LIST_COLUMNS})), Names{});
  EXPECT_FALSE(on(indexes, {QdrumtpiPnl::QDRUMTPI_PUSH_OPEN}).isEnabled());
  EXPECT_FALSE(on(indexes, {QdrumtpiPnl::QDRUMTPI_PUSH_DELETE}).isEnabled());
  EXPECT_EQ(indexes.actionList().numberOfElements(), 0u);

  driver.type(on(onPage<QdrumxpgPnl>(designer), {QdrumxpgPnl::QDRUMXPG_ENTRY_NAME}), "STAFF");
  createColumn(designer, "STAFFNO", "INTEGER");
  storeWith(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_FALSE(isOpen(window));
}

// A column made in the column designer, chosen as the child column of a new foreign key and then
// deleted on the columns page: the key stays listed without it, and the page check says so instead of
// dropping the key without a word. Nothing is saved or stored until the person settles the key.
TEST_F(AcrossThePagesTest, ANewForeignKeyWhoseChildColumnWasDeletedStopsTheSave) {
  ZEMTable parent = sample.table("PARENT", {{"CODE", ZEMColumnEnum::CHAR, 8, 0, 0, ZEMColumnEnum::NotNull}});
  withPrimaryKey(parent, "CODE");
  ZEMTable child = sample.table("CHILD", {{"ID"}});
  QdrumtnwWin& designer = openTable(child);
  const GvWindowHandle window = designer.handle();
  createColumn(designer, "PCODE", "CHAR", "8");
  createForeignKey(designer, "TOPARENT", parent, {"PCODE"});
  deleteColumn(designer, 2);

  std::size_t stores = HVStoreProgressIndicator::journal().size();
  driver.expectBox("QDR2291E").answer(1);
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  ASSERT_TRUE(isOpen(window));
  QdrumtpsPnl& keys = onPage<QdrumtpsPnl>(designer);
  EXPECT_EQ(designer.notebookWindow()->window(designer.notebookWindow()->topPage()), &keys);
  EXPECT_EQ(keys.keys().selection(), 1) << "the key that cannot be made is shown";
  ASSERT_EQ(keys.rowChoices().size(), 1u);
  EXPECT_TRUE(keys.rowChoices()[0]->hasFocus()) << "on its row without a child column";
  EXPECT_EQ(HVStoreProgressIndicator::journal().size(), stores) << "nothing is stored";
  EXPECT_EQ(foreignKeysOf(child), Names{});

  // The person gives the key up; the save goes through.
  driver.expectBox("QDR2015I").answer(1);
  driver.press(on(keys, {QdrumtpsPnl::QDRUMTPS_SET_BUTTONS, QdrumtpsPnl::QDRUMTPS_PUSH_DELETE}));
  storeWith(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_FALSE(isOpen(window));
  EXPECT_EQ(HVStoreProgressIndicator::journal().size(), stores + 1);
  EXPECT_EQ(foreignKeysOf(child), Names{});
}

// Two designers: the child's new foreign key waits for its save while the parent's designer removes
// the parent's primary key and stores. The child's save refuses the key, which no longer has a parent
// key to refer to (a stored one would leave the repository with a key a design cannot describe).
TEST_F(AcrossThePagesTest, ANewForeignKeyToAParentThatLostItsPrimaryKeyMeanwhileStopsTheSave) {
  ZEMTable parent = sample.table("PARENT", {{"ID", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull}});
  withPrimaryKey(parent, "ID");
  ZEMTable child = sample.table("CHILD", {{"PID"}});
  QdrumtnwWin& childDesigner = openTable(child);
  const GvWindowHandle childWindow = childDesigner.handle();
  createForeignKey(childDesigner, "TOPARENT", parent, {"PID"});

  QdrumtnwWin& parentDesigner = openTable(parent);
  QdrumtppPnl& primaryKey = onPage<QdrumtppPnl>(parentDesigner);
  driver.select(on(primaryKey, {ZEMGAddRemoveControl::selectedListId}), GvString("ID"));
  driver.press(on(primaryKey, {ZEMGAddRemoveControl::ADD_REMOVE_REMOVE_BUTTON}));
  storeWith(parentDesigner, ZEMGNoteBookButton5Pad::okButton);
  ZEMPrimaryKey left;
  ASSERT_FALSE(parent.get_PrimaryKey(left));

  driver.expectBox("QDR2289E").answer(2);
  pressPad(childDesigner, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_TRUE(isOpen(childWindow));
  EXPECT_EQ(onPage<QdrumtpsPnl>(childDesigner).keys().selection(), 1) << "the key is shown";
  EXPECT_EQ(foreignKeysOf(child), Names{});
}

// A DECIMAL(9,2) column made CHAR(8) in the column designer keeps no precision: the columns page shows
// none and the model column holds none.
TEST_F(AcrossThePagesTest, ATypeChangeKeepsNoPrecisionOfTheEarlierType) {
  ZEMTable table = sample.table("T", {{"ID"}, {"AMOUNT", ZEMColumnEnum::DECIMAL, 0, 9, 2}});
  QdrumtnwWin& designer = openTable(table);
  selectColumn(designer, 2);
  inColumnDesigner(designer, QdrumtpcPnl::QDRUMTPC_PUSH_MODIFY, [this](GvFrameWindow& column) {
    driver.select(on(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_COMBO_DATATYPE}), GvString("CHAR"));
    driver.type(on(column, {QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_LENGTH}), "8");
  });
  auto& row = dynamic_cast<QdrumtccObject&>(*onPage<QdrumtpcPnl>(designer).columnsContainer().rowAt(1));
  EXPECT_EQ(row.displayText(QdrumtccObject::PrecisionText), "");
  EXPECT_EQ(row.get_Precision(), 0);

  storeWith(designer, ZEMGNoteBookButton5Pad::applyButton);
  ZEMColumn stored = SampleRepository::column(table, "AMOUNT");
  EXPECT_EQ(stored.get_Type(), ZEMColumnEnum::CHAR);
  EXPECT_EQ(stored.get_Length(), 8);
  EXPECT_EQ(stored.get_Precision(), 0);
  EXPECT_EQ(stored.get_Scale(), 0);
}

// Two designers on a parent and its child, stored into a repository file: the parent's store fails and
// its window keeps the rename it made of a column. The child's store writes the child and what belongs
// to it, not the parent it refers to; the rename reaches the file with the parent's own next store.
TEST_F(AcrossThePagesTest, AChildsStoreLeavesTheChangesOfItsParentToTheParentsDesigner) {
  TempFile file;
  YvRepository::resetCurrent();
  {
    SampleRepository stored(file.path());
    ZEMTable parent =
        stored.table("PARENT", {{"CODE", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                                {"NAME", ZEMColumnEnum::VARCHAR, 40}});
    withPrimaryKey(parent, "CODE");
    ZEMTable child = stored.table("CHILD", {{"PCODE"}});
    ZEMForeignKey toParent(ZEMKeyUOName("", "TOPARENT", "", "", "", "", "", ""), &child, &parent);
    toParent.addColumn(SampleRepository::column(child, "PCODE"), ZEMColumn());
    stored.repository().store({parent.getCacheObject(), child.getCacheObject()});
  }
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  auto tableNamed = [](const GvString& name) {
    return std::unique_ptr<ZEMTable>(
        ZEMTable::retrieveByName(ZEMTableUOName("", name, "", "", "", "", "SYSADM", "PRODSYS")));
  };
  auto columnsInFile = [&file](const GvString& name) {
    auto fresh = YvRepository::openFile(file.path());
    auto tables = fresh->objectsNamed(YvRTRDTable::kClassName, "SYSADM." + name);
    Names names;
    ZEMPDOList<ZEMColumn> columns = ZEMTable(static_cast<YvRTRDTable*>(tables.at(0)), 1).get_Columns();
    for (ZEMColumn* column = columns.first(); column; column = columns.next())
      names.push_back(column->get_SQLIdentifier());
    return names;
  };
  std::unique_ptr<ZEMTable> parent = tableNamed("PARENT");
  std::unique_ptr<ZEMTable> child = tableNamed("CHILD");

  QdrumtnwWin& parentDesigner = openTable(*parent);
  const GvWindowHandle parentWindow = parentDesigner.handle();
  renameColumn(parentDesigner, 2, "TITLE");
  YvRepository::current().failNext(YvRepository::Operation::store, "locked by another process");
  driver.expectBox("QDR0002E").answer(1);
  storeWith(parentDesigner, ZEMGNoteBookButton5Pad::okButton);
  ASSERT_TRUE(isOpen(parentWindow));

  QdrumtnwWin& childDesigner = openTable(*child);
  const GvWindowHandle childWindow = childDesigner.handle();
  driver.type(on(onPage<QdrumxpgPnl>(childDesigner), {QdrumxpgPnl::QDRUMXPG_ENTRY_COMPONENT}), "STOCK");
  storeWith(childDesigner, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_FALSE(isOpen(childWindow));
  EXPECT_EQ(columnsInFile("PARENT"), (Names{"CODE", "NAME"})) << "not stored by the child's designer";

  storeWith(parentDesigner, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_EQ(columnsInFile("PARENT"), (Names{"CODE", "TITLE"}));
}

// The refused save of a rename, a new column with a new foreign key on it, and that column deleted:
// the page check refuses before any page saves, so Cancel leaves nothing behind that the table's next
// store, from another designer, could write.
TEST_F(AcrossThePagesTest, ARefusedSaveLeavesNothingForALaterStore) {
  TempFile file;
  shipmentsFile(file);
  ZEMTable shipment = invent("SHIPMENT");
  const Names columns{"SHIPNO", "PARTNO", "SUPPNO", "QUANTITY", "SHIPPED", "NOTE"};
  QdrumtnwWin& designer = openTable(shipment);
  renameColumn(designer, 5, "SHIPDATE");
  createColumn(designer, "PCODE", "CHAR", "8");
  createForeignKey(designer, "SHIPPART", invent("PART"), {"PCODE"});
  deleteColumn(designer, 7);
  driver.expectBox("QDR2291E").answer(2);
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_TRUE(designer.isVisible());
  EXPECT_EQ(columnNames(shipment), columns) << "the model is as it was";
  pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);

  storeWith(openTable(shipment), ZEMGNoteBookButton5Pad::okButton);
  InFile stored = inFile(file, "INVENT.SHIPMENT");
  EXPECT_EQ(stored.columns, columns);
  EXPECT_TRUE(stored.foreignKeys.empty());
}

// NOTE deleted and PARTNO renamed NOTE before the save: the key pages take the renamed column for the
// table's column it is. The unique keys offer it, a primary key of it keeps the columns page from
// deleting it, a foreign key on it is made, and the file holds both keys.
TEST_F(AcrossThePagesTest, AColumnRenamedOntoADeletedColumnsNameStandsInTheKeys) {
  TempFile file;
  shipmentsFile(file);
  QdrumtnwWin& designer = openTable(invent("SHIPMENT"));
  const GvWindowHandle window = designer.handle();
  deleteColumn(designer, 6);
  renameColumn(designer, 2, "NOTE");

  QdrumtpuPnl& unique = onPage<QdrumtpuPnl>(designer);
  driver.select(on(unique, {QdrumtpuPnl::QDRUMTPU_LIST_KEYS}), 0);
  Names offered = items(on(unique, {ZEMGAddRemoveControl::availableListId}));
  EXPECT_NE(std::find(offered.begin(), offered.end(), "NOTE"), offered.end()) << "offered for a unique key";

  QdrumtppPnl& primary = onPage<QdrumtppPnl>(designer);
  driver.select(on(primary, {ZEMGAddRemoveControl::availableListId}), GvString("NOTE"));
  driver.press(on(primary, {ZEMGAddRemoveControl::ADD_REMOVE_ADD_BUTTON}));
  selectColumn(designer, 2);
  driver.expectBox("QDR2034I").withInserts({"NOTE"});
  driver.press(UserDriver::find(onPage<QdrumtpcPnl>(designer), QdrumtpcPnl::QDRUMTPC_PUSH_DELETE));

  createForeignKey(designer, "SHIPPART", invent("PART"), {"NOTE"});
  storeWith(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_FALSE(isOpen(window));
  InFile stored = inFile(file, "INVENT.SHIPMENT");
  EXPECT_EQ(stored.columns, (Names{"SHIPNO", "NOTE", "SUPPNO", "QUANTITY", "SHIPPED"}));
  EXPECT_EQ(stored.primaryKey, Names{"NOTE"});
  EXPECT_EQ(stored.foreignKeys, (std::vector<std::pair<GvString, Names>>{{"SHIPPART", {"NOTE"}}}));
}

// The person settles the refused key of a deleted column by choosing another column and Modify: the
// key is made with that column, on OK and after the adviser's save as well.
TEST_F(AcrossThePagesTest, AKeyRefusedForADeletedColumnIsMadeWithTheColumnChosenInstead) {
  for (bool adviser : {false, true}) {
    SCOPED_TRACE(adviser ? "after the adviser's save" : "on OK");
    TempFile file;
    shipmentsFile(file);
    QdrumtnwWin& designer = openTable(invent("SHIPMENT"));
    createColumn(designer, "PCODE", "CHAR", "8");
    createForeignKey(designer, "SHIPPCOD", invent("PART"), {"PCODE"});
    deleteColumn(designer, 7);
    if (adviser) {
      driver.chooseMenu(designer, QdrumtnwWin::proposeItem);
    } else {
      driver.expectBox("QDR2291E").answer(1);
      pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
    }
    QdrumtpsPnl& keys = onPage<QdrumtpsPnl>(designer);
    driver.select(keys.keys(), 1);
    driver.select(*keys.rowChoices().at(0), GvString("PARTNO"));
    driver.press(on(keys, {QdrumtpsPnl::QDRUMTPS_SET_BUTTONS, QdrumtpsPnl::QDRUMTPS_PUSH_MODIFY}));
    storeWith(designer, ZEMGNoteBookButton5Pad::okButton);
    EXPECT_EQ(inFile(file, "INVENT.SHIPMENT").foreignKeys,
              (std::vector<std::pair<GvString, Names>>{{"SHIPPCOD", {"PARTNO"}}}));
  }
}
