// The columns page lists the table's columns: order, the texts of each column, the container's
// headings, and the row object's display rules and notebook data.

#include <gtest/gtest.h>

#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/model/ZEMColumnTypeDefinition.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"
#include "support/ColumnsPageFixture.h"

namespace {
using Texts = std::vector<GvString>;
// Expected wording comes from the resource library by id, so these tests keep passing when a text
// is reworded and fail only when a row uses the wrong id.
GvString text(unsigned long id) {
  return GvResourceLibrary::text(id);
}

class ColumnListTest : public ColumnsPageFixture {};
}  // namespace

// Everything is prepared in the model before open(), because the page builds its rows from the
// table at that moment. The sample varies type, nullability, default and kind of data from column
// to column, so a text put in the wrong place shows up.
TEST_F(ColumnListTest, ExistingColumnsAppearInTableOrderWithTheirTexts) {
  ZEMTable table = sample.table(
      "ORDERS",
      {{"ID", ZEMColumnEnum::INTEGER, 0, 0, 0, ZEMColumnEnum::NotNull},
       {"NAME", ZEMColumnEnum::VARCHAR, 40},
       {"PRICE", ZEMColumnEnum::DECIMAL, 0, 9, 2, ZEMColumnEnum::NotNullWithDefault,
        ZEMColumnEnum::SystemDefault},
       {"RATE", ZEMColumnEnum::FLOAT, 0, 22, 0, ZEMColumnEnum::NotNullUnique, ZEMColumnEnum::NullDefault},
       {"NOTE", ZEMColumnEnum::LONG_VARCHAR, 100, 0, 0, ZEMColumnEnum::Null, ZEMColumnEnum::User},
       {"CODE", ZEMColumnEnum::CHAR, 3, 0, 0, ZEMColumnEnum::Null, ZEMColumnEnum::Constant},
       {"BORN", ZEMColumnEnum::DATE, 0, 0, 0, ZEMColumnEnum::Null, ZEMColumnEnum::CurrentSQLID}});
  // column() returns an object by value, yet setting a type on that temporary reaches the table:
  // the rows below show the new kinds. Kind0 appears as the "none" text, Kind1 as bit, Kind2 as
  // sbcs and Kind3 as mixed, while the columns left alone show "Undefined".
  SampleRepository::column(table, "NAME").set_Type(ZEMColumnEnum::VARCHAR, ZEMColumnEnum::Kind2);
  SampleRepository::column(table, "ID").set_Type(ZEMColumnEnum::INTEGER, ZEMColumnEnum::Kind0);
  SampleRepository::column(table, "CODE").set_Type(ZEMColumnEnum::CHAR, ZEMColumnEnum::Kind1);
  SampleRepository::column(table, "BORN").set_Type(ZEMColumnEnum::DATE, ZEMColumnEnum::Kind3);
  SampleRepository::column(table, "NOTE").set_Comment("free text");
  // PRICE is created with precision 9, but the row must show 11, the precision of the shared
  // element. The byte count agrees with that: 11 packed digits take 11 / 2 + 1 = 6 bytes in whole
  // division, where 9 digits would take 5.
  YvDataElement* money = sample.dataElement("MONEY", ZEMColumnEnum::DECIMAL, 0, 11, 2);
  SampleRepository::column(table, "PRICE").set_SharedDataElement(money);
  open(table);

  EXPECT_EQ(shownNames(), (Texts{"ID", "NAME", "PRICE", "RATE", "NOTE", "CODE", "BORN"}));
  // Each row lists eleven texts in heading order, from the name to the comment. The byte count can
  // differ from the length: VARCHAR 40 gives 42, two bytes more, and LONG VARCHAR gives -1 and
  // shows no length although 100 was set.
  const struct {
    long position;
    Texts texts;
  } rows[] = {
      {1,
       {"ID", "INTEGER", "", "", "", text(DesignerTexts::notNull), "", text(DesignerTexts::none), "4", "",
        ""}},
      {2,
       {"NAME", "VARCHAR", "40", "", "", text(DesignerTexts::nullable), "", text(DesignerTexts::sbcs), "42",
        "", ""}},
      {3,
       {"PRICE", "DECIMAL", "", "11", "2", text(DesignerTexts::withDefault),
        text(DesignerTexts::systemDefault), "Undefined", "6", "MONEY", ""}},
      {4,
       {"RATE", "FLOAT", "", "22", "", text(DesignerTexts::notNullUnique), text(DesignerTexts::nullDefault),
        "Undefined", "8", "", ""}},
      {5,
       {"NOTE", "LONG VARCHAR", "", "", "", text(DesignerTexts::nullable), text(DesignerTexts::userDefault),
        "Undefined", "-1", "", "free text"}},
      {6,
       {"CODE", "CHAR", "3", "", "", text(DesignerTexts::nullable), text(DesignerTexts::constantDefault),
        text(DesignerTexts::bit), "3", "", ""}},
      {7,
       {"BORN", "DATE", "", "", "", text(DesignerTexts::nullable), text(DesignerTexts::sqlidDefault),
        text(DesignerTexts::mixed), "4", "", ""}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.position);
    EXPECT_EQ(shownRow(r.position), r.texts);
  }
  // rowAt() counts from 0 while shownRow() counts from 1, so this is the row checked above as
  // position 1.
  EXPECT_EQ(container().cursoredRow(), container().rowAt(0)) << "the first row is selected";
}

