// The table options page: procedures, OBID, audit, data capture, CCSID, restrict on drop, label and
// comment, loaded from the table, edited at the window and saved into the table and the file.

#include <gtest/gtest.h>

#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/storage_pages/QdrumtpoPnl.h"
#include "qdrum/table_designer/resources/TableDesignerTexts.h"
#include "storage_pages/TablePropertiesFixture.h"
#include "support/TempFile.h"

namespace {
using P = QdrumtpoPnl;

class OptionsPageTest : public TablePropertiesTest {
 protected:
  // Brings the options tab to the top before handing out the page, so the steps that follow act on
  // a page that is showing.
  GvWindow& optionsOf(QdrumtnwWin& designer) {
    return turnTo(designer, TableDesignerTexts::optionsTab, P::pageId);
  }
  // Radio buttons and check boxes are different classes. The cast tries the radio button first,
  // and whatever is not one is taken as a check box.
  static bool selected(GvWindow& page, unsigned long id) {
    if (auto* radio = dynamic_cast<YvRadioButton*>(&UserDriver::find(page, id))) return radio->isSelected();
    return control<YvCheckBox>(page, id).isSelected();
  }
  static bool enabled(GvWindow& page, unsigned long id) { return UserDriver::find(page, id).isEnabled(); }
};

TEST_F(OptionsPageTest, NewTableShowsTheDefaults) {
  QdrumtnwWin& designer = openNewTable();
  GvWindow& page = optionsOf(designer);
  for (unsigned long entry : {P::QDRUMTPO_ENTRY_EDITPROC, P::QDRUMTPO_ENTRY_VALIDPROC,
                              P::QDRUMTPO_ENTRY_LABEL, P::QDRUMTPO_ENTRY_COMMENT})
    EXPECT_EQ(textOf(page, entry), "") << entry;
  EXPECT_EQ(textOf(page, P::QDRUMTPO_ENTRY_OBID), "0");
  EXPECT_TRUE(selected(page, P::QDRUMTPO_RADIO_AUDIT_NONE));
  EXPECT_TRUE(selected(page, P::QDRUMTPO_RADIO_CAPTURE_NONE));
  EXPECT_FALSE(selected(page, P::QDRUMTPO_CHECK_CCSID));
  // The CCSID radios are disabled because the box above them is clear; the two states go together.
  EXPECT_FALSE(enabled(page, P::QDRUMTPO_RADIO_CCSID_ASCII));
  EXPECT_FALSE(enabled(page, P::QDRUMTPO_RADIO_CCSID_EBCDIC));
  EXPECT_FALSE(selected(page, P::QDRUMTPO_CHECK_RESTRICTDROP));
}

TEST_F(OptionsPageTest, EditedOptionsReachTheTableAndTheFileOnOk) {
  // The file is declared outside the inner block so that it outlives the repository and the
  // designer and can be opened again after both are done.
  TempFile file;
  {
    SampleRepository stored(file.path());
    // Version 259 is needed for this test: the CCSID controls do not show for 258, nor restrict on
    // drop for 257, as the last test of this file checks.
    stored.system("PRODSYS", 259);
    QdrumtnwWin& designer = openTable(stored.table("EMPLOYEE", {{"ID"}}));
    GvWindow& page = optionsOf(designer);
    driver.type(UserDriver::find(page, P::QDRUMTPO_ENTRY_EDITPROC), "EDITP");
    driver.type(UserDriver::find(page, P::QDRUMTPO_ENTRY_VALIDPROC), "VALIDP");
    driver.type(UserDriver::find(page, P::QDRUMTPO_ENTRY_OBID), "321");
    driver.press(UserDriver::find(page, P::QDRUMTPO_RADIO_AUDIT_ALL));
    driver.press(UserDriver::find(page, P::QDRUMTPO_RADIO_CAPTURE_CHANGES));
    // The box has to be checked before the radio is pressed, since the CCSID radios are disabled
    // while it is clear.
    driver.check(UserDriver::find(page, P::QDRUMTPO_CHECK_CCSID), true);
    driver.press(UserDriver::find(page, P::QDRUMTPO_RADIO_CCSID_EBCDIC));
    driver.check(UserDriver::find(page, P::QDRUMTPO_CHECK_RESTRICTDROP), true);
    driver.type(UserDriver::find(page, P::QDRUMTPO_ENTRY_LABEL), "Staff");
    driver.type(UserDriver::find(page, P::QDRUMTPO_ENTRY_COMMENT), "People we pay");
    pressOk(designer);
  }
  // A repository read anew from the file becomes the current one, so the checks below see what was
  // written and not the objects the designer worked on.
  YvRepository::setCurrent(YvRepository::openFile(file.path()));
  std::unique_ptr<ZEMTable> employee = storedTable("EMPLOYEE");
  ASSERT_NE(employee, nullptr);
  EXPECT_EQ(employee->get_EditProc(), "EDITP");
  EXPECT_EQ(employee->get_ValidProc(), "VALIDP");
  EXPECT_EQ(employee->get_OBID(), 321);
  // The model keeps the choices as codes: 'A' for audit all, 1 for capturing changes, 'E' for
  // EBCDIC and 1 for restrict on drop.
  EXPECT_EQ(employee->get_AuditOption(), 'A');
  EXPECT_EQ(employee->get_DataCaptureFlag(), 1);
  EXPECT_EQ(employee->get_ccsid(), 'E');
  EXPECT_EQ(employee->get_restrictDrop(), 1);
  EXPECT_EQ(employee->get_Label(), "Staff");
  EXPECT_EQ(employee->get_Comment(), "People we pay");

  // Opened again, the page shows what the table holds.
  QdrumtnwWin& again = openTable(*employee);
  GvWindow& page = optionsOf(again);
  EXPECT_EQ(textOf(page, P::QDRUMTPO_ENTRY_OBID), "321");
  EXPECT_TRUE(selected(page, P::QDRUMTPO_RADIO_AUDIT_ALL));
  EXPECT_FALSE(selected(page, P::QDRUMTPO_RADIO_AUDIT_NONE));
  EXPECT_TRUE(selected(page, P::QDRUMTPO_RADIO_CAPTURE_CHANGES));
  EXPECT_TRUE(selected(page, P::QDRUMTPO_CHECK_CCSID));
  EXPECT_TRUE(selected(page, P::QDRUMTPO_RADIO_CCSID_EBCDIC));
  // The stored 'E' checks the box on loading, and with it the ASCII radio is enabled too, although
  // it is not the one selected.
  EXPECT_TRUE(enabled(page, P::QDRUMTPO_RADIO_CCSID_ASCII));
  EXPECT_TRUE(selected(page, P::QDRUMTPO_CHECK_RESTRICTDROP));
  EXPECT_EQ(textOf(page, P::QDRUMTPO_ENTRY_COMMENT), "People we pay");
}

// Each of these letters takes two or three bytes in UTF-8, so a limit applied to bytes instead of
// letters would shorten the text or split its last letter. The test types one letter under the
// limit, exactly the limit or one over it, and then reads the text back from the file.
TEST_F(OptionsPageTest, LabelAndCommentOfWideLettersReachTheFileWholeUpToTheirLimits) {
  struct Case {
    unsigned long entry;
    const char* letter;
    int pastLimit;  // letters typed beyond the field's limit: -1 one under, 0 at it, 1 one over
  };
  const Case cases[] = {
      {P::QDRUMTPO_ENTRY_LABEL, "ä", -1},  {P::QDRUMTPO_ENTRY_LABEL, "ä", 0},
      {P::QDRUMTPO_ENTRY_LABEL, "ä", 1},   {P::QDRUMTPO_ENTRY_LABEL, "Ｘ", 0},
      {P::QDRUMTPO_ENTRY_LABEL, "Ｘ", 1},  {P::QDRUMTPO_ENTRY_COMMENT, "€", 0},
      {P::QDRUMTPO_ENTRY_COMMENT, "€", 1},
  };
  // Repeats the whole letter, never a part of its bytes, so count is the number of letters and not
  // the length of the string in bytes.
  auto letters = [](const char* letter, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += letter;
    return GvString(text);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry) + " " + c.letter + " " + std::to_string(c.pastLimit));
    TempFile file;
    std::size_t limit = 0;
    {
      SampleRepository stored(file.path());
      stored.system("PRODSYS", 259);
      QdrumtnwWin& designer = openTable(stored.table("EMPLOYEE", {{"ID"}}));
      auto& field = control<YvEntryField>(optionsOf(designer), c.entry);
      // The limit is asked of the field itself, so the test holds for the label and the comment
      // alike and follows a change of either limit.
      limit = field.limit();
      // The driver throws when the field takes less than was typed. With pastLimit at 1 that is
      // the expected way through, and the message must name the letter that was cut.
      try {
        driver.type(field, letters(c.letter, limit + c.pastLimit));
        // Reached when the driver did not throw, which is right for -1 and 0; with 1 it means the
        // field took a letter too many.
        EXPECT_LE(c.pastLimit, 0) << "nothing was cut";
      } catch (const DriverFailure&) {
        std::string said = driver.takeLastFailure();
        EXPECT_NE(said.find("\"" + std::string(c.letter) + "\" cut at the limit"), std::string::npos) << said;
      }
      // The save also runs after a cut, because the letters that fitted must still reach the file
      // whole.
      pressOk(designer);
    }
    YvRepository::setCurrent(YvRepository::openFile(file.path()));
    std::unique_ptr<ZEMTable> employee = storedTable("EMPLOYEE");
    ASSERT_NE(employee, nullptr);
    GvString kept = c.entry == P::QDRUMTPO_ENTRY_LABEL ? employee->get_Label() : employee->get_Comment();
    // An extra letter does not count towards what is kept. With pastLimit 1 the file holds limit
    // letters, with 0 the same, and with -1 it holds limit - 1.
    EXPECT_EQ(kept, letters(c.letter, limit + std::min(c.pastLimit, 0)));
  }
}

