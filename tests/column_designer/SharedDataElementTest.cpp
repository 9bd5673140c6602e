// A column that takes its type from a shared data element of the repository: the search the general
// page asks for, taking the chosen element, opening it and clearing the link, and what reaches the model.

#include <gtest/gtest.h>

#include "column_designer/ColumnDesignerFixture.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/presentation/FLRSettingsWindow.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvVersionString.h"
#include "qdrum/services/YvSearchRepositoryDialog.h"

namespace {
using Page = QdrumcpiPnl;

// Drives the search dialog next to the designer: a search opens it, and a test then takes an
// element from it or cancels it before going on with the designer. The elements live in the sample
// repository, so a pointer to one can be compared with what the row and the model hold.
class SharedDataElementTest : public ColumnPageTest<Page> {
 protected:
  void search(QdrumcnwWin& designer) { pressIn(designer, Page::pageId, Page::QDRUMCPI_PUSH_SEARCH); }
  // The person finds the element by its name in the dialog the search opened and takes it.
  void take(YvDataElement* element) {
    // A failed ASSERT returns from this helper and not from the test, so the steps after the call
    // still run.
    YvSearchRepositoryDialog* dialog = YvSearchRepositoryDialog::current();
    ASSERT_NE(dialog, nullptr);
    // The element is searched and selected by its full name, which is why tests that take several
    // elements give them names of their own: two with one name could not be told apart in the
    // list.
    driver.type(UserDriver::find(*dialog, YvSearchRepositoryDialog::patternEntryId), element->getFullName());
    driver.press(UserDriver::find(*dialog, YvSearchRepositoryDialog::searchButtonId));
    driver.select(UserDriver::find(*dialog, YvSearchRepositoryDialog::foundListId), element->getFullName());
    driver.press(UserDriver::find(*dialog, ZEMGNoteBookButton5Pad::okButton));
  }
  const popOrSearchData& lastRequest() { return YvSearchRepositoryDialog::requests().back(); }
  // The type controls the link fixes.
  void expectTypeLocked(QdrumcnwWin& designer, bool locked) {
    for (unsigned long id :
         {Page::QDRUMCPI_COMBO_DATATYPE, Page::QDRUMCPI_SPIN_PRECISION, Page::QDRUMCPI_SPIN_SCALE,
          Page::QDRUMCPI_ENTRY_LENGTH, Page::QDRUMCPI_RADIO_KIND0})
      if (locked) {
        EXPECT_FALSE(enabled(designer, id)) << id;
      }
    EXPECT_EQ(enabled(designer, Page::QDRUMCPI_PUSH_OPEN), locked);
    EXPECT_EQ(enabled(designer, Page::QDRUMCPI_PUSH_CLEAR), locked);
  }
};

// The expected query is this text and a case's conditions joined, compared character by character.
// The two blanks before "where" therefore count, and a case has to begin with its own blank and
// end with the semicolon.
constexpr const char* queryStart =
    "select obj from HalvernDataElement obj  where obj.elementName like '##FULLNAME##'";
}  // namespace

