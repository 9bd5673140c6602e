// The row object writes itself into its model column when the save performs its action: the type by its
// origin (local, shared, reference) and the other values as the column designer left them.

#include <gtest/gtest.h>

#include <functional>

#include "column_designer/ColumnDesignerFixture.h"
#include "qdrum/repository/YvDataElement.h"

namespace {
// Changes row objects and checks what the save made of them in the model's columns, which are
// fetched again by name so that the row's own values cannot stand in for saved ones. The first
// test sets the rows directly, hands them back and applies; the second calls save itself on a row
// that has no column yet; the third makes each edit through the pages of the column designer and
// leaves by OK. A row has to be handed back before Apply for its values to reach the model.
class RowSaveTest : public ColumnDesignerFixture {};
}  // namespace

TEST_F(RowSaveTest, EachTypeOriginIsWrittenAsItsRulesSay) {
  ZEMTable table =
      sample.table("T", {{"S"},
                         {"L", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::Null, ZEMColumnEnum::Constant},
                         {"R"},
                         {"LV", ZEMColumnEnum::LONG_VARCHAR, 100},
                         {"I", ZEMColumnEnum::INTEGER}});
  YvDataElement* money = sample.dataElement("MONEY", ZEMColumnEnum::DECIMAL, 0, 11, 2);
  YvDataElement* code = sample.dataElement("CODE", ZEMColumnEnum::CHAR, 5);
  SampleRepository::column(table, "S").set_SharedDataElement(money);
  SampleRepository::column(table, "R").set_SharedDataElement(money);
  SampleRepository::column(table, "L").set_initialValue("7");
  open(table);

  QdrumtccObject& s = row(1);  // shared, made local
  s.set_TypeOrigin(ZEMColumnEnum::LOCAL);
  s.set_DataType(ZEMColumnEnum::CHAR);
  s.set_Length(12);
  s.set_Label("Local now");
  s.set_WhereClauseFreq(9);
  QdrumtccObject& l = row(2);  // local, made shared
  l.set_SharedDataElement("CODE", code);
  l.set_TypeOrigin(ZEMColumnEnum::SHARED);
  // Set against the CHAR of CODE on purpose: once the origin is SHARED, the row's own type must
  // not reach the column.
  l.set_DataType(ZEMColumnEnum::SMALLINT);
  // The column started with a constant default of 7. Changing the option away from constant must
  // leave that value where it is.
  l.set_Default(ZEMColumnEnum::SystemDefault);
  QdrumtccObject& r = row(3);  // shared, type given by reference
  r.set_TypeOrigin(ZEMColumnEnum::REFERENCE);
  r.set_DataType(ZEMColumnEnum::VARCHAR);
  r.set_Length(20);
  QdrumtccObject& lv = row(4);
  lv.set_Length(500);
  QdrumtccObject& i = row(5);
  // An INTEGER column does not take the precision, so the 9 must not arrive and 0 is expected
  // below, while the length of 4 is written.
  i.set_Precision(9);
  i.set_Length(4);
  for (long position = 1; position <= 5; ++position) returnRow(row(position));
  apply();

  ZEMColumn savedS = SampleRepository::column(table, "S");
  EXPECT_EQ(savedS.get_TypeOrigin(), ZEMColumnEnum::LOCAL);
  EXPECT_EQ(savedS.get_SharedDataElement(), nullptr);
  EXPECT_EQ(savedS.get_Type(), ZEMColumnEnum::CHAR);
  EXPECT_EQ(savedS.get_Length(), 12);
  EXPECT_EQ(savedS.get_Label(), "Local now");
  EXPECT_EQ(savedS.get_UsedInWhereClauseFreq(), 9);

  ZEMColumn savedL = SampleRepository::column(table, "L");
  EXPECT_EQ(savedL.get_TypeOrigin(), ZEMColumnEnum::SHARED);
  EXPECT_EQ(savedL.get_SharedDataElement(), code);
  EXPECT_EQ(savedL.get_Type(), ZEMColumnEnum::CHAR) << "the element's type, not the row's";
  EXPECT_EQ(savedL.get_defaultOption(), ZEMColumnEnum::SystemDefault);
  EXPECT_EQ(savedL.get_initialValue(), "7") << "only a constant default writes the value";

  ZEMColumn savedR = SampleRepository::column(table, "R");
  EXPECT_EQ(savedR.get_SharedDataElement(), money) << "a reference type keeps the link";
  // The link has to be dropped before the column's own type and length can be read. This changes
  // the model, so it comes after the check that the link was kept.
  savedR.set_SharedDataElement(nullptr);
  EXPECT_EQ(savedR.get_Type(), ZEMColumnEnum::VARCHAR) << "but its own type was written";
  EXPECT_EQ(savedR.get_Length(), 20);

  EXPECT_EQ(SampleRepository::column(table, "LV").get_Length(), 100) << "long types keep their length";
  ZEMColumn savedI = SampleRepository::column(table, "I");
  EXPECT_EQ(savedI.get_Length(), 4);
  EXPECT_EQ(savedI.get_Precision(), 0);
}

