// The column designer's general page: the controls each data type offers with their defaults, the byte
// count, the length, precision and scale rules, the name rules, the columns whose type is locked, and
// what the page writes into the row.

#include <gtest/gtest.h>

#include "column_designer/ColumnDesignerFixture.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/table_designer/shared/resources/DesignerTexts.h"
#include "support/TempFile.h"

namespace {
using Page = QdrumcpiPnl;

// Reads the general page through its live controls, so a test can check what the page shows before
// anything is saved. What was saved is read from the row once OK or Apply has been pressed, and in
// the last test from the model and the reopened file as well.
class GeneralPageTest : public ColumnPageTest<Page> {
 protected:
  long spin(QdrumcnwWin& designer, unsigned long id) {
    return UserDriver::as<YvNumericSpinButton>(field(designer, id)).value();
  }
  // The kind-of-data button that is selected, 0 when none is.
  unsigned long kindSelected(QdrumcnwWin& designer) {
    // The loop relies on the kind buttons having consecutive ids; one numbered outside the range
    // would be missed. Zero can mean none only as long as no button has that id.
    for (unsigned long id = Page::QDRUMCPI_RADIO_KIND0; id <= Page::QDRUMCPI_RADIO_KIND3; ++id)
      if (UserDriver::as<YvRadioButton>(field(designer, id)).isSelected()) return id;
    return 0;
  }
  // The count is compared as text because the page leaves it empty for the LONG types, which is
  // different from the "0" it shows for UNDEFINED.
  GvString bytes(QdrumcnwWin& designer) { return general(designer, Page::QDRUMCPI_ENTRY_BYTES); }
};

// The expected state of the size controls right after a type is chosen. A value and its On flag
// are checked separately, since a control that is switched off still shows a value: INTEGER has
// its length off and shows "0".
struct TypeCase {
  const char* type;
  long precision;
  bool precisionOn;
  long scale;
  bool scaleOn;
  const char* length;
  bool lengthOn;
  const char* bytes;
  bool kindOn;
};
// The byte counts follow from the default sizes. DECIMAL with precision 5 takes 5 / 2 + 1 = 3
// bytes in whole division, VARCHAR of length 1 takes 1 + 2 = 3, GRAPHIC takes 2 for its one
// character, and VARGRAPHIC takes 1 * 2 + 2 = 4.
const TypeCase typeCases[] = {
    {"INTEGER", 0, false, 0, false, "0", false, "4", false},
    {"SMALLINT", 0, false, 0, false, "0", false, "2", false},
    {"FLOAT", 1, true, 0, false, "0", false, "4", false},
    {"DECIMAL", 5, true, 0, true, "0", false, "3", false},
    {"CHAR", 0, false, 0, false, "1", true, "1", true},
    {"VARCHAR", 0, false, 0, false, "1", true, "3", true},
    {"LONG VARCHAR", 0, false, 0, false, "0", false, "", true},
    {"GRAPHIC", 0, false, 0, false, "1", true, "2", false},
    {"VARGRAPHIC", 0, false, 0, false, "1", true, "4", false},
    {"LONG VARGRAPHIC", 0, false, 0, false, "0", false, "", false},
    {"DATE", 0, false, 0, false, "0", false, "4", false},
    {"TIME", 0, false, 0, false, "0", false, "3", false},
    {"TIMESTAMP", 0, false, 0, false, "0", false, "10", false},
    {"UNDEFINED", 0, false, 0, false, "0", false, "0", false},
};
}  // namespace