// Neither value has a place on the page, so loading shows the default instead. OK then writes back
// what the page shows, which changes the model from 'X' and -5 to 0 and 0 without any edit by the
// person.
TEST_F(OptionsPageTest, WhatTheModelHoldsThatThePageDoesNotOfferIsSavedAsTheDefault) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  employee.set_AuditOption('X');
  employee.set_OBID(-5);
  QdrumtnwWin& designer = openTable(employee);
  GvWindow& page = optionsOf(designer);
  EXPECT_TRUE(selected(page, P::QDRUMTPO_RADIO_AUDIT_NONE));
  EXPECT_EQ(textOf(page, P::QDRUMTPO_ENTRY_OBID), "0");
  pressOk(designer);
  EXPECT_EQ(employee.get_AuditOption(), 0);
  EXPECT_EQ(employee.get_OBID(), 0);
}

TEST_F(OptionsPageTest, TheCcsidBoxEnablesItsRadiosAndClearingItSavesNoCcsid) {
  sample.system("PRODSYS", 259);
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  employee.set_ccsid('E');
  QdrumtnwWin& designer = openTable(employee);
  GvWindow& page = optionsOf(designer);
  // Clearing the box disables the radios but leaves their selection alone, which the check after
  // the box is set again depends on.
  driver.check(UserDriver::find(page, P::QDRUMTPO_CHECK_CCSID), false);
  EXPECT_FALSE(enabled(page, P::QDRUMTPO_RADIO_CCSID_ASCII));
  EXPECT_FALSE(enabled(page, P::QDRUMTPO_RADIO_CCSID_EBCDIC));
  driver.check(UserDriver::find(page, P::QDRUMTPO_CHECK_CCSID), true);
  EXPECT_TRUE(enabled(page, P::QDRUMTPO_RADIO_CCSID_ASCII));
  EXPECT_TRUE(selected(page, P::QDRUMTPO_RADIO_CCSID_EBCDIC)) << "the choice stays as it was";
  driver.check(UserDriver::find(page, P::QDRUMTPO_CHECK_CCSID), false);
  pressOk(designer);
  // The EBCDIC radio was still selected when the box was cleared, so the 0 shows that the save
  // goes by the box and not by the radio alone.
  EXPECT_EQ(employee.get_ccsid(), 0);
}

