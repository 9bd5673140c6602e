// Saving, storing and closing the table designer: OK, Apply, Reset, Cancel, Delete, the adviser
// commands, the close control and what the window that opened the designer hears.

#include <gtest/gtest.h>

#include "qdrum/framework/QdrumxpgPnl.h"
#include "qdrum/framework/ZEMGEventHandler.h"
#include "qdrum/framework/ZEMNotificationIds.h"
#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvMenuBar.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/presentation/WFIconicList.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/HVStoreProgressIndicator.h"
#include "qdrum/services/ZemgTypedAdviser.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/QdrumtnwWin.h"
#include "qdrum/table_designer/QdrumtpcPnl.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/DesignerWin.h"
#include "qdrum/table_designer/shared/QdrumtccCnr.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"
#include "support/TableDesignerTest.h"
#include "support/TempFile.h"

namespace {
// The window that opened a designer: it hears when the designer closes.
class Opener : public GvFrameWindow, public ZEMGEventHandler {
 public:
  // The window is its own handler; unless it is attached here, ZemgObjectClosed is not called and
  // closings stays empty.
  Opener() : GvFrameWindow(7000, nullptr, nullptr) { ZEMGEventHandler::handleEventsFor(this); }
  // The two parameters of the closing event: the anchor the designer was given, then 1 or 0 for
  // whether a store was started.
  struct Closed {
    GvParam anchor;
    GvParam saved;
  };
  // One entry for each closing heard, in order. An empty list is the proof that a refused close
  // told the opener nothing.
  std::vector<Closed> closings;

 protected:
  // True marks the event as handled.
  bool ZemgObjectClosed(GvEvent& event) override {
    closings.push_back({event.parameter1(), event.parameter2()});
    return true;
  }
};

// Works the designer as a person would and then looks in three places: the window, the table in
// the model, and the repository or its file. The three can differ. Typing changes just the page,
// OK and Apply write the pages into the model table and then ask for the store options, and the
// store comes only after those are accepted. Expected dialogs and boxes are announced before the
// press that brings them up, since they run inside it.
class SaveTableDesignerTest : public TableDesignerTest {
 protected:
  // The designer for `table`, opened by `opener` as a page of another module would open it.
  QdrumtnwWin& openFor(GvWindow& opener, const ZEMTable& table) {
    // Goes to invoke directly so that an opener can be passed. The model object and the version
    // are therefore filled in here by hand, and both have to be there before the window is made.
    auto presentor = std::make_unique<QdrumtPresentor>(nullptr, true, 0);
    presentor->setModel(table.getCacheObject());
    presentor->modelObject = new ZEMTable(table);
    presentor->rdbVersion = table.get_RDBSystem().get_Version();
    QdrumtnwWin* designer = QdrumtnwWin::invoke(&opener, presentor.get());
    // The designer goes on using the presentor after this returns. Moving the unique_ptr leaves
    // the object at its address, so the pointer given to invoke stays good.
    owned_.push_back(std::move(presentor));
    return *designer;
  }
  // Leaves the new name in the entry field; the table keeps its old name until OK or Apply saves
  // the page.
  void rename(QdrumtnwWin& designer, const GvString& name) {
    driver.turnTo(*designer.notebookWindow(), GvResourceLibrary::text(TableDesignerTexts::generalTab));
    driver.type(UserDriver::find(designer, {QdrumxpgPnl::pageId, QdrumxpgPnl::QDRUMXPG_ENTRY_NAME}), name);
  }
  void typeGeneral(QdrumtnwWin& designer, unsigned long field, const GvString& text) {
    driver.turnTo(*designer.notebookWindow(), GvResourceLibrary::text(TableDesignerTexts::generalTab));
    driver.type(UserDriver::find(designer, {QdrumxpgPnl::pageId, field}), text);
  }
  // Asks by handle, because a reference to the designer may no longer be used once the window has
  // closed. Tests take the handle before they press the button.
  static bool isOpen(GvWindowHandle handle) { return GvWindow::windowWithHandle(handle) != nullptr; }
  // The caller owns the result, which is null when there is no such table. PRODSYS has to exist in
  // the current repository, since the system found is used without a check.
  static ZEMTable* findTable(const GvString& collection, const GvString& name) {
    ZEMRDBSystem system = ZEMRDBSystem(
        *std::unique_ptr<ZEMRDBSystem>(ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName("PRODSYS"))));
    return ZEMTable::retrieveByName(
        ZEMTableUOName("", name, "", "", "", "", collection, system.get_FullName()));
  }
  // Counts the stores that were started: one that failed is in the journal too, with its failure
  // text.
  static std::size_t stores() { return HVStoreProgressIndicator::journal().size(); }
  // A stored table with everything the general page shows set: EMPLOYEE<V1:R1>.
  static ZEMTable describedEmployee(SampleRepository& repository) {
    // All the values are set before the store below, so they are the stored state that a later
    // cancel or reopening is compared with.
    ZEMTable employee = repository.table("EMPLOYEE", {{"ID"}});
    employee.set_FullName("", "EMPLOYEE", "V1", "R1");
    employee.set_AnnotationText("People we pay");
    employee.set_Component("Payroll");
    repository.repository().store(employee.getCacheObject());
    return employee;
  }

