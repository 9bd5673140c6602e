// Opening the table designer through its presentor: title, status and information line, the window
// brought forward for a table already open, an incomplete table refused, and the exceptions that escape
// the designer's handlers.

#include <gtest/gtest.h>

#include "qdrum/framework/QdrumxpgPnl.h"
#include "qdrum/framework/ZEMNotificationIds.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvMenuBar.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/QdruminwWin.h"
#include "qdrum/services/QdrupsavPnl.h"
#include "qdrum/table_designer/QdrumtnbNbk.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "qdrum/table_designer/shared/DesignerWin.h"
#include "qdrum/table_designer/shared/QdrumiPresentor.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"
#include "support/TableDesignerTest.h"

namespace {
// Opens designers through their presentors and reads back what the window shows: title, status
// area, information line, tabs, menu state and notifications. Most tests let the base fixture open
// the window; those about a second open, a refused table or an index make their own presentors,
// because getWindowForNewObject tells a new window from an open one brought forward, for which it
// gives null. The list of open windows and the default version are shared by the whole process, so
// tests that open windows on local repositories or presentors destroy the windows before those
// locals go.
class OpenTableDesignerTest : public TableDesignerTest {
 protected:
  // Builds the expected line from message QDR2451I, so the tests do not depend on its wording. The
  // inserts go by position: the version text first, then the designer's name.
  static GvString informationLine(unsigned long versionText) {
    return HVException("QDR2451I", {GvResourceLibrary::text(versionText),
                                    GvResourceLibrary::text(TableDesignerTexts::tableDesigner)})
        .getUserMessage()
        .strippedOfNewlines();
  }
  // Keeps the order of pages(), so back() is the tab of the last page.
  static std::vector<GvString> tabs(QdrumtnbNbk& notebook) {
    std::vector<GvString> texts;
    for (GvPageHandle page : notebook.pages()) texts.push_back(notebook.pageSettings(page).tabText());
    return texts;
  }
};

// Delete throws the exception it was given.
class ThrowingHandler : public GvCommandHandler {
 public:
  // The default carries two texts, so that a box can be checked for showing the last one added and
  // not the first.
  explicit ThrowingHandler(GvException thrown = GvException("first text").addText("last text"))
      : thrown_(std::move(thrown)) {}

 protected:
  // False lets every other command go on to the handlers that would have had it without this one.
  bool command(GvCommandEvent& event) override {
    if (event.commandId() != qdr::DesignerWin::deleteItem) return false;
    throw thrown_;
  }

 private:
  // Throwing the member throws a copy of it, so one handler can throw the same exception again for
  // a later command.
  GvException thrown_;
};
}  // namespace

TEST_F(OpenTableDesignerTest, ExistingTableShowsItsNameVersionAndPages) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}, {"NAME", ZEMColumnEnum::VARCHAR, 40}});
  QdrumtnwWin& designer = openTable(employee);

  EXPECT_TRUE(designer.isVisible());
  EXPECT_EQ(designer.text(), "SYSADM.EMPLOYEE - Vantrel/Tolvar Designer");
  EXPECT_EQ(designer.statusArea().versionText(),
            employee.getCacheObject()->getRepositoryKey().getVersionString());
  EXPECT_EQ(designer.infoArea().text(), informationLine(DesignerTexts::version22));
  // For an existing table the general page comes last and the first page is on top; a new table
  // has the general page at position 1 and on top.
  EXPECT_EQ(tabs(*designer.notebookWindow()).back(), GvResourceLibrary::text(TableDesignerTexts::generalTab));
  EXPECT_EQ(designer.notebookWindow()->topPage(), designer.notebookWindow()->firstPage());
  auto* menu = YvMenuBar::menuBarOf(&designer);
  // The same three items are expected to be disabled while a new table has not been created yet.
  for (unsigned long item : {42550ul, 42552ul, 42553ul}) EXPECT_TRUE(menu->isItemEnabled(item));
}

TEST_F(OpenTableDesignerTest, InformationLineNamesTheTargetVersion) {
  // 300 is none of the six codes that have a text of their own, so the line must fall back to
  // notSpecified.
  const struct {
    int code;
    unsigned long text;
  } cases[] = {{257, DesignerTexts::version21},   {258, DesignerTexts::version22},
               {259, DesignerTexts::version23},   {513, DesignerTexts::version31},
               {514, DesignerTexts::version32},   {769, DesignerTexts::version41},
               {300, DesignerTexts::notSpecified}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Each code gets a repository and a system of its own, such as SYS257 for 257, so no case sees
    // the system of the one before.
    SampleRepository local;
    local.system("SYS" + GvString::number(c.code), c.code);
    QdrumtnwWin& designer = openTable(local.table("T", {{"ID"}}));
    EXPECT_EQ(designer.targetVersion(), c.code);
    EXPECT_EQ(designer.infoArea().text(), informationLine(c.text));
    // The window works on a table of local, so it has to go before local does at the end of the
    // pass.
    UserDriver::destroyAllWindows();
  }
}