TEST_F(GeneralPageTest, EachDataTypeOffersItsSizesWithTheirDefaults) {
  open(sample.table("T", {{"A"}}));
  create([&](QdrumcnwWin& designer) {
    EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_NAME), GvResourceLibrary::text(DesignerTexts::newName));
    EXPECT_EQ(general(designer, Page::QDRUMCPI_COMBO_DATATYPE), "") << "a new column starts without a type";
    EXPECT_TRUE(field(designer, Page::QDRUMCPI_ENTRY_NAME).hasFocus());
    // The same open designer goes through the whole table, so a case also shows that nothing is
    // left of the type before it: DECIMAL's precision 5 must be back to 0 when CHAR follows.
    for (const TypeCase& c : typeCases) {
      SCOPED_TRACE(c.type);
      chooseType(designer, c.type);
      EXPECT_EQ(spin(designer, Page::QDRUMCPI_SPIN_PRECISION), c.precision);
      EXPECT_EQ(enabled(designer, Page::QDRUMCPI_SPIN_PRECISION), c.precisionOn);
      EXPECT_EQ(spin(designer, Page::QDRUMCPI_SPIN_SCALE), c.scale);
      EXPECT_EQ(enabled(designer, Page::QDRUMCPI_SPIN_SCALE), c.scaleOn);
      EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_LENGTH), c.length);
      EXPECT_EQ(enabled(designer, Page::QDRUMCPI_ENTRY_LENGTH), c.lengthOn);
      EXPECT_EQ(bytes(designer), c.bytes);
      EXPECT_EQ(enabled(designer, Page::QDRUMCPI_RADIO_KIND0), c.kindOn);
      if (c.kindOn) {
        EXPECT_EQ(kindSelected(designer), Page::QDRUMCPI_RADIO_KIND0 + 1);
      }
    }
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
}

TEST_F(GeneralPageTest, TheByteCountFollowsPrecisionAndLength) {
  open(sample.table("T", {{"A"}}));
  create([&](QdrumcnwWin& designer) {
    chooseType(designer, "FLOAT");
    driver.spinTo(field(designer, Page::QDRUMCPI_SPIN_PRECISION), 21);
    EXPECT_EQ(bytes(designer), "4");
    driver.spinTo(field(designer, Page::QDRUMCPI_SPIN_PRECISION), 22);
    EXPECT_EQ(bytes(designer), "8");
    struct Sized {
      const char* type;
      const char* bytes;
    };
    // With length 10 the four rules come apart: 10 + 2 = 12, 10 * 2 + 2 = 22, 10 as it is, and 10
    // * 2 = 20.
    for (Sized c :
         {Sized{"VARCHAR", "12"}, Sized{"VARGRAPHIC", "22"}, Sized{"CHAR", "10"}, Sized{"GRAPHIC", "20"}}) {
      chooseType(designer, c.type);
      length(designer, "10");
      EXPECT_EQ(bytes(designer), c.bytes) << c.type;
    }
    pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  });
}

