// How a person reads a window: the windows in the order they stand on their canvases, each field with
// the label beside or over it, each window with the group around it.

#include <algorithm>
#include <vector>

#include "platform/driver/FormFixture.h"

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
