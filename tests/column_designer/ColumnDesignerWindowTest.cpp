// The column designer's window as the columns page opens it (Create, Open, Enter) and as the column
// presentor opens it: title, status and information line, what OK, Apply, Cancel and a system close
// hand back to the columns page, its close rules, its page checks and its adviser commands.

#include <gtest/gtest.h>

#include "column_designer/ColumnDesignerFixture.h"
#include "qdrum/gavel/GvApplication.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvMenuBar.h"
#include "qdrum/services/HVException.h"
#include "qdrum/services/ZemgTypedAdviser.h"
#include "qdrum/table_designer/QdrumcPresentor.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"

namespace {
using Names = std::vector<GvString>;

// Listens on the columns page to what the column designer sends it, noting whether the designer window
// was still there when it arrived; lets every event go on to the page.
class CallerListener : public ZEMGEventHandler {
 public:
  // One event as it arrived, with whether the window behind `designer` still existed at that
  // moment.
  struct Heard {
    unsigned long id;
    bool designerOpen;
  };
  std::vector<Heard> heard;
  // Set by the script once the designer exists. It is a handle and not a pointer, so it can still
  // be looked up after the window is gone.
  GvWindowHandle designer = 0;

  std::size_t count(unsigned long id) const {
    std::size_t n = 0;
    for (const Heard& h : heard) n += h.id == id ? 1 : 0;
    return n;
  }

 protected:
  bool zemgChangedObject(GvEvent& event) override { return note(event); }
  bool ZemgObjectClosed(GvEvent& event) override { return note(event); }

 private:
  bool note(GvEvent& event) {
    heard.push_back({event.eventId(), GvWindow::windowWithHandle(designer) != nullptr});
    return false;
  }
};

class ColumnDesignerWindowTest : public ColumnDesignerFixture {
 protected:
  // Attaches to the columns page, so a test opens its table first.
  void listen() { caller.handleEventsFor(&page()); }
  static GvString titleWith(const GvString& name) { return name + " - Vantrel/Tolvar Designer"; }
  // Fills the message with a version text and the word for a column, then takes out the line
  // breaks, because the designer is expected to show it as one clean line.
  static GvString informationLine(unsigned long versionText) {
    return HVException("QDR2451I",
                       {GvResourceLibrary::text(versionText), GvResourceLibrary::text(DesignerTexts::column)})
        .getUserMessage()
        .strippedOfNewlines();
  }
  static bool menuItemEnabled(QdrumcnwWin& designer, unsigned long item) {
    return YvMenuBar::menuBarOf(&designer)->isItemEnabled(item);
  }

  // Belongs to the fixture and not to a script, so it still hears the events that arrive after the
  // script has returned.
  CallerListener caller;
};
}  // namespace

