// The physical-designs page: the designs that contain the table, the one the profile remembers
// proposed for a new table, and the removals and additions written into the table on save.

#include <gtest/gtest.h>

#include "qdrum/framework/ZEMGPhysicalDesignControl.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/model/ZEMPhysicalDesign.h"
#include "qdrum/presentation/HVProfile.h"
#include "qdrum/storage_pages/QdrumtpfPnl.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "storage_pages/TablePropertiesFixture.h"
#include "support/TempFile.h"

namespace {
using C = ZEMGPhysicalDesignControl;
using Names = std::vector<GvString>;

// Works the physical-designs page as a person does and compares three views of a table's designs:
// the two list boxes, the changes still pending in the control, and the table itself. A test
// stores its designs, opens the designer, turns to the page with pageOf and shifts names between
// the lists with move. items reads the lists, names reads the pending additions, and designsOf
// asks the table, which is how a change on the page is told from one already saved.
class PhysicalDesignsPageTest : public TablePropertiesTest {
 protected:
  // Takes the repository as a parameter because the file test builds in its own repository while
  // the others use sample. The handle returned can go straight into addPhysicalDesign.
  ZEMPhysicalDesign design(SampleRepository& repository, const GvString& name) {
    ZEMPhysicalDesign made{ZEMYvUserObjectName("", name, "", "")};
    repository.repository().store(made.getCacheObject());
    return made;
  }
  QdrumtpfPnl& pageOf(QdrumtnwWin& designer) {
    return UserDriver::as<QdrumtpfPnl>(
        turnTo(designer, TableDesignerTexts::physicalDesignsTab, QdrumtpfPnl::pageId));
  }
  // Keeps the order of the list box, so a comparison with Names checks the sorting as well as the
  // content.
  static Names items(GvWindow& page, unsigned long id) {
    auto& list = control<YvListBox>(page, id);
    Names texts;
    for (long i = 0; i < list.count(); ++i) texts.push_back(list.itemText(i));
    return texts;
  }
  void move(GvWindow& page, unsigned long fromList, const GvString& name, unsigned long button) {
    driver.select(UserDriver::find(page, fromList), name);
    driver.press(UserDriver::find(page, button));
  }
  static Names designsOf(const ZEMTable& table) {
    ZEMPDOList<ZEMPhysicalDesign> designs;
    table.get_PhysicalDesigns(designs);
    Names names;
    for (ZEMPhysicalDesign* design = designs.first(); design; design = designs.next())
      names.push_back(design->get_FullName());
    return names;
  }
  static Names names(const ZEMGPhysicalDesignList& designs) {
    Names texts;
    for (const ZEMPhysicalDesign& design : designs) texts.push_back(design.get_FullName());
    return texts;
  }
};

TEST_F(PhysicalDesignsPageTest, RemovalsAndAdditionsReachTheTableAndTheFileOnOk) {
  // The file outlives the inner block, while the repository, the table handle and the designs made
  // in it end there. The check after the block therefore works on what is read back from the file.
  TempFile file;
  {
    SampleRepository stored(file.path());
    ZEMTable employee = stored.table("EMPLOYEE", {{"ID"}});
    employee.addPhysicalDesign(design(stored, "PAYROLL"));
    // HR is stored before ARCHIVE, yet the page is expected to list ARCHIVE first: the available
    // list does not follow the order of storing.
    for (const char* name : {"HR", "ARCHIVE"}) design(stored, name);
    stored.repository().store(employee.getCacheObject());

    QdrumtnwWin& designer = openTable(employee);
    QdrumtpfPnl& page = pageOf(designer);
    EXPECT_EQ(items(page, C::containingList), (Names{"PAYROLL"}));
    EXPECT_EQ(items(page, C::availableList), (Names{"ARCHIVE", "HR"}));
    move(page, C::availableList, "HR", C::addButton);
    move(page, C::containingList, "PAYROLL", C::removeButton);
    EXPECT_EQ(items(page, C::containingList), (Names{"HR"}));
    EXPECT_EQ(designsOf(employee), (Names{"PAYROLL"})) << "not before save";
    pressOk(designer);
  }
  // storedTable is given no repository, so the reopened file is made the current one before the
  // lookup.
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  std::unique_ptr<ZEMTable> employee = storedTable("EMPLOYEE");
  ASSERT_NE(employee, nullptr);
  EXPECT_EQ(designsOf(*employee), (Names{"HR"}));
}

TEST_F(PhysicalDesignsPageTest, ADesignMovedBackIsNeitherAddedNorRemoved) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  design(sample, "HR");
  QdrumtnwWin& designer = openTable(employee);
  QdrumtpfPnl& page = pageOf(designer);
  EXPECT_TRUE(page.designControl().isInitialized()) << "a table without designs is shown as one";
  EXPECT_TRUE(items(page, C::containingList).empty());
  move(page, C::availableList, "HR", C::addButton);
  move(page, C::containingList, "HR", C::removeButton);
  // The two list boxes would look right even if HR were recorded as both added and removed. Only
  // the pending lists show that the second move cancels the first.
  EXPECT_TRUE(page.designControl().getAddedPhysicalDesigns().isEmpty());
  EXPECT_TRUE(page.designControl().getRemovedPhysicalDesigns().isEmpty());
  pressOk(designer);
  EXPECT_TRUE(designsOf(employee).empty());
}

TEST_F(PhysicalDesignsPageTest, ANewTableIsProposedTheDesignChosenLast) {
  design(sample, "PAYROLL");
  design(sample, "HR");
  // Nothing remembered: the control stays as it is.
  QdrumtnwWin& first = openNewTable();
  EXPECT_FALSE(pageOf(first).designControl().isInitialized());
  pressPad(first, ZEMGNoteBookButton5Pad::cancelButton);
  // A name that no design of the folder's version has: the same.
  HVProfile::currentHalvernProfileHandle()->physicalDesignHistory().remember("GONE");
  // GONE matches neither PAYROLL nor HR, so a remembered name alone does not initialise the
  // control.
  QdrumtnwWin& second = openNewTable();
  EXPECT_FALSE(pageOf(second).designControl().isInitialized());
  pressPad(second, ZEMGNoteBookButton5Pad::cancelButton);

  // Choosing a design on another table remembers it; the next new table is proposed it, as an addition.
  QdrumtnwWin& other = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  move(pageOf(other), C::availableList, "PAYROLL", C::addButton);
  // The designer is cancelled, so the choice is remembered at the move itself and does not wait
  // for a save.
  pressPad(other, ZEMGNoteBookButton5Pad::cancelButton);
  QdrumtnwWin& created = openNewTable();
  QdrumtpfPnl& page = pageOf(created);
  EXPECT_EQ(items(page, C::containingList), (Names{"PAYROLL"}));
  EXPECT_EQ(items(page, C::availableList), (Names{"HR"}));
  EXPECT_EQ(names(page.designControl().getAddedPhysicalDesigns()), (Names{"PAYROLL"}));
}

TEST_F(PhysicalDesignsPageTest, WithoutATableTheSaveWritesNothing) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  design(sample, "HR");
  QdrumtnwWin& designer = openTable(employee);
  move(pageOf(designer), C::availableList, "HR", C::addButton);
  // Sends 0 where the table would go while HR is still a pending addition. The events go directly
  // to the notebook, so the save runs in just this state, without the OK button.
  designer.notebookWindow()->sendEvent(ZEMGEventId::zemgSetPDO, 0, 1);
  designer.notebookWindow()->sendEvent(ZEMGEventId::zemgSave, 0, 0);
  EXPECT_TRUE(designsOf(employee).empty());
}
}  // namespace