 private:
  // Keeps the presentors made by openFor alive until the fixture itself goes.
  std::vector<std::unique_ptr<QdrumtPresentor>> owned_;
};
}  // namespace

TEST_F(SaveTableDesignerTest, OkStoresIntoTheRepositoryFileAndCloses) {
  TempFile file;
  {
    // The inner block ends the first repository object before the file is opened again, so the
    // later checks cannot be answered from its memory.
    SampleRepository stored(file.path());
    ZEMTable employee = stored.table("EMPLOYEE", {{"ID"}, {"NAME", ZEMColumnEnum::VARCHAR, 40}});
    QdrumtnwWin& designer = openTable(employee);
    GvWindowHandle handle = designer.handle();
    rename(designer, "STAFF");
    expectSaveOptions();
    pressPad(designer, ZEMGNoteBookButton5Pad::okButton);

    EXPECT_FALSE(isOpen(handle));
    ASSERT_EQ(stores(), 1u);
    const auto& store = HVStoreProgressIndicator::journal().back();
    ASSERT_EQ(store.objects.size(), 1u);
    // The designer stores the very object the caller's table stands for, not a copy.
    EXPECT_EQ(store.objects[0].object, employee.getCacheObject());
    EXPECT_EQ(store.objects[0].viewType, "HalvernTRDTable");
    EXPECT_EQ(store.buttons, (std::vector<unsigned long>{
                                 ZEMGNoteBookButton5Pad::okButton, ZEMGNoteBookButton5Pad::applyButton,
                                 ZEMGNoteBookButton5Pad::cancelButton, ZEMGNoteBookButton5Pad::resetButton}));
    EXPECT_EQ(store.rect, GvRectangle(200, 200, 550, 450));
    EXPECT_TRUE(store.finished && !store.failed);
    EXPECT_EQ(presentor().observerNotifications(), 1);
    ASSERT_FALSE(WFIconicList::insertions().empty());
    EXPECT_EQ(WFIconicList::insertions().back().second, employee.getCacheObject());
  }
  // A fresh repository object reads what the store wrote.
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  // The old name is gone, so the store renamed the table and did not write a second one beside it.
  EXPECT_EQ(std::unique_ptr<ZEMTable>(findTable("SYSADM", "EMPLOYEE")), nullptr);
  std::unique_ptr<ZEMTable> staff(findTable("SYSADM", "STAFF"));
  ASSERT_NE(staff, nullptr);
  EXPECT_EQ(staff->get_Columns().noOfElements(), 2u);
}

TEST_F(SaveTableDesignerTest, SaveKeepsWhatTheGeneralPageWasNotAskedToChange) {
  TempFile file;
  {
    SampleRepository stored(file.path());
    QdrumtnwWin& designer = openTable(describedEmployee(stored));
    expectSaveOptions();
    // OK is pressed with nothing edited, yet the save still writes the pages into the table. A
    // field that the general page had failed to load would come back empty below.
    pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
    ASSERT_EQ(stores(), 1u);
  }
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  // The variation and revision are part of the name looked up, so losing either of them gives null
  // here.
  std::unique_ptr<ZEMTable> employee(
      ZEMTable::retrieveByName(ZEMTableUOName("", "EMPLOYEE", "V1", "R1", "", "", "SYSADM", "PRODSYS")));
  ASSERT_NE(employee, nullptr) << "name, variation and revision as they were";
  EXPECT_EQ(employee->get_AnnotationText(), "People we pay");
  EXPECT_EQ(employee->get_Component(), "Payroll");
}