TEST_F(SharedDataElementTest, TheSearchAsksForElementsOfTheColumnsType) {
  open(sample.table("T", {{"A"}}));
  struct QueryCase {
    const char* type;
    const char* length;  // null: the type has none
    const char* conditions;
  };
  // CHAR of length 10 asks for a string length of 10 or more, so a longer element also fits.
  // INTEGER has a lower bound on its precision instead, LONG VARCHAR has no condition on the
  // length at all, and DATE is pinned down by its type code with the sizes at zero.
  const QueryCase cases[] = {
      {"CHAR", "10",
       " and stringLength >= 10 and stringVaryingCode = 2 and asBitData = 1 and isLOB = 0"
       " and numericPrecision = 0 and scale = 0 and typeCode = 6;"},
      {"INTEGER", nullptr,
       " and stringLength = 0 and stringVaryingCode = 0 and asBitData = 0 and isLOB = 0"
       " and numericPrecision >= 31 and scale = 0 and typeCode = 0;"},
      {"LONG VARCHAR", nullptr,
       " and stringVaryingCode = 1 and asBitData = 1 and isLOB = 1 and numericPrecision = 0 and scale = 0"
       " and typeCode = 6;"},
      {"DATE", nullptr,
       " and stringLength = 0 and stringVaryingCode = 0 and asBitData = 0 and isLOB = 0"
       " and numericPrecision = 0 and scale = 0 and typeCode = 9;"},
  };
  create([&](QdrumcnwWin& designer) {
    search(designer);
    const popOrSearchData& empty = lastRequest();
    EXPECT_EQ(empty.objectClass, "HalvernDataElement");
    EXPECT_EQ(empty.nameFormat, "");
    EXPECT_EQ(empty.query, "") << "no type chosen: the class and the name alone";
    EXPECT_EQ(empty.target, &controlAs<YvEntryField>(designer, Page::pageId, Page::QDRUMCPI_ENTRY_SHARED));
    EXPECT_EQ(empty.owner, &control(designer, QdrumcnbNbk::notebookId, Page::pageId));
    EXPECT_EQ(empty.versionContext, designerWindow()->statusArea().versionText());
    YvSearchRepositoryDialog::current()->cancel();
    for (const QueryCase& c : cases) {
      SCOPED_TRACE(c.type);
      chooseType(designer, c.type);
      if (c.length) length(designer, c.length);
      search(designer);
      EXPECT_EQ(lastRequest().query, GvString(queryStart) + c.conditions);
      YvSearchRepositoryDialog::current()->cancel();
    }
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
}

TEST_F(SharedDataElementTest, TheChosenElementSetsTheTypeAndTheTableSaveLinksIt) {
  ZEMTable table = sample.table("T", {{"A"}});
  YvDataElement* partNumber = sample.dataElement("PARTNUMBER", ZEMColumnEnum::CHAR, 40);
  open(table);
  // What the element holds in the repository counts, not a change nobody stored.
  partNumber->setType(ZEMColumnEnum::INTEGER, 0, 0, 0);
  create([&](QdrumcnwWin& designer) {
    name(designer, "PN");
    search(designer);
    take(partNumber);
    EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_SHARED), "PARTNUMBER");
    EXPECT_EQ(general(designer, Page::QDRUMCPI_COMBO_DATATYPE), "CHAR");
    EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_LENGTH), "40");
    EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_BYTES), "40");
    expectTypeLocked(designer, true);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  QdrumtccObject& created = lastRow();
  EXPECT_EQ(created.get_TypeOrigin(), ZEMColumnEnum::SHARED);
  GvString elementName;
  YvDataElement* element = nullptr;
  created.get_SharedDataElement(elementName, element);
  EXPECT_EQ(element, partNumber);
  EXPECT_EQ(shownRow(2)[9], "PARTNUMBER");

  // The link was held by the row so far; this carries it into the model together with the type and
  // length taken from the element.
  apply();
  ZEMColumn column = SampleRepository::column(table, "PN");
  EXPECT_EQ(column.get_TypeOrigin(), ZEMColumnEnum::SHARED);
  EXPECT_EQ(column.get_SharedDataElement(), partNumber);
  EXPECT_EQ(column.get_Type(), ZEMColumnEnum::CHAR);
  EXPECT_EQ(column.get_Length(), 40);
}