TEST_F(ColumnListTest, SizesShowOnlyForTheTypesThatHaveThem) {
  // The flags say which of the three size texts a type may show. FLOAT has a precision but no
  // scale, and the LONG types show no length, unlike their shorter relatives.
  const struct {
    ZEMColumnEnum::DataType type;
    const char* name;
    bool length, precision, scale;
  } cases[] = {
      {ZEMColumnEnum::INTEGER, "INTEGER", false, false, false},
      {ZEMColumnEnum::SMALLINT, "SMALLINT", false, false, false},
      {ZEMColumnEnum::FLOAT, "FLOAT", false, true, false},
      {ZEMColumnEnum::DECIMAL, "DECIMAL", false, true, true},
      {ZEMColumnEnum::CHAR, "CHAR", true, false, false},
      {ZEMColumnEnum::VARCHAR, "VARCHAR", true, false, false},
      {ZEMColumnEnum::LONG_VARCHAR, "LONG VARCHAR", false, false, false},
      {ZEMColumnEnum::GRAPHIC, "GRAPHIC", true, false, false},
      {ZEMColumnEnum::VARGRAPHIC, "VARGRAPHIC", true, false, false},
      {ZEMColumnEnum::LONG_VARGRAPHIC, "LONG VARGRAPHIC", false, false, false},
      {ZEMColumnEnum::DATE, "DATE", false, false, false},
      {ZEMColumnEnum::TIME, "TIME", false, false, false},
      {ZEMColumnEnum::TIMESTAMP, "TIMESTAMP", false, false, false},
      {ZEMColumnEnum::UNDEFINED, "UNDEFINED", false, false, false},
  };
  // The table starts without columns; constructing a ZEMColumn with the table as its second
  // argument is what adds one in the loop below.
  ZEMTable table = sample.table("TYPES", {});
  for (const auto& c : cases) {
    ZEMColumn column(GvString("C") + c.name, table);
    column.set_Type(c.type, ZEMColumnEnum::NoKind);
    // All three sizes are set for every type, so an empty text proves that the row suppressed the
    // value, not that the value was missing.
    column.set_StrLength(10);
    column.set_Precision(7);
    column.set_Scale(3);
  }
  open(table);

  // The counter is raised before use because shownRow() counts from 1. The pairing with the cases
  // holds only while rows appear in the order their columns were created.
  long position = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Texts shown = shownRow(++position);
    EXPECT_EQ(shown[1], c.name);
    EXPECT_EQ(shown[2], c.length ? "10" : "");
    EXPECT_EQ(shown[3], c.precision ? "7" : "");
    EXPECT_EQ(shown[4], c.scale ? "3" : "");
  }
}

TEST_F(ColumnListTest, ContainerHasElevenHeadedColumnsSplitAfterTheName) {
  open(sample.table("T", {{"ID"}}));
  // This order is also the index order of the texts from shownRow(): 1 is the data type, 2 the
  // length, 10 the comment. Moving a heading therefore shifts the indexes used in the other tests.
  const unsigned long headings[] = {
      DesignerTexts::name,          DesignerTexts::dataType,   DesignerTexts::length,
      DesignerTexts::precision,     DesignerTexts::scale,      DesignerTexts::nulls,
      DesignerTexts::withDefault,   DesignerTexts::kindOfData, DesignerTexts::byteCount,
      DesignerTexts::sharedElement, DesignerTexts::comment};
  auto columns = container().columns();
  // The check has to stop the test on failure, since the loop runs over the container's columns
  // and a twelfth one would read past the end of the headings.
  ASSERT_EQ(columns.size(), std::size(headings));
  for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(columns[i]->headingText(), text(headings[i]));
  EXPECT_EQ(container().splitColumn(), columns.front());
  EXPECT_EQ(container().splitPosition(), 200);
  EXPECT_EQ(container().view(), GvCnrCtl::Attribute::detailsView);
  EXPECT_EQ(container().id(), QdrumtccCnr::containerId);
}