TEST_F(SaveTableDesignerTest, FailedStoreShowsTheWindowAgainAndLosesNothing) {
  TempFile file;
  SampleRepository stored(file.path());
  ZEMTable employee = stored.table("EMPLOYEE", {{"ID"}});
  QdrumtnwWin& designer = openTable(employee);
  GvWindowHandle handle = designer.handle();
  // The raw bytes are compared later, which also catches a half-written store that a look at the
  // table's name would miss.
  std::string before = file.contents();
  rename(designer, "STAFF");
  // Applies to the next store alone, so the second OK further down goes through without anything
  // being reset.
  stored.repository().failNext(YvRepository::Operation::store, "the disk is full");
  expectSaveOptions();
  driver.expectBox("QDR0002E")
      .withInserts({"SYSADM.STAFF", "the disk is full"})
      .withTitle(TableDesignerTexts::repositoryTitle)
      .withOwner(handle);
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);

  EXPECT_TRUE(designer.isVisible());
  EXPECT_EQ(GvWindow::activeFrame(), &designer);
  EXPECT_EQ(HVStoreProgressIndicator::journal().back().failure, "the disk is full");
  EXPECT_EQ(file.contents(), before);
  EXPECT_EQ(employee.get_Name(), "STAFF") << "the edit is still there to be stored";
  // The window has to come back fully usable, with all four buttons enabled, or the person could
  // not try again.
  for (unsigned long button : {9801ul, 9802ul, 9803ul, 9804ul})
    EXPECT_TRUE(UserDriver::find(designer, button).isEnabled());

  expectSaveOptions();
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_FALSE(isOpen(handle));
  // The second OK had no new typing before it: the edit kept from the failed attempt is what
  // changed the file.
  EXPECT_NE(file.contents(), before);
}

TEST_F(SaveTableDesignerTest, ApplyStoresAndStaysOpen) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  QdrumtnwWin& designer = openTable(employee);
  // Taken as a copy before the save, so that the stamp can be seen to change.
  GvString lastUpdate = employee.get_LastUpdate();
  rename(designer, "STAFF");
  expectSaveOptions();
  pressPad(designer, ZEMGNoteBookButton5Pad::applyButton);

  EXPECT_TRUE(designer.isVisible());
  EXPECT_EQ(stores(), 1u);
  EXPECT_NE(employee.get_LastUpdate(), lastUpdate);
  EXPECT_EQ(designer.text(), "SYSADM.STAFF - Vantrel/Tolvar Designer");
  // The designer remembers that it has stored, although it stays open after Apply.
  EXPECT_EQ(designer.getObjectSaved(), 1);
}

TEST_F(SaveTableDesignerTest, CancellingTheStoreOptionsStoresNothingAndCancelRestoresTheName) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  QdrumtnwWin& designer = openTable(employee);
  GvWindowHandle handle = designer.handle();
  rename(designer, "STAFF");
  // False answers the store options with Cancel. By then OK has already written the name into the
  // model, which is why closing has something to undo.
  expectSaveOptions(false);
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_TRUE(designer.isVisible());
  EXPECT_EQ(stores(), 0u);

  pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  EXPECT_FALSE(isOpen(handle));
  EXPECT_EQ(employee.get_Name(), "EMPLOYEE") << "a rename that was never stored is undone";
  EXPECT_EQ(stores(), 0u);
}