TEST_F(SharedDataElementTest, ATypedSearchFindsOnlyTheElementsThatFitTheColumnsType) {
  open(sample.table("T", {{"A"}}));
  // The four names begin with CO, so the pattern lets them all through and the type conditions
  // must do the sorting out: CODE5 is shorter than 10, CODEVAR is of varying length, COUNT is a
  // number, and CODE40 is left.
  sample.dataElement("CODE5", ZEMColumnEnum::CHAR, 5);
  sample.dataElement("CODE40", ZEMColumnEnum::CHAR, 40);
  sample.dataElement("CODEVAR", ZEMColumnEnum::VARCHAR, 40);
  sample.dataElement("COUNT", ZEMColumnEnum::INTEGER, 0);
  create([&](QdrumcnwWin& designer) {
    chooseType(designer, "CHAR");
    length(designer, "10");
    // Pressed after the type, because choosing CHAR selects the second button.
    pressIn(designer, Page::pageId, Page::QDRUMCPI_RADIO_KIND0);  // no particular kind of data
    search(designer);
    YvSearchRepositoryDialog* dialog = YvSearchRepositoryDialog::current();
    ASSERT_NE(dialog, nullptr);
    driver.type(UserDriver::find(*dialog, YvSearchRepositoryDialog::patternEntryId), "CO%");
    driver.press(UserDriver::find(*dialog, YvSearchRepositoryDialog::searchButtonId));
    std::vector<GvString> found;
    for (YvHalvernObject* object : dialog->found()) found.push_back(object->getFullName());
    EXPECT_EQ(found, std::vector<GvString>{"CODE40"}) << "a fixed string at least as long as the column's";
    dialog->cancel();
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
}

TEST_F(SharedDataElementTest, TheElementsTypeDefinitionGivesTheColumnsType) {
  open(sample.table("T", {{"A"}}));
  // The first four values build the element, the rest are what the page must show after it is
  // taken. The two types differ when the length is too great for the element's own type.
  struct ElementCase {
    ZEMColumnEnum::DataType type;
    int length;
    short precision;
    short scale;
    const char* shownType;
    const char* shownLength;
    const char* bytes;
  };
  // VARCHAR goes up to 32700, which makes 32700 + 2 = 32702 bytes; one more turns it into LONG
  // VARCHAR, with length 0 and an empty count. VARGRAPHIC reaches the same 32702 at 16350 * 2 + 2,
  // so 16351 is LONG VARGRAPHIC. DECIMAL with precision 9 gives 9 / 2 + 1 = 5 bytes, and FLOAT 30
  // is past 21 and gives 8.
  const ElementCase cases[] = {
      {ZEMColumnEnum::SMALLINT, 0, 0, 0, "SMALLINT", "0", "2"},
      {ZEMColumnEnum::INTEGER, 0, 0, 0, "INTEGER", "0", "4"},
      {ZEMColumnEnum::DECIMAL, 0, 9, 2, "DECIMAL", "0", "5"},
      {ZEMColumnEnum::FLOAT, 0, 30, 0, "FLOAT", "0", "8"},
      {ZEMColumnEnum::VARCHAR, 30, 0, 0, "VARCHAR", "30", "32"},
      {ZEMColumnEnum::CHAR, 40000, 0, 0, "LONG VARCHAR", "0", ""},
      {ZEMColumnEnum::VARCHAR, 32700, 0, 0, "VARCHAR", "32700", "32702"},
      {ZEMColumnEnum::VARCHAR, 32701, 0, 0, "LONG VARCHAR", "0", ""},
      {ZEMColumnEnum::VARGRAPHIC, 16350, 0, 0, "VARGRAPHIC", "16350", "32702"},
      {ZEMColumnEnum::VARGRAPHIC, 16351, 0, 0, "LONG VARGRAPHIC", "0", ""},
      {ZEMColumnEnum::VARGRAPHIC, 20, 0, 0, "VARGRAPHIC", "20", "42"},
      {ZEMColumnEnum::TIMESTAMP, 0, 0, 0, "TIMESTAMP", "0", "10"},
  };
  // A new column has no type yet, so its search looks at the class and the name alone.
  int n = 0;
  for (const ElementCase& c : cases) {
    SCOPED_TRACE(c.shownType);
    YvDataElement* element =
        sample.dataElement("E" + GvString::number(++n), c.type, c.length, c.precision, c.scale);
    // A new designer for each element, since a taken element locks the type controls; Cancel keeps
    // the table as it was for the next case.
    create([&](QdrumcnwWin& designer) {
      search(designer);
      take(element);
      EXPECT_EQ(general(designer, Page::QDRUMCPI_COMBO_DATATYPE), c.shownType);
      EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_LENGTH), c.shownLength);
      EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_BYTES), c.bytes);
      pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
    });
  }
  // An element without a type definition is linked without changing the type.
  YvDataElement* untyped = sample.repository().create<YvDataElement>(ZEMPDDSystem::getDefaultVersion());
  untyped->setFullName("UNTYPED");
  create([&](QdrumcnwWin& designer) {
    chooseType(designer, "INTEGER");
    // Emptying the box again gives a search without a type after one had been chosen, and the
    // element then has nothing to fill it with.
    chooseType(designer, "");
    search(designer);
    take(untyped);
    EXPECT_EQ(general(designer, Page::QDRUMCPI_COMBO_DATATYPE), "");
    EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_SHARED), "UNTYPED");
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
}

