// Fonts, dialog units and the canvases' deterministic layouts.

#include "ControlsFixture.h"
#include "qdrum/gavel/GvCanvas.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvStaticText.h"
#include "qdrum/kit/YvViewPort.h"

// Checks computed sizes and positions against exact numbers. The steps build on each other: the
// point size gives the character metrics, these scale dialog units and the calculated size of a
// text, and the canvases add up such sizes and place their children. Minimum sizes are set by hand
// in the canvas tests, which keeps their sums apart from the font. Rectangles give two corners and
// count upwards from the bottom edge.
TEST(GvFont, MetricsFollowThePointSize) {
  GvFont system("System Proportional", 0);
  EXPECT_EQ(system.averageCharacterWidth(), 7);
  EXPECT_EQ(system.characterHeight(), 16);
  EXPECT_EQ(system.verticalSpacing(), 2);
  // Seven characters at the average width of 7 make 49; the single letters do not matter.
  EXPECT_EQ(system.textWidth("Columns"), 49);
  GvFont helv("Helv", 20, true);
  EXPECT_EQ(helv.averageCharacterWidth(), 14);
  EXPECT_EQ(helv.characterHeight(), 26);
  EXPECT_TRUE(helv.isFixed());
}

TEST_F(ControlsTest, WindowFontIsInheritedFromTheNearestAncestorThatHasOne) {
  GvCanvas panel(42233, &page, &page);
  // Neither the panel nor a window above it has a font yet, so the default one is answered.
  EXPECT_EQ(GvFont::ofWindow(&panel), GvFont());
  GvFont::setForWindow(frame, GvFont("Helv", 20));
  EXPECT_EQ(panel.font().name(), "Helv");
  // Twice the width and 26/16 of the height of the default font.
  EXPECT_EQ(panel.mapDialogRect(GvRectangle(0, 0, 170, 20)), GvRectangle(0, 0, 595, 65));
}

TEST_F(ControlsTest, DialogUnitsUseAverageWidthByFourAndHeightByEight) {
  GvCanvas panel(42233, &page, &page);
  // 170 × 7 / 4 = 297.5 is cut to 297, and 20 × 16 / 8 = 40.
  EXPECT_EQ(panel.mapDialogRect(GvRectangle(0, 0, 170, 20)), GvRectangle(0, 0, 297, 40));
  // Corners given the wrong way round still span the rectangle.
  EXPECT_EQ(panel.mapDialogRect(GvRectangle(92, 15, 6, 7)), GvRectangle(10, 14, 161, 30));
}

TEST_F(ControlsTest, GridSizesColumnsAndRowsFromCellsSettingsAndDefaults) {
  const GvSize cell = YvMultiCellCanvas::defaultCell();
  ASSERT_EQ(cell, (GvSize{14, 8}));
  YvStaticText label(101, &page, &page);
  label.setMinimumSize({40, 12});
  YvEntryField entry(102, &page, &page);
  entry.setMinimumSize({100, 20});
  YvStaticText wide(103, &page, &page);
  wide.setMinimumSize({200, 12});

  page.addToCell(&label, 2, 2);
  page.addToCell(&entry, 4, 2);
  // Starts at column 2, row 4 and spans three columns, 2 to 4, and one row.
  page.addToCell(&wide, 2, 4, 3, 1);
  page.setColumnWidth(4, cell.width, true);
  // No window stands in column 5; the setting alone makes it part of the grid.
  page.setColumnWidth(5, cell.width);

  // Columns: margin, label, margin, entry (grows), fixed; the wide label lacks 200 - 154 = 46, which goes
  // to the expandable column it spans.
  EXPECT_EQ(page.columnWidths(), (std::vector<long>{14, 40, 14, 146, 14}));
  // Rows 1 and 3 are empty and take the default 8. Row 2 takes the taller of 12 and 20.
  EXPECT_EQ(page.rowHeights(), (std::vector<long>{8, 20, 8, 12}));
  EXPECT_EQ(page.minimumSize(), (GvSize{228, 48}));

  // Larger than its minimum, the canvas gives the extra width to column 4; row 1 is at the top.
  page.moveSizeTo(GvRectangle(0, 0, 328, 48));
  // The 100 extra widen column 4 from 146 to 246. The entry starts at 14 + 40 + 14 = 68 and ends
  // at 314; below it lie rows 3 and 4, 8 + 12 = 20 high.
  EXPECT_EQ(entry.rect(), GvRectangle(68, 20, 314, 40));
  EXPECT_EQ(wide.rect(), GvRectangle(14, 0, 314, 12));

  // Out of the grid, the window no longer counts.
  page.removeFromCell(&wide);
  // Without the wide label column 4 needs just the entry's 100, so the width is 14 + 40 + 14 + 100
  // + 14 = 182. Rows 3 and 4 are gone, which leaves 8 + 20 = 28.
  EXPECT_EQ(page.minimumSize(), (GvSize{182, 28}));
  EXPECT_FALSE(page.cellOf(&wide).has_value());
}