TEST_F(OpenTableDesignerTest, NewTableOpensOnTheGeneralPageWithItsNameSelected) {
  QdrumtnwWin& designer = openNewTable();
  QdrumtnbNbk& notebook = *designer.notebookWindow();

  EXPECT_EQ(designer.text(), GvResourceLibrary::text(DesignerTexts::newName) + " - Vantrel/Tolvar Designer");
  EXPECT_EQ(designer.statusArea().versionText(), ZEMPDDSystem::getDefaultVersion());
  EXPECT_EQ(notebook.GeneralPage(), 1);
  EXPECT_EQ(notebook.topPage(), notebook.generalPageHandle());
  auto& name = UserDriver::as<YvEntryField>(
      UserDriver::find(designer, {QdrumxpgPnl::pageId, QdrumxpgPnl::QDRUMXPG_ENTRY_NAME}));
  EXPECT_TRUE(name.hasFocus());
  EXPECT_EQ(name.text(), GvResourceLibrary::text(DesignerTexts::newName));
  // With the whole proposed name selected, the first key the person types replaces it.
  EXPECT_EQ(name.selectedText(), name.text());

  auto* menu = YvMenuBar::menuBarOf(&designer);
  for (unsigned long item : {42550ul, 42552ul, 42553ul}) EXPECT_FALSE(menu->isItemEnabled(item));
  const auto& sent = designer.notifications();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].id, ZEMNotificationIds::InformPbt);
  EXPECT_EQ(sent[1].id, ZEMNotificationIds::ValidatePbt);
  EXPECT_EQ(sent[2].id, ZEMNotificationIds::ProposePbt);
  // The value 0 goes with the disabled menu items above; the save tests expect 1 in the same field
  // once closing is allowed again.
  for (const auto& notification : sent) EXPECT_EQ(notification.data1, 0);
}

TEST_F(OpenTableDesignerTest, SecondOpenBringsTheOpenWindowForward) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  QdrumtnwWin& first = openTable(employee);
  QdrumtPresentor& firstPresentor = presentor();
  // Hidden first, so that being visible later can only come from the second open.
  first.hide();

  QdrumtPresentor second(nullptr, true, 0);
  second.setModel(employee.getCacheObject());
  // True although this presentor gets no window of its own: the result says that the table is
  // shown, not that a window was made. Callers have to ask getWindowForNewObject for that.
  EXPECT_TRUE(second.open());
  EXPECT_EQ(second.getWindowForNewObject(), nullptr);
  EXPECT_TRUE(first.isVisible());
  EXPECT_EQ(GvWindow::activeFrame(), &first);
  EXPECT_EQ(YvFrameWindow::windowList().size(), 1u) << "no second designer";

  EXPECT_TRUE(firstPresentor.open());
  EXPECT_EQ(firstPresentor.getWindowForNewObject(), &first) << "a second open keeps the first handle";
  UserDriver::destroyAllWindows();
}

TEST_F(OpenTableDesignerTest, ColumnWithoutNameRefusesTheTable) {
  // The cast gives both elements the type const char*; a bare nullptr would leave the type of the
  // list undeducible.
  for (const char* missing : {"", static_cast<const char*>(nullptr)}) {
    // The trace gets a label, since missing itself may be null and cannot be streamed as text.
    SCOPED_TRACE(missing ? "empty name" : "no name");
    SampleRepository local;
    ZEMTable incomplete = local.table("INCOMPLETE", {{"A"}, {"B"}});
    local.addUnnamedColumn(incomplete, missing);
    QdrumtPresentor presentor(nullptr, true, 0);
    presentor.setModel(incomplete.getCacheObject());
    try {
      presentor.open();
      // Records the failure without leaving the test, so the checks below the catch still run. An
      // exception of another type is not caught here and fails the test by itself.
      ADD_FAILURE() << "an incomplete table opened";
    } catch (const HVException& refused) {
      EXPECT_EQ(refused.messageId(), "QDR2002E");
      EXPECT_EQ(refused.inserts(), std::vector<GvString>{incomplete.get_FullName()});
    }
    EXPECT_EQ(presentor.getWindowForNewObject(), nullptr);
    EXPECT_TRUE(YvFrameWindow::windowList().empty());
  }
}

TEST_F(OpenTableDesignerTest, TablesWithoutColumnsOrDefinitionOpen) {
  // Having no columns is no reason to refuse a table, unlike a column that has no name. The two
  // tables differ in having no definition at all and having an empty one.
  EXPECT_NO_THROW(openTable(sample.tableWithoutDefinition("NODEF")));
  EXPECT_NO_THROW(openTable(sample.tableWithEmptyDefinition("EMPTYDEF")));
}

