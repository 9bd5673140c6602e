// The column designer's options page: nullability and default by data type and target version, the
// field procedure as the type and length change on the general page, and what the page writes.

#include <gtest/gtest.h>

#include "column_designer/ColumnDesignerFixture.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvRadioButton.h"

namespace {
using Page = QdrumcpaPnl;

// Works on the options page while the general page stays within reach: some tests turn to page 1,
// change the type or length there, and turn back to see what the options page makes of it.
class OptionsPageTest : public ColumnPageTest<Page> {
 protected:
  bool chosen(QdrumcnwWin& designer, unsigned long id) {
    GvWindow& button = field(designer, id);
    // One helper serves both kinds of button: the check box is tried first, and whatever is not a
    // check box is taken as a radio button.
    if (auto* box = dynamic_cast<YvCheckBox*>(&button)) return box->isSelected();
    return UserDriver::as<YvRadioButton>(button).isSelected();
  }
  bool editable(QdrumcnwWin& designer, unsigned long id) {
    return !UserDriver::as<YvEntryField>(field(designer, id)).isReadOnly();
  }
  void check(QdrumcnwWin& designer, unsigned long id, bool on) { driver.check(field(designer, id), on); }
  void choose(QdrumcnwWin& designer, unsigned long id) { driver.press(field(designer, id)); }
  // The label's enabled state and the entry's read-only state are separate, so both must agree
  // before the field procedure counts as offered.
  bool fieldProcedureOffered(QdrumcnwWin& designer) {
    return enabled(designer, Page::QDRUMCPA_TEXT_FIELDPROC_NAME) &&
           editable(designer, Page::QDRUMCPA_ENTRY_FIELDPROC_NAME);
  }
  ZEMTable oneColumn(SampleColumn column) { return sample.table("T", {column}); }
};
}  // namespace