TEST_F(OptionsPageTest, EmptyOrBadObid) {
  ZEMTable employee = sample.table("EMPLOYEE", {{"ID"}});
  employee.set_OBID(12);
  QdrumtnwWin& designer = openTable(employee);
  GvWindow& page = optionsOf(designer);
  YvEntryField& obid = control<YvEntryField>(page, P::QDRUMTPO_ENTRY_OBID);
  // Only digits are taken as they are typed.
  EXPECT_FALSE(obid.userType("a"));
  // A number the OBID cannot hold: the check goes to the field.
  for (const char* bad : {"32768", "40000", "99999"}) {
    driver.type(obid, bad);
    // The answer to the message box is set before OK is pressed, since the box comes up during
    // that press.
    driver.expectBox("QDR2289E").answer(1);
    pressPad(designer, ZEMGNoteBookButton5Pad::okButton);
    // A refused save leaves the window open with the focus on the field and the model at 12. The
    // same field can therefore be used again in the next pass and after the loop.
    EXPECT_TRUE(obid.hasFocus()) << bad;
    EXPECT_EQ(employee.get_OBID(), 12) << bad;
  }
  // The highest it holds is taken.
  driver.type(obid, "32767");
  expectSaveOptions();
  // Apply saves and keeps the window open, so the empty entry can be tried next in the same field.
  pressPad(designer, ZEMGNoteBookButton5Pad::applyButton);
  driver.runUntilIdle();
  EXPECT_EQ(employee.get_OBID(), 32767);
  // An empty entry counts as 0 and is no error, so OK goes through without a message box.
  driver.type(obid, "");
  pressOk(designer);
  EXPECT_EQ(employee.get_OBID(), 0);
}