// Follows a new column through two stages: OK hands it to the page, which shows it as a third row,
// and only apply() writes it to the model. The listener shows that the change arrives while the
// designer window still exists and the closing notice after it has gone.
TEST_F(ColumnDesignerWindowTest, CreateReturnsTheNewColumnWhichTheTableSaveMakes) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}});
  open(table);
  listen();
  // Drops whatever opening the table recorded, so the counts below start with the create.
  recorder.clear();
  create([&](QdrumcnwWin& designer) {
    caller.designer = designer.handle();
    EXPECT_TRUE(designer.isModal());
    EXPECT_EQ(designer.text(), titleWith(GvResourceLibrary::text(DesignerTexts::newName)));
    // Both commands work on a model column, which a new row does not have yet.
    EXPECT_FALSE(menuItemEnabled(designer, QdrumcnwWin::informItem));
    EXPECT_FALSE(menuItemEnabled(designer, QdrumcnwWin::validateItem));
    name(designer, "N");
    chooseType(designer, "CHAR");
    length(designer, "12");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });

  EXPECT_EQ(shownNames(), (Names{"A", "B", "N"}));
  EXPECT_EQ(container().cursoredRow(), &lastRow());
  // The order counts: the column data go out before the event that names the new column.
  ASSERT_EQ(recorder.sent.size(), 2u);
  EXPECT_EQ(recorder.sent[0].id, ZEMGEventId::zemgSetColumnData);
  EXPECT_EQ(recorder.sent[1].id, ZEMGEventId::zemgChangedColumn);
  EXPECT_EQ(recorder.sent[1].first, "N");
  EXPECT_EQ(recorder.sent[1].p2, 1);
  ASSERT_EQ(caller.heard.size(), 2u);
  EXPECT_EQ(caller.heard[0].id, ZEMGEventId::zemgChangedObject);
  EXPECT_TRUE(caller.heard[0].designerOpen);
  EXPECT_EQ(caller.heard[1].id, ZEMGEventId::ZemgObjectClosed);
  EXPECT_FALSE(caller.heard[1].designerOpen) << "the closing event is posted";
  EXPECT_FALSE(container().isInUse(&lastRow()));
  EXPECT_TRUE(SampleRepository::column(table, "N").isNull()) << "nothing reaches the model before the save";

  apply();
  ZEMColumn created = SampleRepository::column(table, "N");
  ASSERT_FALSE(created.isNull());
  EXPECT_EQ(created.get_Type(), ZEMColumnEnum::CHAR);
  EXPECT_EQ(created.get_Length(), 12);
  EXPECT_EQ(modelNames(table), (Names{"A", "B", "N"}));
}