TEST_F(SaveTableDesignerTest, RenameToAnEmptyNameOrOneTheCollectionHasIsRefusedAndStoresNothing) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  sample.table("DEPT", {{"DEPTNO"}});
  // PROJECT is taken only in another collection, and in a collection of that name on another system.
  sample.collection("OTHER");
  // A table goes into the collection made last, so the order of these calls matters: this PROJECT
  // lands in OTHER, and the second one in the SYSADM of TESTSYS.
  sample.table("PROJECT", {{"PROJNO"}});
  sample.system("TESTSYS", 259);
  sample.collection("SYSADM");
  sample.table("PROJECT", {{"PROJNO"}});
  QdrumtnwWin& designer = openTable(employee);
  struct Case {
    const char* name;
    const char* message;
    unsigned long title;
  } cases[] = {{"", "QDR2292E", DesignerTexts::namingTitle},
               {"DEPT", "QDR2296E", TableDesignerTexts::duplicateTitle}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    rename(designer, c.name);
    driver.expectBox(c.message).withTitle(c.title).withButtons(1, 0, 0, 1).withOwner(designer.handle());
    pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
    EXPECT_TRUE(designer.isVisible());
    // The check comes before the write: a refused name must not have reached the table, not even
    // for a moment that a later cancel would repair.
    EXPECT_EQ(employee.get_FullName(), "SYSADM.EMPLOYEE");
    EXPECT_EQ(stores(), 0u);
  }
  // A name has to be unique within one collection of one system, so the two other PROJECT tables
  // do not stand in the way.
  rename(designer, "PROJECT");
  expectSaveOptions();
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_EQ(employee.get_FullName(), "SYSADM.PROJECT");
  EXPECT_EQ(stores(), 1u);
}

TEST_F(SaveTableDesignerTest, CancelAfterUnstoredSavesGivesBackEverythingTheyWroteIntoTheTable) {
  ZEMTable employee = describedEmployee(sample);
  QdrumtnwWin& designer = openTable(employee);
  const std::pair<unsigned long, const char*> edits[] = {{QdrumxpgPnl::QDRUMXPG_ENTRY_NAME, "STAFF"},
                                                         {QdrumxpgPnl::QDRUMXPG_ENTRY_VARIATION, "V2"},
                                                         {QdrumxpgPnl::QDRUMXPG_ENTRY_REVISION, "R2"},
                                                         {QdrumxpgPnl::QDRUMXPG_MLE_ANNOTATION, "Staff"},
                                                         {QdrumxpgPnl::QDRUMXPG_ENTRY_COMPONENT, "HR"}};
  // One edit for each field that the cancel has to give back, typed into the page before the first
  // save.
  for (const auto& [field, text] : edits) typeGeneral(designer, field, text);
  expectSaveOptions(false);
  pressPad(designer, ZEMGNoteBookButton5Pad::applyButton);
  ASSERT_EQ(employee.get_FullName(), "SYSADM.STAFF<V2:R2>") << "the save wrote into the table";
  // A second save on top of the first. Cancel must go back to the state before both: if each save
  // took a new copy to restore from, the name would come back as STAFF<V2:R2> and not as
  // EMPLOYEE<V1:R1>.
  typeGeneral(designer, QdrumxpgPnl::QDRUMXPG_ENTRY_NAME, "WORKER");
  expectSaveOptions(false);
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);

  pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  EXPECT_EQ(employee.get_FullName(), "SYSADM.EMPLOYEE<V1:R1>");
  EXPECT_EQ(employee.get_AnnotationText(), "People we pay");
  EXPECT_EQ(employee.get_Component(), "Payroll");
  EXPECT_EQ(stores(), 0u);
}

TEST_F(SaveTableDesignerTest, ClosingReportsTheAnchorAndWhetherAStoreWasStarted) {
  Opener opener;
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  QdrumtnwWin& designer = openFor(opener, employee);
  // The opener's own value for this designer. The designer hands it back unchanged when it closes,
  // so an opener with several designers can tell them apart.
  designer.sendEvent(ZEMGEventId::ZemgSetAnchor, 77, 0);
  pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  ASSERT_EQ(opener.closings.size(), 1u);
  EXPECT_EQ(opener.closings[0].anchor, 77);
  EXPECT_EQ(opener.closings[0].saved, 0);

  QdrumtnwWin& second = openFor(opener, employee);
  second.sendEvent(ZEMGEventId::ZemgSetAnchor, 78, 0);
  expectSaveOptions();
  pressPad(second, ZEMGNoteBookButton5Pad::okButton);
  // The list still holds the first closing, so the second one is at index 1.
  ASSERT_EQ(opener.closings.size(), 2u);
  EXPECT_EQ(opener.closings[1].anchor, 78);
  EXPECT_EQ(opener.closings[1].saved, 1);
}