TEST_F(ColumnListTest, RowDisplayRulesForOddCodesAndSetterOrder) {
  // With both pointers null there is no model column to read, so each text comes from the row's
  // starting state or from a setter called here.
  QdrumtccObject row(nullptr, nullptr);
  for (QdrumtccObject::Display d :
       {QdrumtccObject::NameText, QdrumtccObject::DataTypeText, QdrumtccObject::LengthText,
        QdrumtccObject::DefaultText, QdrumtccObject::KindOfDataText, QdrumtccObject::ByteCountText})
    EXPECT_EQ(row.displayText(d), "") << d;
  EXPECT_EQ(row.displayText(QdrumtccObject::NullsText), text(DesignerTexts::nullable))
      << "a row without column allows nulls";

  // The casts pass bare numbers where named codes are expected. An unknown data type falls back to
  // "UNDEFINED", but an unknown kind, default or nullability gives an empty text. NoKind is a
  // named code, hence its "Undefined".
  row.set_DataType(static_cast<ZEMColumnEnum::DataType>(20));
  EXPECT_EQ(row.displayText(QdrumtccObject::DataTypeText), "UNDEFINED");
  row.set_BitData(ZEMColumnEnum::NoKind);
  EXPECT_EQ(row.displayText(QdrumtccObject::KindOfDataText), "Undefined");
  row.set_BitData(static_cast<ZEMColumnEnum::KindOfData>(7));
  EXPECT_EQ(row.displayText(QdrumtccObject::KindOfDataText), "");
  row.set_Default(static_cast<ZEMColumnEnum::DefaultValue>('X'));
  EXPECT_EQ(row.displayText(QdrumtccObject::DefaultText), "");
  row.set_Nulls(static_cast<ZEMColumnEnum::Nullable>(9));
  EXPECT_EQ(row.displayText(QdrumtccObject::NullsText), "");

  // Length, precision and scale texts follow the type held when their setter ran.
  row.set_DataType(ZEMColumnEnum::DATE);
  // The value and its text part ways here: 10 is stored, but the text stays empty because the row
  // is a DATE. Switching to CHAR does not rebuild the text; only the next set_Length does. Callers
  // must set the type before the sizes.
  row.set_Length(10);
  EXPECT_EQ(row.get_Length(), 10);
  EXPECT_EQ(row.displayText(QdrumtccObject::LengthText), "");
  row.set_DataType(ZEMColumnEnum::CHAR);
  EXPECT_EQ(row.displayText(QdrumtccObject::LengthText), "");
  row.set_Length(10);
  EXPECT_EQ(row.displayText(QdrumtccObject::LengthText), "10");
  // Zero is a real byte count and shows as "0"; the empty text seen earlier belongs to a row whose
  // count was never set.
  row.set_ByteCount(0);
  EXPECT_EQ(row.displayText(QdrumtccObject::ByteCountText), "0");
}

TEST_F(ColumnListTest, NotebookDataLoadsOnceAndTheChangeFlagsClearEveryTime) {
  ZEMTable table = sample.table("T", {{"ID"}, {"NAME", ZEMColumnEnum::CHAR, 8}});
  // The setters go through this local object, and the row finds the values later, so it refers to
  // the same model column that the table holds.
  ZEMColumn name = SampleRepository::column(table, "NAME");
  name.set_Label("Name label");
  name.set_AnnotationText("who it is");
  name.set_NoOfDistinctValues(40);
  name.set_UsedAsJoinColFreq(7);
  // Statistics are stored apart from the column. The 1234 distinct values come from here, whereas
  // the 40 set on the column is read back through get_initialNumberOfDistinctValues.
  sample.statistics(table, "NAME", 1234, "AARON", "ZOE");
  open(table);
  // The qualifier is needed: the new variable hides the fixture's row() even inside its own
  // initializer.
  QdrumtccObject& row = this->row(2);

  // Both flags are raised before the first load, so the zeros checked below come from
  // initializeNotebookData and not from a fresh row.
  row.set_NameChanged(1);
  row.set_NullsChanged(1);
  row.initializeNotebookData();
  GvString value;
  row.get_Label(value);
  EXPECT_EQ(value, "Name label");
  EXPECT_EQ(row.get_Description(), "who it is");
  EXPECT_EQ(row.get_initialNumberOfDistinctValues(), 40);
  EXPECT_EQ(row.get_JoinFreq(), 7);
  EXPECT_EQ(row.get_NumberOfDistinctValues(), 1234);
  row.get_SecondLowestValue(value);
  EXPECT_EQ(value, "AARON");
  row.get_SecondHighestValue(value);
  EXPECT_EQ(value, "ZOE");
  row.get_OwningTableDefName(value);
  EXPECT_EQ(value, table.get_TableDefinition()->getFullName());
  EXPECT_EQ(row.get_NameChanged(), 0);
  EXPECT_EQ(row.get_NullsChanged(), 0);

  // What the designer edited survives a second opening; the flags still clear.
  row.set_Label("edited");
  // Raising the flag again separates the two duties of the call: a second load would bring back
  // "Name label", while a call that did nothing at all would leave this flag at 1.
  row.set_NameChanged(1);
  row.initializeNotebookData();
  row.get_Label(value);
  EXPECT_EQ(value, "edited");
  EXPECT_EQ(row.get_NameChanged(), 0);
}