// A name and a type typed for a new column must stay inside the designer until it is saved. After
// Cancel the rows, the data set, the action list and the recorded events are compared with the
// state before the create.
TEST_F(ColumnDesignerWindowTest, CreateThenCancelLeavesNothing) {
  open(sample.table("T", {{"A"}}));
  recorder.clear();
  create([&](QdrumcnwWin& designer) {
    name(designer, "N");
    chooseType(designer, "INTEGER");
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
  EXPECT_EQ(shownNames(), (Names{"A"}));
  // Counts the data set as well as the rows, since a record could stay behind without being shown.
  EXPECT_EQ(page().columnDataSet().numberOfElements(), 1u);
  EXPECT_TRUE(page().actionList().isEmpty());
  EXPECT_TRUE(recorder.sent.empty());
}

// Changes name, type and null rule in one visit, then presses Apply and OK. The page must gather
// all this into a single action, while the rename and the null change are each reported by one
// event.
TEST_F(ColumnDesignerWindowTest, OpenAndChangeRecordsOneModifyWithItsEvents) {
  ZEMTable table = sample.table("T", {{"A"}, {"B", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull}});
  open(table);
  recorder.clear();
  openRow(2, [&](QdrumcnwWin& designer) {
    EXPECT_EQ(designer.text(), titleWith("B"));
    EXPECT_TRUE(container().isInUse(&row(2)));
    name(designer, "BB");
    chooseType(designer, "SMALLINT");
    turnTo(designer, 2);
    // B was made NotNull; with the check taken off it allows nulls, so the event below carries 0
    // and the saved column reads Null.
    driver.check(control(designer, QdrumcpaPnl::pageId, QdrumcpaPnl::QDRUMCPA_CHECK_NULLS_NOT_ALLOWED),
                 false);
    pad(designer, ZEMGNoteBookButton5Pad::applyButton);
    // Apply has already handed the edits over. A second entry in the action list would mean that
    // this OK handed them back again.
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });

  auto renames = recorder.of(ZEMGEventId::zemgColumnNameChanged);
  ASSERT_EQ(renames.size(), 1u);
  EXPECT_EQ(renames[0].first, "B");
  EXPECT_EQ(renames[0].second, "BB");
  auto nulls = recorder.of(ZEMGEventId::zemgColumnNullsChanged);
  ASSERT_EQ(nulls.size(), 1u);
  // The event already names the column BB, so a receiver that still looks for B would miss it.
  EXPECT_EQ(nulls[0].first, "BB");
  EXPECT_EQ(nulls[0].p2, 0) << "the column allows nulls now";
  EXPECT_EQ(page().actionList().numberOfElements(), 1u) << "OK after Apply had nothing more to hand back";
  EXPECT_EQ(shownRow(2)[1], "SMALLINT");

  apply();
  ZEMColumn saved = SampleRepository::column(table, "BB");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.get_Type(), ZEMColumnEnum::SMALLINT);
  EXPECT_EQ(saved.get_Nullable(), ZEMColumnEnum::Null);
}

// Catches pages that write back what they only displayed. The two columns carry settings that
// could get lost on the way through the controls: NotNullUnique on A, and a scale of 2 with a
// system default on D.
TEST_F(ColumnDesignerWindowTest, OkWithoutAnEditHandsNothingBack) {
  open(sample.table(
      "T", {{"A", ZEMColumnEnum::CHAR, 8, 0, 0, ZEMColumnEnum::NotNullUnique},
            {"D", ZEMColumnEnum::DECIMAL, 0, 9, 2, ZEMColumnEnum::NotNull, ZEMColumnEnum::SystemDefault}}));
  listen();
  recorder.clear();
  openRow(1, [&](QdrumcnwWin& designer) { pad(designer, ZEMGNoteBookButton5Pad::okButton); });
  openRow(2, [&](QdrumcnwWin& designer) { pad(designer, ZEMGNoteBookButton5Pad::okButton); });
  EXPECT_EQ(caller.count(ZEMGEventId::zemgChangedObject), 0u);
  EXPECT_TRUE(page().actionList().isEmpty());
  EXPECT_TRUE(recorder.sent.empty());
  // The rows are read too, because a value altered in place without an event or an action would
  // pass the checks above.
  EXPECT_EQ(row(1).get_Nulls(), ZEMColumnEnum::NotNullUnique);
  EXPECT_EQ(row(2).get_Scale(), 2);
}

TEST_F(ColumnDesignerWindowTest, ARenameToAnotherColumnsNameIsRefusedAndTheDesignerStaysOpen) {
  open(sample.table("T", {{"A"}, {"B"}}));
  openRow(2, [&](QdrumcnwWin& designer) {
    name(designer, "A");
    // Announced before the press, because the box comes up while OK is still being handled.
    driver.expectBox("QDR2020I").withTitle(DesignerTexts::deleteColumnTitle);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
    EXPECT_TRUE(designer.isModal());
    // A script has to end the designer itself, so Cancel closes what the refused OK left open.
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
  EXPECT_EQ(shownNames(), (Names{"A", "B"}));
  EXPECT_TRUE(page().actionList().isEmpty());
}

// The in-use mark on row 2 lasts as long as its designer is open, and it is what keeps a second
// Open on that row from doing anything.
TEST_F(ColumnDesignerWindowTest, EnterOpensTheRowOnceAndTheClosingTakesTheMarkOff) {
  open(sample.table("T", {{"A"}, {"B"}}));
  whenDesignerOpens([&](QdrumcnwWin& designer) {
    EXPECT_TRUE(container().isInUse(&row(2)));
    // Open again on the row its designer is open on: nothing opens (an unscripted modal would fail).
    page().postEvent(GvEventId::command, QdrumtpcPnl::QDRUMTPC_PUSH_MODIFY, 0);
    // Delivers the posted command while the row is still marked. Left in the queue, it could
    // arrive after Cancel, when the row may be opened again.
    driver.runUntilIdle();
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
  // The designer is modal, so this returns only after the script has closed it, and the next line
  // sees the row without its mark.
  driver.enterRow(container(), 2);
  EXPECT_FALSE(container().isInUse(&row(2)));
}

// Reads the title, the version in the status area and the information line of a designer opened
// from a table designer. Its information line names a version, where the tests without a table
// designer behind the window expect the "not specified" text.
TEST_F(ColumnDesignerWindowTest, TitleStatusAndInformationLineFollowTheCallingDesigner) {
  sample.system("PRODSYS", 514);
  ZEMTable table = sample.table("T", {{"A"}});
  open(table);
  openRow(1, [&](QdrumcnwWin& designer) {
    EXPECT_EQ(designer.text(), titleWith("A"));
    EXPECT_EQ(designer.statusArea().versionText(), table.getCacheObject()->versionString());
    GvString line = designer.infoArea().text();
    EXPECT_EQ(line, informationLine(DesignerTexts::version32));
    // The empty check stands first so that the first and last characters are not read from an
    // empty line.
    EXPECT_FALSE(line.isEmpty() || line[0] == '\n' || line[line.length() - 1] == '\n');
    // The title follows the name the general page hands over on a save.
    name(designer, "RENAMED");
    pad(designer, ZEMGNoteBookButton5Pad::applyButton);
    // Apply saves but leaves the window open, so the new title can be read before Cancel.
    EXPECT_EQ(designer.text(), titleWith("RENAMED"));
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
}

// No columns page stands behind this designer, so there is no script either: the test picks up the
// active frame and works in it directly. The caller handle is 0, and closing must not post a
// closed event, as there is nobody to receive it.
TEST_F(ColumnDesignerWindowTest, ThePresentorOpensAShownDesignerThatHandsNothingBack) {
  QdrumcPresentor presentor(true);
  presentor.open();
  auto* designer = dynamic_cast<QdrumcnwWin*>(GvWindow::activeFrame());
  ASSERT_NE(designer, nullptr);
  EXPECT_TRUE(designer->isVisible());
  EXPECT_EQ(designer->text(), titleWith(GvResourceLibrary::text(DesignerTexts::newName)));
  EXPECT_EQ(designer->infoArea().text(), informationLine(DesignerTexts::notSpecified));
  EXPECT_EQ(designer->getCaller(), 0u);
  // Without a row the name goes to the title only; the page still requires one.
  name(*designer, "X");
  // Cleared right before OK, so that the loop at the end sees only what closing the designer
  // posts.
  GvApplication::current().clearPostedLog();
  // Kept because OK destroys the window; after the press `designer` must not be used any more, and
  // only the handle can tell that the window is gone.
  GvWindowHandle handle = designer->handle();
  pad(*designer, ZEMGNoteBookButton5Pad::okButton);
  EXPECT_EQ(GvWindow::windowWithHandle(handle), nullptr);
  for (const auto& posted : GvApplication::current().postedLog())
    EXPECT_NE(posted.id, ZEMGEventId::ZemgObjectClosed);
}

// Both presentors get the same model object, and that shared object is what the second one must
// recognise.
TEST_F(ColumnDesignerWindowTest, APresentorForAnObjectAlreadyOpenBringsItsWindowForward) {
  ZEMTable table = sample.table("T", {{"A"}});
  YvHalvernObject* column = SampleRepository::column(table, "A").getCacheObject();
  QdrumcPresentor first(nullptr, true);
  first.setModel(column);
  first.open();
  GvWindow* opened = GvWindow::activeFrame();
  ASSERT_NE(dynamic_cast<QdrumcnwWin*>(opened), nullptr);
  QdrumcPresentor second(nullptr, true);
  second.setModel(column);
  second.open();
  std::size_t designers = 0;
  // Counts the desktop's children that carry the designer's frame id. A count of 1 means the
  // second presentor came back to the first one's window; 2 would mean that it made its own.
  for (GvWindow* window : GvWindow::desktopWindow()->children())
    designers += window->isValid() && window->id() == QdrumcnwWin::frameResource ? 1 : 0;
  EXPECT_EQ(designers, 1u);
}

TEST_F(ColumnDesignerWindowTest, ACallerThatIsNoTableDesignerGivesTheGenericVersion) {
  open(sample.table("T", {{"A"}}));
  // Another module's window opens the designer on a row: there is no target version to read.
  YvFrameWindow other(47999, GvWindow::desktopWindow(), nullptr);
  QdrumcnwWin* designer = QdrumcnwWin::invoke(&other, &row(1));
  // Shown without a modal loop, so the test carries on beside the window and has to close it
  // itself.
  designer->show();
  EXPECT_EQ(designer->infoArea().text(), informationLine(DesignerTexts::notSpecified));
  pad(*designer, ZEMGNoteBookButton5Pad::cancelButton);
}

// Runs in two halves. While closing is prohibited, OK, Cancel, the close menu item and a system
// close are all blocked. Once that is lifted, a system close goes through the same page checks as
// OK: the empty name is refused, and BB is accepted and handed back.
TEST_F(ColumnDesignerWindowTest, CloseRulesHoldWhileClosingIsProhibitedAndASystemCloseSavesAsOk) {
  open(sample.table("T", {{"A"}, {"B"}}));
  recorder.clear();
  openRow(2, [&](QdrumcnwWin& designer) {
    designer.prohibitClose();
    EXPECT_FALSE(UserDriver::find(designer, ZEMGNoteBookButton5Pad::okButton).isEnabled());
    EXPECT_FALSE(UserDriver::find(designer, ZEMGNoteBookButton5Pad::cancelButton).isEnabled());
    EXPECT_FALSE(menuItemEnabled(designer, QdrumcnwWin::closeItem));
    driver.closeFrame(designer);
    EXPECT_TRUE(designer.isModal()) << "the system close is refused";
    // Lifts the prohibition, after which OK is enabled again; without it the closes below would be
    // refused for the wrong reason.
    designer.sendEvent(ZEMGEventId::zemgDesignerClosed, 0, 0);
    EXPECT_TRUE(UserDriver::find(designer, ZEMGNoteBookButton5Pad::okButton).isEnabled());

    // A close from the system menu saves as OK does; a page that refuses keeps the window open.
    name(designer, "");
    // The empty name fails the general page's check, and with this answer the close is given up.
    driver.expectBox("QDR2291E").answer(2);
    driver.closeFrame(designer);
    EXPECT_TRUE(designer.isModal());
    name(designer, "BB");
    // The same close now goes through. Only this one hands a name back, so there is a single
    // rename event although the name was typed twice.
    driver.closeFrame(designer);
  });
  EXPECT_EQ(shownNames(), (Names{"A", "BB"}));
  EXPECT_EQ(recorder.of(ZEMGEventId::zemgColumnNameChanged).size(), 1u);
}

// Lets the checks fail in three situations: on turning away from a page, on OK with the failing
// page on top, and on OK with the failing page behind another. Each failure has to leave the
// designer open, and after answer 1 the focus is in the field at fault.
TEST_F(ColumnDesignerWindowTest, PageChecksKeepThePersonOnTheFailingPage) {
  open(sample.table("T", {{"A"}}));
  openRow(1, [&](QdrumcnwWin& designer) {
    QdrumcnbNbk& notebook = notebookOf(designer);
    turnTo(designer, 3);
    // 3000000000 lies above 2147483647, the largest signed 32-bit number, and is refused; the 12
    // typed further down passes.
    typeIn(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_AVERAGE, "3000000000");
    driver.expectBox("QDR2289E").withTitle(DesignerTexts::pageCheckTitle).answer(2);
    // Turning away checks the page being left, so the failed check keeps the distribution page on
    // top.
    turnTo(designer, 1);
    EXPECT_EQ(notebook.topPage(), notebook.distributionPageHandle());
    driver.expectBox("QDR2289E").answer(1);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
    EXPECT_TRUE(designer.isModal());
    EXPECT_TRUE(control(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_AVERAGE).hasFocus());
    typeIn(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_AVERAGE, "12");
    turnTo(designer, 1);
    name(designer, "");
    driver.expectBox("QDR2291E").answer(1);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
    EXPECT_TRUE(control(designer, QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_ENTRY_NAME).hasFocus());
    // Makes the general page valid again, so the next failure can only come from the distribution
    // page.
    name(designer, "A");
    // A page that is not on top fails (another module set its field): the check turns to it.
    controlAs<YvEntryField>(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_AVERAGE).setText("x");
    driver.expectBox("QDR2289E").answer(1);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
    EXPECT_EQ(notebook.topPage(), notebook.distributionPageHandle());
    EXPECT_TRUE(control(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_AVERAGE).hasFocus());
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
  // The value -1 stands for a figure not given. The 12 passed the check when the page was turned,
  // but no OK went through before Cancel, so it never reached the row.
  EXPECT_EQ(row(1).get_averageLength(), -1) << "nothing was handed back";
}

// The adviser works on the model column, so the description typed in the designer has to be in the
// model before it starts. That write stands on its own: the Cancel that follows does not take it
// back.
TEST_F(ColumnDesignerWindowTest, TheAdviserWritesAnExistingRowIntoTheModelFirst) {
  ZEMTable table = sample.table("T", {{"A"}});
  open(table);
  openRow(1, [&](QdrumcnwWin& designer) {
    typeIn(designer, QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_MLE_DESCRIPTION, "described");
    driver.chooseMenu(designer, QdrumcnwWin::informItem);
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
  ASSERT_EQ(ZemgAdviserJournal::starts().size(), 1u);
  EXPECT_EQ(ZemgAdviserJournal::starts()[0].rule, ZEMRuleInform);
  EXPECT_EQ(ZemgAdviserJournal::starts()[0].object, row(1).get_Column());
  EXPECT_EQ(SampleRepository::column(table, "A").get_AnnotationText(), "described");

  // A new row has no model column to write into: the commands do nothing, even when they arrive.
  create([&](QdrumcnwWin& designer) {
    // Sent straight to the window, since the menu item is disabled for a new row.
    designer.sendEvent(GvEventId::command, QdrumcnwWin::validateItem, 0);
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
  // Still the one start from the first half; the command on the new row added none.
  EXPECT_EQ(ZemgAdviserJournal::starts().size(), 1u);
  EXPECT_EQ(modelNames(table), (Names{"A"}));
}

// An open designer puts its own exception handler in place of the table designer's. Closing must
// bring the earlier one back, or the current handler would belong to a window that is gone.
TEST_F(ColumnDesignerWindowTest, TheExceptionHandlerGoesWithTheDesigner) {
  open(sample.table("T", {{"A"}}));
  GvWindow::ExceptionHandlerBase* tableHandler = GvWindow::exceptionHandler();
  ASSERT_NE(tableHandler, nullptr);
  openRow(1, [&](QdrumcnwWin& designer) {
    EXPECT_NE(GvWindow::exceptionHandler(), tableHandler);
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
  EXPECT_EQ(GvWindow::exceptionHandler(), tableHandler);
}

// Two records named B exist side by side until the save: the deleted one keeps position 2 and the
// new one takes position 4. The save must drop the first and make the second, after which the
// positions close up to A, C, B.
TEST_F(ColumnDesignerWindowTest, ANameOfADeletedColumnCanGoToANewColumnInTheSameSave) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}, {"C"}});
  open(table);
  deleteRow(2);
  create([&](QdrumcnwWin& designer) {
    // The name check has to pass over the deleted record here, while the name of a column that is
    // still there is refused.
    name(designer, "B");
    chooseType(designer, "CHAR");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_EQ(namesByPosition(), (Names{"A", "B", "C", "B"})) << "the deleted record waits for the save";

  apply();
  EXPECT_EQ(modelNames(table), (Names{"A", "C", "B"}));
  EXPECT_EQ(SampleRepository::column(table, "B").get_Type(), ZEMColumnEnum::CHAR);
  EXPECT_EQ(namesByPosition(), (Names{"A", "C", "B"}));
}