TEST_F(SaveTableDesignerTest, NamingANewTableRefusesWhatCannotBeCreated) {
  sample.table("EMPLOYEE", {{"ID"}});
  struct Case {
    const char* name;
    const char* system;
    const char* collection;
    bool failCreate;
    const char* message;
    unsigned long title;
    // Each row breaks one condition and keeps the others good: the name, the system, the
    // collection, the uniqueness of the name and, last, the creation itself. The message thus
    // shows which check refused.
    std::vector<GvString> inserts;
  } cases[] = {
      {"", "PRODSYS", "SYSADM", false, "QDR2292E", DesignerTexts::namingTitle, {}},
      {"NEWT", "NOSUCH", "SYSADM", false, "QDR2293E", DesignerTexts::namingTitle, {}},
      {"NEWT", "PRODSYS", "NOSUCH", false, "QDR2295E", DesignerTexts::namingTitle, {}},
      {"EMPLOYEE", "PRODSYS", "SYSADM", false, "QDR2296E", TableDesignerTexts::duplicateTitle, {}},
      {"NEWT",
       "PRODSYS",
       "SYSADM",
       true,
       "QDR2315E",
       DesignerTexts::namingTitle,
       {"NEWT", "", "", "SYSADM", "PRODSYS"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // A new designer for each case, closed at the end of the pass, so that nothing typed for one
    // case is left for the next.
    QdrumtnwWin& designer = openNewTable();
    rename(designer, c.name);
    typeGeneral(designer, QdrumxpgPnl::QDRUMXPG_ENTRY_SYSTEM, c.system);
    typeGeneral(designer, QdrumxpgPnl::QDRUMXPG_ENTRY_COLLECTION, c.collection);
    // Makes the repository refuse the creation after all the naming checks have passed. The box
    // names the table and not the reason given here.
    if (c.failCreate) sample.repository().failNext(YvRepository::Operation::create, "no room");
    driver.expectBox(c.message)
        .withInserts(c.inserts)
        .withTitle(c.title)
        .withButtons(1, 0, 0, 1)
        .withOwner(designer.handle());
    pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
    EXPECT_TRUE(designer.isVisible());
    // Still no table, so a refusal leaves the designer as new as it was and OK can be tried again.
    EXPECT_EQ(designer.table(), nullptr);
    EXPECT_EQ(stores(), 0u);
    UserDriver::destroyAllWindows();
  }
  EXPECT_EQ(std::unique_ptr<ZEMTable>(findTable("SYSADM", "NEWT")), nullptr);
}

TEST_F(SaveTableDesignerTest, ResetReloadsThePagesFromTheModel) {
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  rename(designer, "STAFF");
  pressPad(designer, ZEMGNoteBookButton5Pad::resetButton);
  // The typed name had never been saved, so the model still says EMPLOYEE and the page takes it
  // from there.
  EXPECT_EQ(UserDriver::find(designer, {QdrumxpgPnl::pageId, QdrumxpgPnl::QDRUMXPG_ENTRY_NAME}).text(),
            "EMPLOYEE");
  for (unsigned long button : {9801ul, 9802ul, 9803ul, 9804ul})
    EXPECT_TRUE(UserDriver::find(designer, button).isEnabled());
}

// Delete takes the table out of the model and what belonged to it out of the pages; the general page
// keeps the identity the person sees, and OK takes the new-table path with it.
TEST_F(SaveTableDesignerTest, DeleteKeepsTheIdentityShownAndOkCreatesTheTableAgain) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}, {"NAME"}});
  ZEMPDDSystem::set_vantrelTolvarCollection("ELSEWHERE");  // not what the page must keep
  QdrumtnwWin& designer = openTable(employee);
  auto& columns = UserDriver::findAs<QdrumtpcPnl>(designer, QdrumtpcPnl::pageId);
  driver.press(UserDriver::find(designer, {QdrumtpcPnl::pageId, QdrumtpcPnl::QDRUMTPC_PUSH_DOWN}));
  // There must be an action waiting before the deletion, or the count of 0 after it would prove
  // nothing.
  ASSERT_EQ(columns.actionList().numberOfElements(), 1u);
  // Typed but not saved: the page has to keep what it shows, V2, rather than go back to what the
  // model had.
  typeGeneral(designer, QdrumxpgPnl::QDRUMXPG_ENTRY_VARIATION, "V2");

  driver.chooseMenu(designer, qdr::DesignerWin::deleteItem);
  // The test's own handle sees the deletion too, because it stands for the same object in the
  // model.
  EXPECT_TRUE(employee.isNull());
  EXPECT_EQ(designer.table(), nullptr);
  EXPECT_EQ(designer.notebookWindow()->table(), nullptr);
  EXPECT_EQ(columns.actionList().numberOfElements(), 0u) << "no action aimed at the deleted table";
  EXPECT_EQ(columns.columnsContainer().rowCount(), 0);
  auto general = [&](unsigned long id) -> GvWindow& {
    return UserDriver::find(designer, {QdrumxpgPnl::pageId, id});
  };
  const std::pair<unsigned long, const char*> kept[] = {{QdrumxpgPnl::QDRUMXPG_ENTRY_NAME, "EMPLOYEE"},
                                                        {QdrumxpgPnl::QDRUMXPG_ENTRY_VARIATION, "V2"},
                                                        {QdrumxpgPnl::QDRUMXPG_ENTRY_SYSTEM, "PRODSYS"},
                                                        {QdrumxpgPnl::QDRUMXPG_ENTRY_COLLECTION, "SYSADM"},
                                                        {QdrumxpgPnl::QDRUMXPG_TEXT_LASTUPDATE, ""}};
  for (const auto& [id, text] : kept) EXPECT_EQ(general(id).text(), text) << id;
  EXPECT_TRUE(general(QdrumxpgPnl::QDRUMXPG_ENTRY_COLLECTION).isEnabled()) << "a table not stored yet";

  // The file still holds EMPLOYEE until the deletion is stored.
  typeGeneral(designer, QdrumxpgPnl::QDRUMXPG_ENTRY_VARIATION, "");
  // Clearing the variation makes the name equal to the stored EMPLOYEE again, so the new-table
  // path meets it as a duplicate.
  driver.expectBox("QDR2296E").withTitle(TableDesignerTexts::duplicateTitle);
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_EQ(designer.table(), nullptr);
  EXPECT_TRUE(designer.isVisible());

  rename(designer, "STAFF");
  expectSaveOptions();
  // The new table exists in the model by now, but a page refuses it, so no store is started and
  // the count below stays at 0.
  driver.expectBox("QDR2019I").withTitle(DesignerTexts::pageCheckTitle);
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  ASSERT_NE(designer.table(), nullptr) << "created from the general page";
  EXPECT_EQ(designer.table()->get_FullName(), "SYSADM.STAFF");
  EXPECT_EQ(stores(), 0u);
}