TEST_F(OptionsPageTest, TheFieldProcedureFollowsTypeLengthAndDefault) {
  open(oneColumn({"C", ZEMColumnEnum::VARCHAR, 100}));
  openRow(1, [&](QdrumcnwWin& designer) {
    turnTo(designer, 2);
    EXPECT_TRUE(fieldProcedureOffered(designer));
    typeIn(designer, Page::pageId, Page::QDRUMCPA_ENTRY_FIELDPROC_NAME, "FP1");
    EXPECT_FALSE(enabled(designer, Page::QDRUMCPA_CHECK_DEFAULT)) << "a field procedure has no default";
    typeIn(designer, Page::pageId, Page::QDRUMCPA_ENTRY_FIELDPROC_NAME, "");
    EXPECT_TRUE(enabled(designer, Page::QDRUMCPA_CHECK_DEFAULT));
    // The exclusion works in both directions: a procedure name switches the default off, and a
    // checked default withdraws the procedure.
    check(designer, Page::QDRUMCPA_CHECK_DEFAULT, true);
    EXPECT_FALSE(fieldProcedureOffered(designer));
    check(designer, Page::QDRUMCPA_CHECK_DEFAULT, false);
    // Entered again so that the steps below have a procedure to take away; the last step must
    // leave the name empty and the row without one.
    typeIn(designer, Page::pageId, Page::QDRUMCPA_ENTRY_FIELDPROC_NAME, "FP1");
    typeIn(designer, Page::pageId, Page::QDRUMCPA_ENTRY_FIELDPROC_PARMS, "P");

    // Each length and type the general page reports as the person leaves it.
    struct Step {
      const char* type;
      // Null for a type without a length, so that nothing is typed into an entry that is switched
      // off.
      const char* length;
      bool offered;
    };
    // The column began as VARCHAR 100, where the procedure was offered. Raising it to 255
    // withdraws it, CHAR 200 brings it back, and INTEGER withdraws it again, so each step turns
    // the previous answer around.
    for (Step step :
         {Step{"VARCHAR", "255", false}, Step{"CHAR", "200", true}, Step{"INTEGER", nullptr, false}}) {
      SCOPED_TRACE(std::string(step.type) + " " + (step.length ? step.length : ""));
      turnTo(designer, 1);
      chooseType(designer, step.type);
      if (step.length) length(designer, step.length);
      turnTo(designer, 2);
      EXPECT_EQ(fieldProcedureOffered(designer), step.offered);
    }
    EXPECT_EQ(text(designer, Page::pageId, Page::QDRUMCPA_ENTRY_FIELDPROC_NAME), "");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  GvString procedure;
  row(1).get_FieldProcName(procedure);
  EXPECT_EQ(procedure, "") << "a procedure taken away is not written";
}

TEST_F(OptionsPageTest, UserAndSqlidNeedACharacterDefaultOfEightOrMore) {
  // Length 8 is the shortest that still offers USER and SQLID, so the later 7 is one step below
  // the limit.
  open(oneColumn({"C", ZEMColumnEnum::CHAR, 8, 0, 0, ZEMColumnEnum::NotNull}));
  openRow(1, [&](QdrumcnwWin& designer) {
    turnTo(designer, 2);
    check(designer, Page::QDRUMCPA_CHECK_DEFAULT, true);
    EXPECT_TRUE(enabled(designer, Page::QDRUMCPA_RADIO_USER));
    EXPECT_TRUE(enabled(designer, Page::QDRUMCPA_RADIO_SQLID));
    choose(designer, Page::QDRUMCPA_RADIO_USER);
    turnTo(designer, 1);
    length(designer, "7");
    turnTo(designer, 2);
    EXPECT_FALSE(enabled(designer, Page::QDRUMCPA_RADIO_USER));
    // The button must lose its selection as well as be disabled, because the saved default follows
    // the selected choice.
    EXPECT_FALSE(chosen(designer, Page::QDRUMCPA_RADIO_USER));
    EXPECT_TRUE(chosen(designer, Page::QDRUMCPA_RADIO_SYSTEM)) << "the choice moves to the system default";
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_EQ(row(1).get_Default(), ZEMColumnEnum::SystemDefault);
  EXPECT_EQ(row(1).get_Length(), 7);
}

TEST_F(OptionsPageTest, DefaultChoicesAndWhatTheyWrite) {
  ZEMTable table = sample.table("T", {{"N", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
                                      {"K", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::Null}});
  open(table);
  // A constant default keeps its choice and value through a fill and a save.
  openRow(1, [&](QdrumcnwWin& designer) {
    turnTo(designer, 2);
    check(designer, Page::QDRUMCPA_CHECK_DEFAULT, true);
    choose(designer, Page::QDRUMCPA_RADIO_CONSTANT);
    EXPECT_FALSE(chosen(designer, Page::QDRUMCPA_RADIO_SYSTEM));
    typeIn(designer, Page::pageId, Page::QDRUMCPA_ENTRY_CONSTANT, "42");
    pad(designer, ZEMGNoteBookButton5Pad::applyButton);
    // Makes the page fill its controls again without reopening the designer. Apply comes first so
    // that the row already holds the constant the fill has to show.
    designer.sendEvent(KStandardEventId::setControls, 0, 0);
    EXPECT_TRUE(chosen(designer, Page::QDRUMCPA_RADIO_CONSTANT));
    EXPECT_EQ(text(designer, Page::pageId, Page::QDRUMCPA_ENTRY_CONSTANT), "42");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  GvString constant;
  row(1).get_DefaultConstant(constant);
  EXPECT_EQ(row(1).get_Default(), ZEMColumnEnum::Constant);
  EXPECT_EQ(constant, "42");

  // A NULL default makes a column that allows nulls; without a default the option is none.
  openRow(2, [&](QdrumcnwWin& designer) {
    turnTo(designer, 2);
    check(designer, Page::QDRUMCPA_CHECK_NULLS_NOT_ALLOWED, true);
    check(designer, Page::QDRUMCPA_CHECK_DEFAULT, true);
    EXPECT_FALSE(enabled(designer, Page::QDRUMCPA_RADIO_NULL)) << "not while nulls are not allowed";
    check(designer, Page::QDRUMCPA_CHECK_NULLS_NOT_ALLOWED, false);
    choose(designer, Page::QDRUMCPA_RADIO_NULL);
    EXPECT_FALSE(chosen(designer, Page::QDRUMCPA_CHECK_NULLS_NOT_ALLOWED));
    // With NULL as the default the check box is locked, so the column cannot refuse nulls and
    // default to NULL at once.
    EXPECT_FALSE(enabled(designer, Page::QDRUMCPA_CHECK_NULLS_NOT_ALLOWED));
    pad(designer, ZEMGNoteBookButton5Pad::applyButton);
    // Read after Apply, while the designer is still open, because the steps below overwrite this
    // default with none.
    EXPECT_EQ(row(2).get_Default(), ZEMColumnEnum::NullDefault);
    EXPECT_EQ(row(2).get_Nulls(), ZEMColumnEnum::Null);
    check(designer, Page::QDRUMCPA_CHECK_DEFAULT, false);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_EQ(row(2).get_Default(), ZEMColumnEnum::NoDefault);

  apply();
  EXPECT_EQ(SampleRepository::column(table, "N").get_initialValue(), "42");
  EXPECT_EQ(SampleRepository::column(table, "K").get_defaultOption(), ZEMColumnEnum::NoDefault);
}

TEST_F(OptionsPageTest, AKeyColumnKeepsItsNullability) {
  open(sample.table("T", {{"A", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull}, {"B"}}));
  // Both kinds of key are marked in the open page's data set, A as primary and B as unique key,
  // and either is enough to lock the check box.
  page().columnDataSet().elementWithKey("A")->set_PrimaryKey();
  page().columnDataSet().elementWithKey("B")->add_UniqueKey();
  for (long position : {1, 2}) {
    openRow(position, [&](QdrumcnwWin& designer) {
      EXPECT_FALSE(enabled(designer, Page::QDRUMCPA_CHECK_NULLS_NOT_ALLOWED)) << position;
      pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
    });
  }
}

TEST_F(OptionsPageTest, TheNullsMarkIsSetOnlyBetweenAllowingAndRefusingNulls) {
  open(sample.table(
      "T", {{"A", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull, ZEMColumnEnum::SystemDefault},
            {"B", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull}}));
  // Events recorded while the table was opened must not count, since the test goes on to require
  // an empty list.
  recorder.clear();
  openRow(1, [&](QdrumcnwWin& designer) {
    turnTo(designer, 2);
    EXPECT_TRUE(chosen(designer, Page::QDRUMCPA_CHECK_NULLS_NOT_ALLOWED)) << "not null with default";
    EXPECT_TRUE(chosen(designer, Page::QDRUMCPA_CHECK_DEFAULT));
    EXPECT_TRUE(chosen(designer, Page::QDRUMCPA_RADIO_SYSTEM));
    // An edit that has nothing to do with nulls, so an event would have to come from the save
    // treating the default as a change of nullability.
    typeIn(designer, Page::pageId, Page::QDRUMCPA_ENTRY_COMMENT, "c");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_EQ(row(1).get_Nulls(), ZEMColumnEnum::NotNull);
  EXPECT_EQ(row(1).get_Default(), ZEMColumnEnum::SystemDefault);
  openRow(2, [&](QdrumcnwWin& designer) {
    turnTo(designer, 2);
    // B gains a default but still refuses nulls, so this save must not raise the event either.
    check(designer, Page::QDRUMCPA_CHECK_DEFAULT, true);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_TRUE(recorder.of(ZEMGEventId::zemgColumnNullsChanged).empty());
  openRow(2, [&](QdrumcnwWin& designer) {
    turnTo(designer, 2);
    check(designer, Page::QDRUMCPA_CHECK_NULLS_NOT_ALLOWED, false);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  // Counts from the clear at the top, so it covers three saves: two that kept nulls refused and
  // the one that allowed them.
  ASSERT_EQ(recorder.of(ZEMGEventId::zemgColumnNullsChanged).size(), 1u);
}

TEST_F(OptionsPageTest, TargetVersion257OffersTheSystemDefaultOnlyAndLetsItGo) {
  // Set up before the table is opened, so the page meets the target version when it is first
  // filled.
  sample.system("OLDSYS", 257);
  open(sample.table(
      "T", {{"A", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull, ZEMColumnEnum::SystemDefault},
            {"B", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::Null}}));
  openRow(2, [&](QdrumcnwWin& designer) {
    turnTo(designer, 2);
    for (unsigned long id :
         {Page::QDRUMCPA_GROUP_DEFAULT, Page::QDRUMCPA_RADIO_CONSTANT, Page::QDRUMCPA_ENTRY_CONSTANT,
          Page::QDRUMCPA_RADIO_USER, Page::QDRUMCPA_RADIO_SQLID, Page::QDRUMCPA_RADIO_NULL})
      EXPECT_FALSE(field(designer, id).isVisible()) << id;
    for (unsigned long id :
         {Page::QDRUMCPA_CHECK_NULLS_NOT_ALLOWED, Page::QDRUMCPA_CHECK_DEFAULT, Page::QDRUMCPA_RADIO_SYSTEM})
      EXPECT_TRUE(field(designer, id).isVisible()) << id;
    EXPECT_FALSE(enabled(designer, Page::QDRUMCPA_CHECK_DEFAULT)) << "only for a column without nulls";
    // The order matters: the default can be checked only after nulls are refused.
    check(designer, Page::QDRUMCPA_CHECK_NULLS_NOT_ALLOWED, true);
    EXPECT_TRUE(enabled(designer, Page::QDRUMCPA_CHECK_DEFAULT));
    check(designer, Page::QDRUMCPA_CHECK_DEFAULT, true);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  // This version has a combined value for not null with default. In the test above, a column that
  // refuses nulls and has the system default is saved as plain NotNull.
  EXPECT_EQ(row(2).get_Nulls(), ZEMColumnEnum::NotNullWithDefault);
  EXPECT_EQ(row(2).get_Default(), ZEMColumnEnum::SystemDefault);

  // Not null with the system default opens and saves so, without a nulls mark for the key pages; its
  // default can be taken away again.
  recorder.clear();
  openRow(1, [&](QdrumcnwWin& designer) {
    turnTo(designer, 2);
    EXPECT_TRUE(chosen(designer, Page::QDRUMCPA_CHECK_DEFAULT));
    typeIn(designer, Page::pageId, Page::QDRUMCPA_ENTRY_COMMENT, "c");
    // Apply writes NotNullWithDefault and the later OK writes NotNull. Both values refuse nulls,
    // so no event is due for either save.
    pad(designer, ZEMGNoteBookButton5Pad::applyButton);
    EXPECT_EQ(row(1).get_Nulls(), ZEMColumnEnum::NotNullWithDefault);
    check(designer, Page::QDRUMCPA_CHECK_DEFAULT, false);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_TRUE(recorder.of(ZEMGEventId::zemgColumnNullsChanged).empty());
  EXPECT_EQ(row(1).get_Nulls(), ZEMColumnEnum::NotNull);
  EXPECT_EQ(row(1).get_Default(), ZEMColumnEnum::NoDefault);
}