TEST_F(GeneralPageTest, LengthAndScaleAreKeptWithinTheirType) {
  open(sample.table("T", {{"A"}}));
  struct LengthCase {
    const char* type;
    const char* typed;
    const char* message;  // null: the length is taken as typed
    std::vector<GvString> inserts;
    // A length that is too high falls back to the type's maximum, which the message also names;
    // zero or a text that is no number falls back to 1.
    const char* kept;
    const char* bytes;
  };
  // Pairs sit on either side of a limit: CHAR takes 254 and refuses 255, GRAPHIC takes 127 and
  // refuses 128. Both limits come to 254 bytes, as a GRAPHIC character counts two.
  const LengthCase cases[] = {
      {"CHAR", "254", nullptr, {}, "254", "254"},
      {"CHAR", "255", "QDR2056E", {"254", "CHAR"}, "254", "254"},
      {"CHAR", "300", "QDR2056E", {"254", "CHAR"}, "254", "254"},
      {"GRAPHIC", "127", nullptr, {}, "127", "254"},
      {"GRAPHIC", "128", "QDR2056E", {"127", "GRAPHIC"}, "127", "254"},
      {"VARCHAR", "0", "QDR2055E", {}, "1", "3"},
      {"VARGRAPHIC", "0", "QDR2055E", {}, "1", "4"},
      {"CHAR", "x", "QDR2055E", {}, "1", "1"},
  };
  create([&](QdrumcnwWin& designer) {
    for (const LengthCase& c : cases) {
      SCOPED_TRACE(std::string(c.type) + " " + c.typed);
      chooseType(designer, c.type);
      // The box is announced before the typing that raises it, as the message comes up during that
      // call.
      if (c.message)
        driver.expectBox(c.message).withInserts(c.inserts).withTitle(DesignerTexts::deleteColumnTitle);
      length(designer, c.typed);
      EXPECT_EQ(general(designer, Page::QDRUMCPI_ENTRY_LENGTH), c.kept);
      EXPECT_EQ(bytes(designer), c.bytes);
    }
    chooseType(designer, "DECIMAL");
    driver.expectBox("QDR2057E");
    // DECIMAL starts with precision 5, so a scale of 7 is refused and set to the precision.
    typeIn(designer, Page::pageId, Page::QDRUMCPI_SPIN_SCALE, "7");
    EXPECT_EQ(spin(designer, Page::QDRUMCPI_SPIN_SCALE), 5);
    // A precision lowered below the scale cannot be saved.
    typeIn(designer, Page::pageId, Page::QDRUMCPI_SPIN_PRECISION, "3");
    name(designer, "D");
    driver.expectBox("QDR2289E").answer(1);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
    EXPECT_TRUE(field(designer, Page::QDRUMCPI_SPIN_SCALE).hasFocus());
    typeIn(designer, Page::pageId, Page::QDRUMCPI_SPIN_SCALE, "2");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  QdrumtccObject& created = lastRow();
  EXPECT_EQ(created.get_DataType(), ZEMColumnEnum::DECIMAL);
  EXPECT_EQ(created.get_Precision(), 3);
  EXPECT_EQ(created.get_Scale(), 2);
  // 3 / 2 + 1 = 2 in whole division, so the count follows the lowered precision and not the 5 it
  // started with.
  EXPECT_EQ(created.get_ByteCount(), 2);
}

TEST_F(GeneralPageTest, ASaveNeedsATypeAndANameOfItsOwn) {
  open(sample.table("T", {{"A"}, {"B"}}));
  create([&](QdrumcnwWin& designer) {
    name(designer, "N");
    // The refusals run in one designer, because a refused OK leaves it open. The missing type is
    // met first; once DATE is chosen, the name is what stops the save.
    driver.expectBox("QDR2022I").withInserts({"Datatype"}).withTitle(DesignerTexts::deleteColumnTitle);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
    chooseType(designer, "DATE");
    name(designer, "B");
    driver.expectBox("QDR2020I");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
    name(designer, "9N");
    driver.expectBox("QDR2289E").answer(2);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
    EXPECT_TRUE(designer.isModal());
    name(designer, "N");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_EQ(lastRow().get_DataType(), ZEMColumnEnum::DATE);
  GvString created;
  lastRow().get_ColumnName(created);
  EXPECT_EQ(created, "N");

  // Keeping the name clears the rename mark; a new name sets it and keeps the old one.
  openRow(2, [&](QdrumcnwWin& designer) {
    // Just the description changes, so Apply writes the row without a rename. The row can be read
    // at once, while the designer is still open.
    typeIn(designer, Page::pageId, Page::QDRUMCPI_MLE_DESCRIPTION, "kept");
    pad(designer, ZEMGNoteBookButton5Pad::applyButton);
    EXPECT_EQ(row(2).get_NameChanged(), 0);
    name(designer, "BB");
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_EQ(row(2).get_OldName(), "B");
  EXPECT_EQ(shownNames(), (std::vector<GvString>{"A", "BB", "N"}));
}

TEST_F(GeneralPageTest, ColumnsThatOthersRelyOnKeepTheirType) {
  ZEMTable table = sample.table("T", {{"A"}, {"B"}});
  open(table);
  page().columnDataSet().elementWithKey("A")->add_ForeignKey();
  // Another column's definition refers to B's.
  YvRColumnDefinition* referring =
      sample.repository().create<YvRColumnDefinition>(table.getCacheObject()->versionString());
  referring->addRelated(YvRColumnDefinition::kReferencesCD,
                        SampleRepository::column(table, "B").getCacheObject());
  // Position 1 is A with the foreign key and position 2 is B with the reference; both reasons must
  // lock the same controls and leave the name free.
  for (long position : {1, 2}) {
    SCOPED_TRACE(position);
    openRow(position, [&](QdrumcnwWin& designer) {
      for (unsigned long id :
           {Page::QDRUMCPI_COMBO_DATATYPE, Page::QDRUMCPI_SPIN_PRECISION, Page::QDRUMCPI_SPIN_SCALE,
            Page::QDRUMCPI_ENTRY_LENGTH, Page::QDRUMCPI_RADIO_KIND0, Page::QDRUMCPI_ENTRY_SHARED,
            Page::QDRUMCPI_PUSH_SEARCH, Page::QDRUMCPI_PUSH_CLEAR})
        EXPECT_FALSE(enabled(designer, id)) << id;
      EXPECT_TRUE(enabled(designer, Page::QDRUMCPI_ENTRY_NAME));
      pad(designer, ZEMGNoteBookButton5Pad::cancelButton);
    });
  }
}

TEST_F(GeneralPageTest, EverythingThePagesHoldReachesTheRowTheModelAndTheFile) {
  TempFile file;
  SampleRepository stored(file.path());
  ZEMTable table = stored.table("T", {{"A", ZEMColumnEnum::INTEGER}});
  open(table);
  openRow(1, [&](QdrumcnwWin& designer) {
    EXPECT_EQ(kindSelected(designer), 0u) << "the model column has no kind of data";
    chooseType(designer, "VARCHAR");
    length(designer, "40");
    // The type has to come first: INTEGER has no kind of data, and choosing VARCHAR switches the
    // buttons on with the second one selected. The third one is pressed to get a value other than
    // that default.
    pressIn(designer, Page::pageId, Page::QDRUMCPI_RADIO_KIND0 + 2);
    typeIn(designer, Page::pageId, Page::QDRUMCPI_MLE_DESCRIPTION, "the text");
    turnTo(designer, 2);
    typeIn(designer, QdrumcpaPnl::pageId, QdrumcpaPnl::QDRUMCPA_ENTRY_FIELDPROC_NAME, "FPX");
    typeIn(designer, QdrumcpaPnl::pageId, QdrumcpaPnl::QDRUMCPA_ENTRY_LABEL, "Where");
    turnTo(designer, 3);
    typeIn(designer, QdrumcpdPnl::pageId, QdrumcpdPnl::QDRUMCPD_ENTRY_DISTINCT, "77");
    turnTo(designer, 4);
    driver.spinTo(control(designer, QdrumcpwPnl::pageId, QdrumcpwPnl::spinIds[QdrumcpwPnl::whereClause]), 8);
    pad(designer, ZEMGNoteBookButton5Pad::okButton);
  });
  EXPECT_EQ(row(1).get_DataType(), ZEMColumnEnum::VARCHAR);
  EXPECT_EQ(row(1).get_Length(), 40);
  EXPECT_EQ(row(1).get_ByteCount(), 42);
  EXPECT_EQ(row(1).get_BitData(), ZEMColumnEnum::Kind2);
  EXPECT_EQ(row(1).get_Description(), "the text");
  EXPECT_EQ(shownRow(1)[7], GvResourceLibrary::text(DesignerTexts::sbcs));

  apply();
  // Taken before the repository is replaced, because the table is looked up by this key in the one
  // reopened from the file.
  GvString key = table.getCacheObject()->getRepositoryKey().getKey();
  UserDriver::destroyAllWindows();
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  ZEMTable reread(static_cast<YvRTRDTable*>(YvRepository::current().objectWithKey(key)), 1);
  ZEMColumn column = SampleRepository::column(reread, "A");
  EXPECT_EQ(column.get_Type(), ZEMColumnEnum::VARCHAR);
  EXPECT_EQ(column.get_Length(), 40);
  // The model has its own names for some row values: the row's BitData is the Subtype here, and
  // its Description is the AnnotationText.
  EXPECT_EQ(column.get_Subtype(), ZEMColumnEnum::Kind2);
  EXPECT_EQ(column.get_AnnotationText(), "the text");
  EXPECT_EQ(column.get_FieldProcName(), "FPX");
  EXPECT_EQ(column.get_Label(), "Where");
  EXPECT_EQ(column.get_NoOfDistinctValues(), 77);
  EXPECT_EQ(column.get_UsedInWhereClauseFreq(), 8);
}