TEST_F(SaveTableDesignerTest, AdviserCommandsStartTheAdviserWithTheirRule) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  QdrumtnwWin& designer = openTable(employee);
  const std::pair<unsigned long, ZEMRuleTypeEnum> commands[] = {
      {qdr::DesignerWin::informItem, ZEMRuleInform},
      {qdr::DesignerWin::validateItem, ZEMRuleValidate},
      {QdrumtnwWin::proposeItem, ZEMRulePropose}};
  for (const auto& [item, rule] : commands) driver.chooseMenu(designer, item);
  // A reference to the live journal and not a copy, so the last check of its size also covers the
  // two failing starts.
  const auto& starts = ZemgAdviserJournal::starts();
  ASSERT_EQ(starts.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(starts[i].rule, commands[i].second);
    EXPECT_EQ(starts[i].owner, designer.handle());
    EXPECT_EQ(starts[i].object, designer.table());
  }
  // This exception is thrown as a pointer and the next one as a value, so the designer has to
  // catch both forms. The first is shown as the insert of QDR0001E, while the second brings its
  // own message number.
  ZemgAdviserJournal::failNextStart([] { throw new RKException("the rules are missing"); });
  driver.expectBox("QDR0001E").withInserts({"the rules are missing"}).withTitle(DesignerTexts::adviserTitle);
  driver.chooseMenu(designer, QdrumtnwWin::proposeItem);
  ZemgAdviserJournal::failNextStart([] { throw HVException("QDR2293E"); });
  driver.expectBox("QDR2293E").withTitle(DesignerTexts::adviserTitle);
  driver.chooseMenu(designer, QdrumtnwWin::proposeItem);
  // A start that throws is not entered in the journal, so the three from the loop are all there
  // is.
  EXPECT_EQ(starts.size(), 3u);
}