TEST_F(OpenTableDesignerTest, ExceptionEscapingAHandlerIsShownAndTheDesignerGoesOn) {
  QdrumtnwWin& designer = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  // The second exception has no text, so the box must show the fallback text in its place.
  const std::pair<GvException, const char*> cases[] = {
      {GvException("first text").addText("last text"), "last text"},
      {GvException(), "No error text available"},
  };
  for (const auto& [thrown, insert] : cases) {
    SCOPED_TRACE(insert);
    ThrowingHandler throwing(thrown);
    throwing.handleEventsFor(&designer);
    // The title is the type of the exception. Answer 1 goes on with the designer; answer 2, used
    // in a later test, lets the exception out of chooseMenu.
    driver.expectBox("QDR2294I")
        .withInserts({insert})
        .withTitleText("GvException")
        .withButtons(1, 2, 0, 1)
        .answer(1);
    driver.chooseMenu(designer, qdr::DesignerWin::deleteItem);
    EXPECT_TRUE(designer.isValid());
  }
}

// The physical-design system takes the version a new table is made in from the folder it goes into.
TEST_F(OpenTableDesignerTest, NewTableIsMadeInItsParentsVersion) {
  sample.collection();
  // If the default were this version already, the comparison after opening would prove nothing.
  ASSERT_NE(ZEMPDDSystem::getDefaultVersion(), "QDR:R7:TEST");
  QdrumtnwWin& designer = openNewTable(sample.repository().create("HalvernFolder", "QDR:R7:TEST"));
  EXPECT_EQ(ZEMPDDSystem::getDefaultVersion(), "QDR:R7:TEST");
  EXPECT_EQ(designer.statusArea().versionText(), "QDR:R7:TEST");

  driver.type(UserDriver::find(designer, {QdrumxpgPnl::pageId, QdrumxpgPnl::QDRUMXPG_ENTRY_NAME}), "NEWT");
  // Registered before OK is pressed, because the dialog runs inside that press. The entry shows
  // R7, the middle part of QDR:R7:TEST.
  driver.onModal(QdrupsavPnl::windowId, [this](GvFrameWindow& dialog) {
    EXPECT_EQ(UserDriver::find(dialog, QdrupsavPnl::releaseEntry).text(), "R7");
    driver.press(UserDriver::find(dialog, ZEMGNoteBookButton5Pad::cancelButton));
  });
  pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
  // Cancelling the store options does not take back the table: OK had already created it from the
  // general page, in the parent's version.
  ASSERT_NE(designer.table(), nullptr);
  EXPECT_EQ(designer.table()->getCacheObject()->versionString(), "QDR:R7:TEST");
}

TEST_F(OpenTableDesignerTest, ExceptionHandlerOfAClosedDesignerIsNeverUsed) {
  QdrumtnwWin& first = openTable(sample.table("EMPLOYEE", {{"ID"}}));
  driver.chooseMenu(first,
                    qdr::DesignerWin::createItem);  // Create: a second, empty designer owned by the first
  auto* second = dynamic_cast<QdrumtnwWin*>(GvWindow::activeFrame());
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, &first);
  // The second designer is gone completely, queued work included, before the first one meets an
  // exception.
  second->destroyWindow();
  driver.runUntilIdle();

  ThrowingHandler throwing;
  throwing.handleEventsFor(&first);
  // The owner is the point of this test: the box must belong to the first designer, although the
  // second was opened after it. Answer 2 then sends the exception on to the caller.
  driver.expectBox("QDR2294I").withOwner(first.handle()).answer(2);
  EXPECT_THROW(driver.chooseMenu(first, qdr::DesignerWin::deleteItem), GvException);
}

TEST_F(OpenTableDesignerTest, IndexPresentorOpensTheIndexDesigner) {
  SampleRepository local;
  local.system("SYS259", 259);
  ZEMTable table = local.table("T", {{"ID"}});
  ZEMIndex index = local.index(table, "TIX", {"ID"});

  QdrumiPresentor existing(nullptr, true, 0);
  existing.setModel(index.getCacheObject());
  EXPECT_TRUE(existing.open());
  // The presentor was given only the index; opening filled in the version of the system its table
  // belongs to.
  EXPECT_EQ(existing.rdbVersion, 259);
  ASSERT_NE(existing.modelObject, nullptr);
  EXPECT_TRUE(*static_cast<ZEMIndex*>(existing.modelObject) == index);
  auto* designer = dynamic_cast<QdruminwWin*>(existing.getWindowForNewObject());
  ASSERT_NE(designer, nullptr);
  EXPECT_EQ(designer->presentor(), &existing);

  QdrumiPresentor again(nullptr, true, 0);
  again.setModel(index.getCacheObject());
  again.open();
  EXPECT_EQ(again.getWindowForNewObject(), nullptr) << "the open designer is brought forward";

  // A new index has no model to open, so the target version is passed in and the table comes as
  // the parent.
  QdrumiPresentor newIndex(true, 259);
  newIndex.setParentModel(table.getCacheObject());
  newIndex.open();
  EXPECT_EQ(newIndex.modelObject, nullptr);
  EXPECT_NE(newIndex.getWindowForNewObject(), nullptr);
  // The presentor again is missing here, because it only brought the open designer forward.
  EXPECT_EQ(QdruminwWin::openings(), (std::vector<void*>{&existing, &newIndex}));
  // The designers point to presentors that live on this stack, so the windows must go first.
  UserDriver::destroyAllWindows();
}