TEST_F(OptionsPageTest, TargetVersionDecidesTheCcsidAndRestrictOnDropControls) {
  struct Case {
    int version;
    bool ccsid;
    bool restrictDrop;
  };
  // Below 258 neither option shows; 258 brings restrict on drop and 259 adds CCSID.
  for (Case c : {Case{257, false, false}, Case{258, false, true}, Case{259, true, true}}) {
    // A repository of its own for each pass keeps the system of one version from being present
    // while another is tested.
    SampleRepository repository;
    repository.system("SYS" + GvString::number(c.version), c.version);
    QdrumtnwWin& designer = openTable(repository.table("T", {{"ID"}}));
    GvWindow& page = optionsOf(designer);
    // The group, the box, its set and a radio have to appear and vanish together, so one flag
    // serves for the four of them.
    for (unsigned long id : {P::QDRUMTPO_GROUP_CCSID, P::QDRUMTPO_CHECK_CCSID, P::QDRUMTPO_SET_CCSID,
                             P::QDRUMTPO_RADIO_CCSID_ASCII})
      EXPECT_EQ(UserDriver::find(page, id).isShowing(), c.ccsid) << c.version << " " << id;
    EXPECT_EQ(UserDriver::find(page, P::QDRUMTPO_CHECK_RESTRICTDROP).isShowing(), c.restrictDrop)
        << c.version;
    // The window is left without a save before this pass's repository goes out of scope.
    pressPad(designer, ZEMGNoteBookButton5Pad::cancelButton);
  }
}
}  // namespace
