// Check boxes, radio button groups and list boxes.

#include "ControlsFixture.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/kit/YvSetCanvas.h"

// Unchecking is reported with the same selected event as checking, so a listener has to ask the
// box for its state.
TEST_F(ControlsTest, CheckBoxClickTogglesAndReports) {
  YvCheckBox nullsNotAllowed(113, &page, &page);
  ASSERT_TRUE(nullsNotAllowed.userClick());
  EXPECT_TRUE(nullsNotAllowed.isSelected());
  ASSERT_TRUE(nullsNotAllowed.userClick());
  EXPECT_FALSE(nullsNotAllowed.isSelected());
  EXPECT_EQ(pageHears.ids(GvEventId::selected), (std::vector<unsigned long>{113, 113}));
}

TEST_F(ControlsTest, RadioButtonsOfOneParentFormAGroup) {
  YvSetCanvas defaults(116, &page, &page);
  YvRadioButton system(117, &defaults, &defaults);
  YvRadioButton user(121, &defaults, &defaults);
  YvRadioButton sqlid(122, &defaults, &defaults);
  YvSetCanvas constantSet(118, &page, &page);
  YvRadioButton constant(119, &constantSet, &constantSet);

  // Selecting from the program reports nothing, which is why the page later hears only the click
  // on 121.
  system.select();
  constant.select();
  ASSERT_TRUE(user.userClick());
  EXPECT_FALSE(system.isSelected());
  EXPECT_TRUE(user.isSelected());
  EXPECT_FALSE(sqlid.isSelected());
  // Another parent is another group.
  EXPECT_TRUE(constant.isSelected());
  EXPECT_EQ(pageHears.ids(GvEventId::selected), std::vector<unsigned long>{121});

  // Clicking the selected button reports again and keeps it.
  user.userClick();
  EXPECT_TRUE(user.isSelected());
  EXPECT_EQ(pageHears.count(GvEventId::selected), 2u);

  // The group includes the button that is asked, in the order the buttons were made.
  EXPECT_EQ(system.group(), (std::vector<YvRadioButton*>{&system, &user, &sqlid}));
  // A program can leave a group with no button selected; a click on the selected one cannot.
  user.deselect();
  EXPECT_FALSE(user.isSelected() || system.isSelected() || sqlid.isSelected());
}

TEST_F(ControlsTest, ListBoxKeepsItemsHandlesAndOneSelection) {
  YvListBox keys(101, &page, &page);
  int first = 1, second = 2;
  keys.addAsLast("<NEW>");
  keys.addAsLast("A!B", &first);
  // Adding at index 1 moves "A!B" from 1 to 2, and each handle stays with its own item.
  EXPECT_EQ(keys.add(1, "C", &second), 1);
  EXPECT_EQ(keys.itemText(2), "A!B");
  EXPECT_EQ(keys.itemHandle(1), &second);
  EXPECT_EQ(keys.selection(), GvListBox::noSelection);

  // In a single-selection list the second select replaces the first instead of adding to it.
  keys.select(2);
  keys.select(1);
  EXPECT_EQ(keys.selectedIndexes(), std::vector<long>{1});
  // The selection follows its item: "C" was selected at index 1 and is at 0 once "<NEW>" is gone.
  keys.remove(0);
  EXPECT_EQ(keys.selection(), 0);
  EXPECT_EQ(keys.locateText("A!B"), 1);
  EXPECT_EQ(keys.locateText("a!b"), GvListBox::noSelection);
  // Two items are left, so index 2 is one past the last.
  EXPECT_THROW(keys.itemText(2), GvInvalidRequest);
  EXPECT_THROW(keys.select(-1), GvInvalidRequest);
  // Adding, selecting and removing from the program notify nobody; only a person's actions do.
  EXPECT_TRUE(pageHears.heard.empty());
}

TEST_F(ControlsTest, ListBoxClickReportsSelectedAndDoubleClickAddsEnter) {
  YvListBox available(502, &page, &page);
  available.addAsLast("DEPTNO");
  available.addAsLast("DEPTNAME");

  ASSERT_TRUE(available.userSelect(1));
  EXPECT_EQ(available.selection(), 1);
  // A double click selects its item first, so the page hears selected and then enter.
  ASSERT_TRUE(available.userEnter(0));
  EXPECT_EQ(available.selection(), 0);
  std::vector<unsigned long> reported;
  for (const Heard& h : pageHears.heard)
    if (h.eventId == GvEventId::selected || h.eventId == GvEventId::enter) reported.push_back(h.eventId);
  EXPECT_EQ(reported,
            (std::vector<unsigned long>{GvEventId::selected, GvEventId::selected, GvEventId::enter}));
  // A person's choice of an item that is not there is answered with false, where select throws.
  EXPECT_FALSE(available.userSelect(2));
}

TEST_F(ControlsTest, MultipleSelectionListTogglesOnClick) {
  YvListBox columns(503, &page, &page, {}, GvListBox::Style{.multipleSelection = true});
  for (const char* name : {"A", "B", "C"}) columns.addAsLast(name);
  columns.userSelect(0);
  columns.userSelect(2);
  EXPECT_EQ(columns.selectedIndexes(), (std::vector<long>{0, 2}));
  // A second click on the item takes it out and leaves the others selected.
  columns.userSelect(0);
  EXPECT_EQ(columns.selectedIndexes(), std::vector<long>{2});
  // The star marks a selected item in the state text.
  EXPECT_EQ(columns.stateText(), " items=[\"A\" \"B\" *\"C\"]");
}
