// How a person reads a window: the windows in the order they stand on their canvases, each field with
// the label beside or over it, each window with the group around it.

#include <algorithm>
#include <vector>

#include "platform/driver/FormFixture.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvTextSpinButton.h"
#include "qdrum/kit/YvViewPort.h"

namespace {
class ReadingOrderTest : public FormFixture {
 protected:
  std::vector<unsigned long> idsUnder(const GvWindow& root) {
    std::vector<unsigned long> ids;
    for (const ReadingOrder::Entry& entry : ReadingOrder::of(root)) ids.push_back(entry.window->id());
    return ids;
  }
  static unsigned long idOf(const GvWindow* window) { return window ? window->id() : 0; }
};

TEST_F(ReadingOrderTest, WindowsAreReadRowByRowThenColumnByColumn) {
  // The Search button spanning the margin above the parent field is read beside it, the group box on
  // the first row it frames, the list spanning three rows beside the button of its middle row, and
  // the canvas without cells top line first.
  EXPECT_EQ(idsUnder(form),
            (std::vector<unsigned long>{
                nameLabelId,   nameEntryId,  parentLabelId, parentEntryId, searchId,      strayEntryId,
                notesLabelId,  notesEditId,  typeGroupId,   typeLabelId,   typeComboId,   kindSetId,
                bitId,         mixedId,      lengthLabelId, lengthSpinId,  clearId,       foundLabelId,
                foundListId,   openId,       limitLabelId,  limitCanvasId, partnoLabelId, partnoEntryId,
                regionLabelId, regionEntryId}));
  // A window left out takes what it holds with it.
  std::vector<unsigned long> skipping;
  for (const ReadingOrder::Entry& entry : ReadingOrder::of(form, &kindSet))
    skipping.push_back(entry.window->id());
  EXPECT_EQ(std::count(skipping.begin(), skipping.end(), bitId), 0);
  EXPECT_EQ(skipping.size(), idsUnder(form).size() - 3);
}

TEST_F(ReadingOrderTest, AFieldTakesTheLabelBeforeItElseTheOneOverIt) {
  struct Case {
    unsigned long field;
    unsigned long label;  // 0: none
  };
  const Case cases[] = {
      {nameEntryId, nameLabelId},
      {parentEntryId, parentLabelId},
      // Under the parent table's label, which names the field of its own row.
      {strayEntryId, 0},
      {notesEditId, notesLabelId},
      {typeComboId, typeLabelId},
      {lengthSpinId, lengthLabelId},
      // Over it, past the margin row.
      {foundListId, foundLabelId},
      {limitCanvasId, limitLabelId},
      // Placed by position: the text before it on its line.
      {partnoEntryId, partnoLabelId},
      {regionEntryId, regionLabelId},
      // Buttons and radio buttons carry their own texts.
      {searchId, 0},
      {bitId, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(idOf(entryOf(c.field).label), c.label) << c.field;
}

TEST_F(ReadingOrderTest, TheGroupIsTheInnermostCaptionAroundAWindow) {
  struct Case {
    unsigned long window;
    unsigned long group;  // 0: none
  };
  const Case cases[] = {
      {typeComboId, typeGroupId}, {lengthSpinId, typeGroupId},   {bitId, kindSetId},
      {kindSetId, typeGroupId},   {partnoEntryId, limitLabelId}, {nameEntryId, 0},
      {foundListId, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(idOf(entryOf(c.window).group()), c.group) << c.window;
  // A set canvas without a caption groups its windows under the caption around it.
  kindSet.setText(GvString());
  EXPECT_EQ(idOf(entryOf(bitId).group()), typeGroupId);
  EXPECT_EQ(entryOf(bitId).groups.size(), 2u);
}

TEST_F(ReadingOrderTest, ButtonsBesideAWindowStandOnItsRowsElseBelowIt) {
  auto ids = [](const std::vector<GvWindow*>& windows) {
    std::vector<unsigned long> found;
    for (const GvWindow* window : windows) found.push_back(window->id());
    return found;
  };
  EXPECT_EQ(ids(ReadingOrder::buttonsBeside(parentEntry)), std::vector<unsigned long>{searchId});
  EXPECT_EQ(ids(ReadingOrder::buttonsBeside(foundList)), std::vector<unsigned long>{openId});
  // Nothing beside it, and the next row below holds a label.
  EXPECT_TRUE(ReadingOrder::buttonsBeside(strayEntry).empty());
  ASSERT_TRUE(ReadingOrder::placeOf(search).has_value());
  EXPECT_EQ(ReadingOrder::placeOf(search)->canvas, &form);
  EXPECT_EQ(ReadingOrder::placeOf(search)->cell, (YvMultiCellCanvas::Cell{6, 3, 1, 2}));
  EXPECT_FALSE(ReadingOrder::placeOf(partnoEntry).has_value());
}
}  // namespace

namespace {
// Headings over runs of fields (a rate and a period under "Growth", levels and categories under the
// narrower of two headings, through a row of buttons), a set canvas that pairs a label with a spin
// button and a radio button with the field completing it, and a canvas of column headings over a view
// port's grid of rows.
class HeadingTest : public DriverTest {
 protected:
  enum Id : unsigned long {
    growthId = 101,
    rateLabelId,
    rateEntryId,
    periodLabelId,
    periodComboId,
    deletionId,
    deleteRateLabelId,
    deleteRateEntryId,
    securityId,
    strayEntryId,
    frequenciesId,
    levelHeadingId,
    selectLabelId,
    selectSpinId,
    selectCategoryId,
    buttonSetId,
    detailsId,
    insertLabelId,
    insertSpinId,
    insertCategoryId,
    numberSetId,
    numberLabelId,
    numberSpinId,
    acceptId,
    defaultSetId,
    systemId,
    constantSetId,
    constantId,
    constantEntryId,
    nullId,
    headingCanvasId,
    parentHeadingId,
    childHeadingId,
    viewPortId,
    rowGridId,
    rowLabelId,
    childComboId,
    extraFieldId
  };

  HeadingTest()
      : frame(1, nullptr, nullptr),
        form(10, &frame, &frame),
        growth(growthId, &form, &form),
        rateLabel(rateLabelId, &form, &form),
        rateEntry(rateEntryId, &form, &form),
        periodLabel(periodLabelId, &form, &form),
        periodCombo(periodComboId, &form, &form),
        deletion(deletionId, &form, &form),
        deleteRateLabel(deleteRateLabelId, &form, &form),
        deleteRateEntry(deleteRateEntryId, &form, &form),
        security(securityId, &form, &form),
        strayEntry(strayEntryId, &form, &form),
        frequencies(frequenciesId, &form, &form),
        levelHeading(levelHeadingId, &form, &form),
        selectLabel(selectLabelId, &form, &form),
        selectSpin(selectSpinId, &form, &form),
        selectCategory(selectCategoryId, &form, &form),
        buttonSet(buttonSetId, &form, &form),
        details(detailsId, &buttonSet, &buttonSet),
        insertLabel(insertLabelId, &form, &form),
        insertSpin(insertSpinId, &form, &form),
        insertCategory(insertCategoryId, &form, &form),
        numberSet(numberSetId, &form, &form),
        numberLabel(numberLabelId, &numberSet, &numberSet),
        numberSpin(numberSpinId, &numberSet, &numberSet),
        accept(acceptId, &numberSet, &numberSet),
        defaultSet(defaultSetId, &form, &form),
        system(systemId, &defaultSet, &defaultSet),
        constantSet(constantSetId, &defaultSet, &defaultSet),
        constant(constantId, &constantSet, &constantSet),
        constantEntry(constantEntryId, &constantSet, &constantSet),
        null(nullId, &defaultSet, &defaultSet),
        headingCanvas(headingCanvasId, &form, &form),
        parentHeading(parentHeadingId, &headingCanvas, &headingCanvas),
        childHeading(childHeadingId, &headingCanvas, &headingCanvas),
        viewPort(viewPortId, &form, &form),
        rowGrid(rowGridId, &viewPort, &viewPort),
        rowLabel(rowLabelId, &rowGrid, &rowGrid),
        childCombo(childComboId, &rowGrid, &rowGrid) {
    growth.setText("Growth");
    rateLabel.setText("Rate");
    periodLabel.setText("Period");
    deletion.setText("Deletion");
    deleteRateLabel.setText("Rate");
    security.setText("Security");
    frequencies.setText("Frequencies");
    levelHeading.setText("Level and category");
    selectLabel.setText("Select");
    details.setText("Details");
    insertLabel.setText("Insert");
    numberLabel.setText("Number");
    accept.setText("Accept");
    system.setText("System");
    constant.setText("Constant");
    null.setText("NULL");
    parentHeading.setText("Parent");
    childHeading.setText("Child");
    rowLabel.setText("PARTNO");

    form.addToCell(&growth, 1, 1, 6, 1);
    form.addToCell(&rateLabel, 2, 2).addToCell(&rateEntry, 3, 2);
    form.addToCell(&periodLabel, 5, 2).addToCell(&periodCombo, 6, 2);
    form.addToCell(&deletion, 1, 4, 6, 1);
    form.addToCell(&deleteRateLabel, 2, 5).addToCell(&deleteRateEntry, 3, 5);
    form.addToCell(&security, 1, 7, 6, 1).addToCell(&strayEntry, 3, 8);
    form.addToCell(&frequencies, 1, 10, 7, 1).addToCell(&levelHeading, 5, 10, 3, 1);
    form.addToCell(&selectLabel, 2, 11).addToCell(&selectSpin, 5, 11).addToCell(&selectCategory, 7, 11);
    form.addToCell(&buttonSet, 1, 12, 7, 1);
    form.addToCell(&insertLabel, 2, 13).addToCell(&insertSpin, 5, 13).addToCell(&insertCategory, 7, 13);
    form.addToCell(&numberSet, 1, 15, 4, 1).addToCell(&defaultSet, 1, 16, 4, 1);
    form.addToCell(&headingCanvas, 1, 18, 4, 1).addToCell(&viewPort, 1, 19, 4, 1);
    headingCanvas.addToCell(&parentHeading, 1, 1).addToCell(&childHeading, 3, 1);
    rowGrid.addToCell(&rowLabel, 1, 1).addToCell(&childCombo, 2, 1);
    frame.show();
  }

  ReadingOrder::Entry entryOf(unsigned long id) { return ReadingOrder::entryOf(UserDriver::find(frame, id)); }
  static unsigned long idOf(const GvWindow* window) { return window ? window->id() : 0; }

  GvFrameWindow frame;
  YvMultiCellCanvas form;
  YvStaticText growth;
  YvStaticText rateLabel;
  YvEntryField rateEntry;
  YvStaticText periodLabel;
  YvComboBox periodCombo;
  YvStaticText deletion;
  YvStaticText deleteRateLabel;
  YvEntryField deleteRateEntry;
  YvCheckBox security;
  YvEntryField strayEntry;
  YvStaticText frequencies;
  YvStaticText levelHeading;
  YvStaticText selectLabel;
  YvTextSpinButton selectSpin;
  YvEntryField selectCategory;
  YvSetCanvas buttonSet;
  YvPushButton details;
  YvStaticText insertLabel;
  YvTextSpinButton insertSpin;
  YvEntryField insertCategory;
  YvSetCanvas numberSet;
  YvStaticText numberLabel;
  YvNumericSpinButton numberSpin;
  YvPushButton accept;
  YvSetCanvas defaultSet;
  YvRadioButton system;
  YvSetCanvas constantSet;
  YvRadioButton constant;
  YvEntryField constantEntry;
  YvRadioButton null;
  YvMultiCellCanvas headingCanvas;
  YvStaticText parentHeading;
  YvStaticText childHeading;
  YvViewPort viewPort;
  YvMultiCellCanvas rowGrid;
  YvStaticText rowLabel;
  YvComboBox childCombo;
};

TEST_F(HeadingTest, EachFieldIsToldApartByItsLabelAndTheHeadingOverIt) {
  struct Case {
    unsigned long field;
    unsigned long label;    // 0: none
    unsigned long heading;  // 0: none
  };
  const Case cases[] = {
      {rateEntryId, rateLabelId, growthId},
      {periodComboId, periodLabelId, growthId},
      {deleteRateEntryId, deleteRateLabelId, deletionId},
      // The check box ends the run under "Deletion".
      {strayEntryId, 0, 0},
      // The category beside a level takes the level's label; the narrower heading of the row is theirs,
      // and it reaches past the row of buttons.
      {selectSpinId, selectLabelId, levelHeadingId},
      {selectCategoryId, selectLabelId, levelHeadingId},
      {insertCategoryId, insertLabelId, levelHeadingId},
      // In a set canvas, the text before the spin button; the radio button before the field it completes.
      {numberSpinId, numberLabelId, 0},
      {constantEntryId, constantId, 0},
      // Under a canvas of column headings, the heading of its column.
      {childComboId, rowLabelId, childHeadingId},
  };
  for (const Case& c : cases) {
    ReadingOrder::Entry entry = entryOf(c.field);
    EXPECT_EQ(idOf(entry.label), c.label) << c.field;
    EXPECT_EQ(idOf(entry.heading), c.heading) << c.field;
  }
  // A set canvas after a radio button is a choice of its own, not a field the radio button names.
  EXPECT_EQ(idOf(entryOf(constantSetId).label), 0u);
  EXPECT_EQ(idOf(entryOf(constantEntryId).group()), 0u);
}

TEST_F(HeadingTest, ColumnHeadingsNeedAsManyColumnsUnderThem) {
  // A third column of rows that the headings do not name: no column is headed.
  YvEntryField extra(extraFieldId, &rowGrid, &rowGrid);
  rowGrid.addToCell(&extra, 3, 1);
  EXPECT_EQ(idOf(entryOf(childComboId).heading), 0u);
}
}  // namespace