TEST_F(SaveTableDesignerTest, ProhibitedCloseRefusesEveryCloseUntilAllowed) {
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  GvWindowHandle handle = designer.handle();
  // Opening has already sent notifications, so the three new ones are counted from here.
  std::size_t before = designer.notifications().size();
  designer.prohibitClose();
  auto* menu = YvMenuBar::menuBarOf(&designer);
  EXPECT_FALSE(UserDriver::find(designer, ZEMGNoteBookButton5Pad::okButton).isEnabled());
  EXPECT_FALSE(UserDriver::find(designer, ZEMGNoteBookButton5Pad::cancelButton).isEnabled());
  EXPECT_FALSE(menu->isItemEnabled(qdr::DesignerWin::closeItem));
  ASSERT_EQ(designer.notifications().size(), before + 3);
  EXPECT_EQ(designer.notifications().back().id, ZEMNotificationIds::ProposePbt);
  EXPECT_EQ(designer.notifications().back().data1, 0);

  driver.closeFrame(designer);
  EXPECT_TRUE(designer.isVisible());
  // Reset is pressed to see that its refresh of the buttons respects the prohibition. Apply may be
  // enabled all the same, as it does not close the window.
  pressPad(designer, ZEMGNoteBookButton5Pad::resetButton);
  EXPECT_FALSE(UserDriver::find(designer, ZEMGNoteBookButton5Pad::okButton).isEnabled())
      << "Reset keeps OK disabled while closing is prohibited";
  EXPECT_TRUE(UserDriver::find(designer, ZEMGNoteBookButton5Pad::applyButton).isEnabled());

  designer.allowClose();
  EXPECT_TRUE(UserDriver::find(designer, ZEMGNoteBookButton5Pad::okButton).isEnabled());
  EXPECT_TRUE(menu->isItemEnabled(qdr::DesignerWin::closeItem));
  // The value turns from 0 to 1 for the listeners just as the buttons and the Close item are
  // enabled again.
  EXPECT_EQ(designer.notifications().back().data1, 1);
  pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  EXPECT_FALSE(isOpen(handle));
}

// The frame's own close, which the platform may send without the system menu, is refused too while
// closing is prohibited: the opener hears of no closing, and the window keeps what it applied.
TEST_F(SaveTableDesignerTest, FrameCloseWhileClosingIsProhibitedIsRefused) {
  Opener opener;
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  QdrumtnwWin& designer = openFor(opener, employee);
  rename(designer, "STAFF");
  // Cancelling the options leaves STAFF in the model without a store. A close would give the old
  // name back, so the name shows later whether closing work was done.
  expectSaveOptions(false);
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  designer.prohibitClose();
  // Sent straight to the frame and not through the driver's closeFrame, so that the designer's
  // answer can be read. True means that the event was taken and the default close does not follow.
  GvEvent closing(GvEventId::close);
  EXPECT_TRUE(designer.sendEvent(closing)) << "refused";
  driver.runUntilIdle();
  EXPECT_TRUE(opener.closings.empty());
  EXPECT_EQ(employee.get_Name(), "STAFF") << "nothing given back by a close that did not happen";
  designer.allowClose();
  pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  // One entry in all: the refused attempt added none, and the real close both reports once and
  // restores the name.
  ASSERT_EQ(opener.closings.size(), 1u);
  EXPECT_EQ(employee.get_Name(), "EMPLOYEE");
}