TEST_F(ControlsTest, GridBatchLaysOutOnceAtItsEndAsItWouldHaveAtEveryChange) {
  // Sized before the windows come, so that outside a batch a change can place them at once.
  page.moveSizeTo(GvRectangle(0, 0, 328, 48));
  YvStaticText label(101, &page, &page);
  label.setMinimumSize({40, 12});
  YvEntryField entry(102, &page, &page);
  entry.setMinimumSize({100, 20});
  YvStaticText wide(103, &page, &page);
  wide.setMinimumSize({200, 12});
  YvStaticText leaving(104, &page, &page);
  leaving.setMinimumSize({10, 12});
  page.addToCell(&label, 2, 2);
  page.addToCell(&leaving, 6, 2);
  const GvRectangle leavingBefore = leaving.rect();
  {
    // Holds the layout back until the closing brace, where its destructor runs it. Final
    // rectangles can be read only after that.
    YvMultiCellCanvas::Batch batch(page);
    page.addToCell(&entry, 4, 2);
    page.addToCell(&wide, 2, 4, 3, 1);
    EXPECT_EQ(entry.rect(), GvRectangle()) << "laid out before the batch ended";
    // A window that leaves the grid is where the layout due would have put it.
    page.removeFromCell(&leaving);
    // The entry has widened column 4 from 14 to at least 100 by now, so column 6 begins further
    // right than when `leavingBefore` was taken.
    EXPECT_NE(leaving.rect(), leavingBefore);
    page.setColumnWidth(4, YvMultiCellCanvas::defaultCell().width, true);
    page.setColumnWidth(5, YvMultiCellCanvas::defaultCell().width);
  }
  EXPECT_EQ(entry.rect(), GvRectangle(68, 20, 314, 40));
  EXPECT_EQ(wide.rect(), GvRectangle(14, 0, 314, 12));
}

TEST_F(ControlsTest, ProgramMinimumSizeWinsOverTheCalculatedOne) {
  YvStaticText label(101, &page, &page);
  label.setText("Name");
  EXPECT_EQ(label.minimumSize(), (GvSize{28, 16}));
  label.setLimit(9);
  // The limit reserves room for nine characters, 9 × 7 = 63, although the text has four.
  EXPECT_EQ(label.minimumSize().width, 63);
  label.setMinimumSize({0, 0});
  // Zero is a size like another here and does not mean "not set"; the calculated size stays
  // available beside it.
  EXPECT_EQ(label.minimumSize(), (GvSize{0, 0}));
  EXPECT_EQ(label.calculatedMinimumSize(), (GvSize{63, 16}));
}

TEST_F(ControlsTest, SetCanvasLinesUpItsVisibleChildrenInCreationOrder) {
  YvSetCanvas buttons(123, &page, &page);
  // Without gaps the width is the plain sum 50 + 60 = 110; the hidden button adds nothing.
  buttons.setSpacing({0, 0});
  YvPushButton create(102, &buttons, &buttons);
  YvPushButton open(103, &buttons, &buttons);
  YvPushButton hidden(104, &buttons, &buttons);
  create.setMinimumSize({50, 26});
  open.setMinimumSize({60, 26});
  hidden.hide();
  EXPECT_EQ(buttons.minimumSize(), (GvSize{110, 26}));

  buttons.moveSizeTo(GvRectangle(0, 0, 110, 26));
  EXPECT_EQ(open.rect(), GvRectangle(50, 0, 110, 26));

  buttons.setText("Kind of data");  // a caption takes a line above
  EXPECT_EQ(buttons.minimumSize().height, 26 + 16);
}

TEST_F(ControlsTest, ViewPortTakesTheMinimumSizeOfTheWindowItShows) {
  YvViewPort port(122, &page, &page);
  EXPECT_EQ(port.minimumSize(), (GvSize{}));
  YvMultiCellCanvas grid(120, &port, &page);
  YvStaticText label(202, &grid, &grid);
  label.setMinimumSize({100, 12});
  // Row 1 is empty and takes the default 8, which with the label's 12 makes the 20 expected below.
  grid.addToCell(&label, 1, 2);
  EXPECT_EQ(port.minimumSize(), (GvSize{100, 20}));

  port.moveSizeTo(GvRectangle(0, 0, 80, 200));
  // In each direction the larger of the port's size and the grid's minimum counts: 100 over 80,
  // and 200 over 20.
  EXPECT_EQ(grid.size(), (GvSize{100, 200}));
  EXPECT_EQ(port.size().width - YvViewPort::scrollBarWidth(), 64);
}