TEST_F(SharedDataElementTest, ALinkedColumnOpensWithItAndClearMakesItLocalAgain) {
  ZEMTable table = sample.table("T", {{"A"}});
  YvDataElement* amount = sample.dataElement("AMOUNT", ZEMColumnEnum::DECIMAL, 0, 11, 2);
  // The link is set in the model and stored before the page opens, as the row takes it over from
  // there.
  SampleRepository::column(table, "A").set_SharedDataElement(amount);
  sample.repository().store(table.getCacheObject());
  open(table);
  openRow(1, [&](QdrumcnwWin& designer) {
    EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_SHARED), "AMOUNT");
    EXPECT_EQ(general(designer, Page::QDRUMCPI_COMBO_DATATYPE), "DECIMAL");
    expectTypeLocked(designer, true);
    pressIn(designer, Page::pageId, Page::QDRUMCPI_PUSH_OPEN);
    ASSERT_EQ(FLRSettingsWindow::openedKeys().size(), 1u);
    EXPECT_EQ(FLRSettingsWindow::openedKeys()[0], amount->getRepositoryKey().getKey());

    pressIn(designer, Page::pageId, Page::QDRUMCPI_PUSH_CLEAR);
    EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_SHARED), "");
    EXPECT_EQ(general(designer, Page::QDRUMCPI_COMBO_DATATYPE), "");
    EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_BYTES), "0");
    EXPECT_TRUE(controlAs<YvRadioButton>(designer, Page::pageId, Page::QDRUMCPI_RADIO_KIND0).isSelected());
    expectTypeLocked(designer, false);
    // Asked separately, because the helper checks no type control when the column is not linked.
    EXPECT_TRUE(enabled(designer, Page::QDRUMCPI_COMBO_DATATYPE));
    // Clear leaves no type behind, so OK is refused just as for a new column until one is chosen.
    driver.expectBox("QDR2022I").withInserts({"Datatype"});
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
    chooseType(designer, "INTEGER");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_EQ(row(1).get_TypeOrigin(), ZEMColumnEnum::LOCAL);
  EXPECT_EQ(shownRow(1)[9], "") << "the row lets go of the element";

  apply();
  ZEMColumn column = SampleRepository::column(table, "A");
  EXPECT_EQ(column.get_TypeOrigin(), ZEMColumnEnum::LOCAL);
  EXPECT_EQ(column.get_SharedDataElement(), nullptr);
  EXPECT_EQ(column.get_Type(), ZEMColumnEnum::INTEGER);
}