TEST_F(RowSaveTest, RowWithoutColumnCreatesItOnceInTheTableGiven) {
  ZEMTable table = sample.table("T", {{"A"}});
  // Neither a column nor anything else is given to the row, so the first save has to create the
  // column in the table passed to it.
  QdrumtccObject created(nullptr, nullptr);
  created.set_ColumnName("NEW");
  created.set_DataType(ZEMColumnEnum::CHAR);
  created.set_Length(3);
  EXPECT_EQ(created.save(&table), 1);
  ASSERT_NE(created.get_Column(), nullptr);
  // The first save left the new column in the row, so the second finds it there and returns 0 for
  // nothing created. The names below confirm that there is one NEW, not two.
  EXPECT_EQ(created.save(&table), 0);
  EXPECT_EQ(modelNames(table), (std::vector<GvString>{"A", "NEW"}));
  EXPECT_EQ(SampleRepository::column(table, "NEW").get_Length(), 3);
}

// OK in the column designer hands the row back only when a value changed: an edit of the description,
// the label or the sorting frequency alone is such a change, and the save writes it into the model.
TEST_F(RowSaveTest, AnEditOfOnlyTheDescriptionLabelOrSortingFrequencyIsSaved) {
  // One edit with everything it needs: the page it is made on, the typing, and the test of the
  // saved column. The page is a pointer to a member function of the notebook, which std::function
  // calls with the notebook as its object.
  struct Case {
    const char* what;
    std::function<GvPageHandle(QdrumcnbNbk&)> page;
    std::function<void(QdrumcnwWin&)> edit;
    std::function<bool(const ZEMColumn&)> saved;
  } cases[] = {
      {"description", &QdrumcnbNbk::generalPageHandle,
       [this](QdrumcnwWin& designer) {
         typeIn(designer, QdrumcpiPnl::pageId, QdrumcpiPnl::QDRUMCPI_MLE_DESCRIPTION, "Carrier's note");
       },
       [](const ZEMColumn& column) { return column.get_AnnotationText() == "Carrier's note"; }},
      {"label", &QdrumcnbNbk::optionsPageHandle,
       [this](QdrumcnwWin& designer) {
         typeIn(designer, QdrumcpaPnl::pageId, QdrumcpaPnl::QDRUMCPA_ENTRY_LABEL, "Note");
       },
       [](const ZEMColumn& column) { return column.get_Label() == "Note"; }},
      {"sorting frequency", &QdrumcnbNbk::workloadPageHandle,
       [this](QdrumcnwWin& designer) {
         driver.spinTo(control(designer, QdrumcpwPnl::pageId, QdrumcpwPnl::spinIds[QdrumcpwPnl::sorting]), 7);
       },
       [](const ZEMColumn& column) { return column.get_UsageInSortingClauseFreq() == 7; }},
  };
  ZEMTable table = sample.table("T", {{"ID"}, {"NOTE", ZEMColumnEnum::VARCHAR, 200}});
  open(table);
  // The cases share one table and one row, so each starts from what the one before saved. They
  // stay independent because each changes a different value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openRow(2, [&](QdrumcnwWin& designer) {
      // The page is known by its handle but turned to by its position, so the notebook translates
      // one into the other.
      turnTo(designer, notebookOf(designer).positionOf(c.page(notebookOf(designer))));
      c.edit(designer);
      pad(designer, ZEMGNoteBookButton5Pad::okButton);
    });
    apply();
    EXPECT_TRUE(c.saved(SampleRepository::column(table, "NOTE")));
  }
}