TEST_F(SaveTableDesignerTest, WindowHiddenByOkShowsAgainWhenItsCloseIsRefused) {
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  GvWindowHandle handle = designer.handle();
  expectSaveOptions();
  // The command is sent directly, with no idle run after it. The close is still waiting at this
  // point, which leaves room to prohibit it before runUntilIdle lets it arrive.
  designer.sendEvent(GvEventId::command, ZEMGNoteBookButton5Pad::okButton, 0);
  EXPECT_FALSE(designer.isVisible()) << "hidden while the store runs";
  designer.prohibitClose();
  driver.runUntilIdle();
  EXPECT_TRUE(isOpen(handle));
  // Without this the person would be left with a designer that is open but cannot be seen.
  EXPECT_TRUE(designer.isVisible());

  // The refused close left no close request behind: a system close saves first, and the person
  // cancels that save.
  designer.allowClose();
  expectSaveOptions(false);
  driver.closeFrame(designer);
  EXPECT_TRUE(isOpen(handle));
}

TEST_F(SaveTableDesignerTest, SystemCloseSavesFirstAndClosesAfterTheStore) {
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  GvWindowHandle handle = designer.handle();
  rename(designer, "STAFF");
  // A system close asks for the store options just as OK does, and the window goes only after the
  // store has been made.
  expectSaveOptions();
  driver.closeFrame(designer);
  EXPECT_FALSE(isOpen(handle));
  EXPECT_EQ(stores(), 1u);
}

TEST_F(SaveTableDesignerTest, AdoptedTableThatWasNeverStoredGoesWithTheWindow) {
  QdrumtnwWin& designer = openNewTable();
  GvWindowHandle handle = designer.handle();
  // Made with new and handed over below through an event; from then on the designer has it as its
  // table.
  auto* adopted =
      new ZEMTable(ZEMTableUOName("", "DUMMY", "", "", "", "", "SYSADM", "PRODSYS"), sample.collection());
  // The table gets a column before the designer takes it, and its save reaches the store. The new
  // table of the next test has none and is stopped by a page check.
  ZEMColumn column(GvString("C1"), *adopted);
  // A second handle on the same model object, since the pointer adopted may not be used after the
  // window has closed.
  ZEMTable watch(*adopted);
  designer.notebookWindow()->sendEvent(ZEMGEventId::zemgSetPDO, gvParam(adopted), 0);
  EXPECT_EQ(designer.table(), adopted);
  sample.repository().failNext(YvRepository::Operation::store, "offline");
  expectSaveOptions();
  // The insert says NEWTABLE and not DUMMY: the save has already written the name on the general
  // page into the adopted table.
  driver.expectBox("QDR0002E").withInserts({"SYSADM.NEWTABLE", "offline"});
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_TRUE(designer.isVisible()) << "the store failed";
  pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  EXPECT_FALSE(isOpen(handle));
  // A failed store does not count as stored, so Cancel takes the table out of the model.
  EXPECT_TRUE(watch.isNull()) << "removed from the model";
}

TEST_F(SaveTableDesignerTest, NewTableRefusedByAPageIsRemovedWhenTheWindowCloses) {
  QdrumtnwWin& designer = openNewTable();
  GvWindowHandle handle = designer.handle();
  rename(designer, "NEWT");
  expectSaveOptions();
  driver.expectBox("QDR2019I").withTitle(DesignerTexts::pageCheckTitle);
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  ASSERT_NE(designer.table(), nullptr) << "naming created the table";
  // Copied while the designer is open, as the designer's own table object cannot be asked after
  // the close.
  ZEMTable created(*designer.table());
  EXPECT_TRUE(designer.isVisible());
  EXPECT_EQ(stores(), 0u);

  pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  EXPECT_FALSE(isOpen(handle));
  EXPECT_TRUE(created.isNull()) << "a table created here and never stored does not outlive the window";
  // The lookup by name agrees with the handle: nothing called NEWT is left for another designer to
  // find.
  EXPECT_EQ(std::unique_ptr<ZEMTable>(findTable("SYSADM", "NEWT")), nullptr);
}