// Clear leaves the data-type box empty and kind 137 chosen; the kind buttons follow the type the
// element had given, which the box still showed when the type controls were set.
TEST_F(SharedDataElementTest, AfterClearTheKindOfDataFollowsTheElementsType) {
  open(sample.table("T", {{"A"}}));
  const struct {
    ZEMColumnEnum::DataType type;
    int length;
    // Whether the four kind buttons are on after Clear, although the type box is empty in every
    // case. A CHAR of 40000 counts as LONG VARCHAR, which has a kind of data like CHAR and
    // VARCHAR, while GRAPHIC and DECIMAL have none.
    bool kindOffered;
  } cases[] = {
      {ZEMColumnEnum::CHAR, 40, true},     {ZEMColumnEnum::VARCHAR, 30, true},
      {ZEMColumnEnum::CHAR, 40000, true},  // LONG VARCHAR
      {ZEMColumnEnum::GRAPHIC, 20, false}, {ZEMColumnEnum::DECIMAL, 0, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    YvDataElement* element = sample.dataElement("K" + GvString::number(++n), c.type, c.length, 9, 2);
    SCOPED_TRACE(element->getFullName().str());
    create([&](QdrumcnwWin& designer) {
      search(designer);
      take(element);
      pressIn(designer, Page::pageId, Page::QDRUMCPI_PUSH_CLEAR);
      EXPECT_EQ(general(designer, Page::QDRUMCPI_COMBO_DATATYPE), "");
      for (unsigned long id = Page::QDRUMCPI_RADIO_KIND0; id <= Page::QDRUMCPI_RADIO_KIND3; ++id)
        EXPECT_EQ(enabled(designer, id), c.kindOffered) << id;
      EXPECT_TRUE(controlAs<YvRadioButton>(designer, Page::pageId, Page::QDRUMCPI_RADIO_KIND0).isSelected());
      pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
    });
  }
}

// A binary integer takes SMALLINT while its bits fit in one: fifteen with the sign, sixteen without.
// The page reads the element again, in the element's own version, before it takes its type.
TEST_F(SharedDataElementTest, ABinaryIntegerElementIsSmallintOrIntegerByItsBits) {
  open(sample.table("T", {{"A"}}));
  const GvString elementVersion = YvVersionString("QDR", "R2", "SIDE").asString();
  // If the two versions were equal, the last check below could not tell whether the page used the
  // element's own version or the default.
  ASSERT_NE(elementVersion, ZEMPDDSystem::getDefaultVersion());
  // The two 16-bit cases show what the sign does: 16 bits with a sign need INTEGER and 4 bytes, 16
  // without still fit SMALLINT and 2 bytes. 15 and 17 are the neighbours on either side.
  const struct {
    unsigned short bits;
    bool isSigned;
    const char* shownType;
    const char* bytes;
  } cases[] = {
      {15, true, "SMALLINT", "2"},
      {16, true, "INTEGER", "4"},
      {16, false, "SMALLINT", "2"},
      {17, false, "INTEGER", "4"},
  };
  for (const auto& c : cases) {
    auto* element = sample.repository().create<YvDataElement>(elementVersion);
    element->setFullName("B" + GvString::number(c.bits) + (c.isSigned ? "S" : "U"));
    // INTEGER in every case, so the bits and the sign alone decide what is shown.
    element->setType(ZEMColumnEnum::INTEGER, 0, 0, 0);
    element->setBinaryInteger(c.bits, c.isSigned);
    // Stored because the page reads the element again before taking its type; bits set in memory
    // alone would not count.
    sample.repository().store(element);
    SCOPED_TRACE(element->getFullName().str());
    create([&](QdrumcnwWin& designer) {
      search(designer);
      take(element);
      EXPECT_EQ(general(designer, Page::QDRUMCPI_COMBO_DATATYPE), c.shownType);
      EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_BYTES), c.bytes);
      pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
    });
    ASSERT_TRUE(element->lastRetrieval().has_value());
    const YvDataElement::Retrieval& asked = *element->lastRetrieval();
    EXPECT_EQ(asked.className, "HalvernDataElement");
    EXPECT_EQ(asked.part, 0);
    EXPECT_EQ(asked.relations, 1);
    EXPECT_EQ(asked.attributes, 1);
    EXPECT_EQ(asked.versionString, elementVersion);
  }
}
