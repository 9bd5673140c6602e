// Typing into entry fields, multi-line edits, combo boxes and spin buttons.

#include "ControlsFixture.h"
#include "qdrum/gavel/GvEditHandler.h"
#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvFocusHandler.h"
#include "qdrum/gavel/GvSpinHandler.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMultiLineEdit.h"
#include "qdrum/kit/YvNoCharactersAllowed.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/kit/YvTextSpinButton.h"

TEST_F(ControlsTest, TypingStopsAtTheLimitAndReportsEachTakenCharacter) {
  YvEntryField name(125, &page, &page);
  name.setLimit(8);

  // Ten characters meet a limit of eight: the first eight go in one by one, and false says that
  // not all were taken.
  EXPECT_FALSE(name.userType("CUSTOMERS1"));
  EXPECT_EQ(name.text(), "CUSTOMER");
  EXPECT_EQ(pageHears.count(GvEventId::editChange), 8u);

  // A selection makes room: the typed character replaces it.
  name.setSelection(4, 8);
  // The field is full, but "1" replaces the selected "OMER" (4 up to, not including, 8), and "2"
  // follows it at the insertion point.
  EXPECT_TRUE(name.userType("12"));
  EXPECT_EQ(name.text(), "CUST12");
}

TEST_F(ControlsTest, ProgramTextIsKeptWholeAndTypingGoesInAtTheInsertionPoint) {
  YvEntryField length(115, &page, &page);
  length.setLimit(3);
  length.setText("32700");
  // The limit binds typing, not setText: five characters stay under a limit of three, and no more
  // can be typed.
  EXPECT_EQ(length.text(), "32700");
  EXPECT_FALSE(length.userType("1"));

  length.setText("AB");
  // An empty selection is the insertion point, here between "A" and "B".
  length.setSelection(1, 1);
  EXPECT_TRUE(length.userType("x"));
  EXPECT_EQ(length.text(), "AxB");

  length.selectAll();
  EXPECT_EQ(length.selectedText(), "AxB");
  length.userType("9");
  EXPECT_EQ(length.text(), "9");
}

TEST_F(ControlsTest, ClearReportsOnlyWhatItRemoved) {
  YvEntryField name(125, &page, &page);
  // Clearing an empty field succeeds, yet nothing was removed and so nothing is reported.
  EXPECT_TRUE(name.userClear());
  EXPECT_EQ(pageHears.count(GvEventId::editChange), 0u);

  name.setText("OLD");
  EXPECT_TRUE(name.userReplace("NEW"));
  EXPECT_EQ(name.text(), "NEW");
  EXPECT_EQ(pageHears.count(GvEventId::editChange), 4u);  // the clear, then three characters
}

TEST_F(ControlsTest, ReadOnlyFieldAndControlCharactersTakeNothing) {
  YvEntryField name(125, &page, &page);
  name.setText("KEEP");
  name.setReadOnly();
  EXPECT_FALSE(name.userType("X"));
  EXPECT_FALSE(name.userClear());
  EXPECT_EQ(name.text(), "KEEP");

  // A field only the program fills is not cleared either. A page that is such a handler and others
  // at once refuses typing only where it is attached as that handler.
  struct Page : GvFocusHandler, YvNoCharactersAllowed {};
  Page handlers;
  YvEntryField filled(127, &page, &page);
  YvEntryField typed(128, &page, &page);
  filled.setText("KEEP");
  // Both bases bring their own handleEventsFor, so the base named in the call decides the role in
  // which the page is attached.
  handlers.YvNoCharactersAllowed::handleEventsFor(&filled);
  handlers.GvFocusHandler::handleEventsFor(&typed);
  EXPECT_FALSE(filled.takesTyping());
  EXPECT_FALSE(filled.userClear());
  EXPECT_EQ(filled.text(), "KEEP");
  EXPECT_TRUE(typed.takesTyping());

  YvEntryField other(126, &page, &page);
  // The line feed is skipped and typing goes on after it; false tells that something was left out.
  EXPECT_FALSE(other.userType("A\nB"));
  EXPECT_EQ(other.text(), "AB");

  YvMultiLineEdit condition(111, &page, &page);
  condition.setLimit(254);
  // In a multi-line edit the line feed is text like any other.
  EXPECT_TRUE(condition.userType("A > 1\nOR B"));
  EXPECT_EQ(condition.text(), "A > 1\nOR B");
  EXPECT_EQ(condition.limit(), 254u);
}

TEST_F(ControlsTest, EntryFieldValidityAsksItsContentCheck) {
  YvEntryField obid(106, &page, &page);
  EXPECT_TRUE(obid.isContentValid());
  // The check only answers isContentValid. It does not keep setText from storing 40000.
  obid.setContentCheck([](const GvString& text) { return text.asInt() <= 32767; });
  obid.setText("40000");
  EXPECT_FALSE(obid.isContentValid());
}

TEST_F(ControlsTest, ComboSelectionAndTextStayTogether) {
  YvComboBox type(104, &page, &page);
  for (const char* name : {"", "INTEGER", "CHAR", "VARCHAR"}) type.addAsLast(name);

  ASSERT_TRUE(type.userSelect(2));
  EXPECT_EQ(type.text(), "CHAR");
  EXPECT_EQ(pageHears.ids(GvEventId::selected), std::vector<unsigned long>{104});
  // Choosing an item changes the text too, but is reported as selected alone, not as an edit.
  EXPECT_EQ(pageHears.count(GvEventId::editChange), 0u);

  // Typing leaves no item selected: the text is the person's own.
  type.userType("X");
  EXPECT_EQ(type.text(), "CHARX");
  EXPECT_EQ(type.selection(), YvComboBox::noSelection);
  EXPECT_EQ(pageHears.count(GvEventId::editChange), 1u);

  type.select(3);
  type.setText("VARCHAR");
  EXPECT_EQ(type.selection(), 3);
  // Text that matches no item drops the selection, while setting the selected item's own text kept
  // it.
  type.setText("LONG VARCHAR");
  EXPECT_EQ(type.selection(), YvComboBox::noSelection);

  type.select(1);
  // Removing the empty first item moves "INTEGER" from 1 to 0 and the selection with it; three
  // items remain, so 3 is out of range below.
  type.remove(0);
  EXPECT_EQ(type.selection(), 0);
  EXPECT_EQ(type.locateText("VARCHAR"), 2);
  EXPECT_THROW(type.select(3), GvInvalidRequest);
}

TEST_F(ControlsTest, DropDownListTakesNoTypingAndShowsOnlyItems) {
  YvComboBox concurrency(203, &page, &page, {}, YvComboBox::Style::dropDownList);
  concurrency.addAsLast("Low");
  concurrency.addAsLast("High");

  EXPECT_FALSE(concurrency.userType("L"));
  concurrency.setText("High");
  EXPECT_EQ(concurrency.selection(), 1);
  // A drop-down list cannot show text that is not an item, so an unknown text leaves it empty and
  // unselected.
  concurrency.setText("Medium");
  EXPECT_EQ(concurrency.selection(), YvComboBox::noSelection);
  EXPECT_EQ(concurrency.text(), "");
}

namespace {
// Keeps the scale at or below the precision, as a column page does on every edit of the scale.
class ScaleRule : public GvEditHandler {
 public:
  ScaleRule(YvNumericSpinButton& scale, long precision) : scale_(scale), precision_(precision) {}
  int edits = 0;

 protected:
  bool edit(GvControlEvent& event) override {
    // The rule is attached to the page, which hears the edits of its other controls as well.
    if (event.controlId() != scale_.id()) return false;
    ++edits;
    // Runs inside the edit notification of a step, so the value is back within the precision
    // before the next step begins.
    if (scale_.value() > precision_) scale_.setValue(precision_);
    return true;
  }

 private:
  YvNumericSpinButton& scale_;
  long precision_;
};
}  // namespace

TEST_F(ControlsTest, NumericSpinStepsWithinItsRangeThenEnds) {
  YvNumericSpinButton partitions(115, &page, &page);
  partitions.setRange(1, 64);
  partitions.setLimit(2);
  EXPECT_EQ(partitions.value(), 1);

  ASSERT_TRUE(partitions.userSpinTo(4));
  EXPECT_EQ(partitions.value(), 4);
  // From 1 to 4 is three steps, each reported as an edit, followed by a single spinEnded.
  EXPECT_EQ(pageHears.count(GvEventId::editChange), 3u);
  EXPECT_EQ(pageHears.ids(GvEventId::spinEnded), std::vector<unsigned long>{115});
  EXPECT_EQ(pageHears.heard.back().eventId, GvEventId::spinEnded);

  // Spinning towards 100 stops at the upper end of the range.
  partitions.userSpinTo(100);
  EXPECT_EQ(partitions.value(), 64);

  // Typed digits: within the digit limit, nothing else taken; the field shows the value it holds,
  // which stays within the range: above it at once, below it when the person leaves the field.
  partitions.userReplace("7x0");
  EXPECT_EQ(partitions.text(), "64");
  EXPECT_EQ(partitions.value(), 64);
  // Narrowing the range pulls the held value in as well, from 64 to 53.
  partitions.setRange(1, 53);
  EXPECT_EQ(partitions.value(), 53);
  YvEntryField next(116, &page, &page);
  for (const char* typed : {"0", ""}) {
    partitions.userReplace(typed);
    EXPECT_EQ(partitions.text(), typed) << "more digits may follow";
    // Moving the focus to another field is what brings a too low or empty entry up to 1.
    next.userFocus();
    EXPECT_EQ(partitions.text(), "1") << typed;
  }
}

TEST_F(ControlsTest, SpinEndsEvenWhenAHandlerHoldsTheValueBack) {
  YvNumericSpinButton scale(110, &page, &page);
  scale.setRange(0, 31);
  ScaleRule rule(scale, 3);
  rule.handleEventsFor(&page);

  ASSERT_TRUE(scale.userSpinTo(6));
  EXPECT_EQ(scale.value(), 3);
  // The spin makes the six steps from 0 to 6 whatever the handler does: 1, 2, 3, then three times
  // 4 put back to 3. A spin that waited for the value to reach 6 would never end.
  EXPECT_EQ(rule.edits, 6);
  EXPECT_EQ(pageHears.count(GvEventId::spinEnded), 1u);
}

TEST_F(ControlsTest, TextSpinMovesThroughItsItems) {
  YvTextSpinButton join(120, &page, &page);
  // Levels 0 to 10 sit at the index equal to their number, which puts "(none)" at 11.
  for (int level = 0; level <= 10; ++level) join.addAsLast(GvString::number(level));
  join.addAsLast("(none)");
  join.setCurrent(6);
  EXPECT_EQ(join.text(), "6");

  ASSERT_TRUE(join.userSpinTo("7"));
  EXPECT_EQ(join.text(), "7");
  EXPECT_EQ(pageHears.count(GvEventId::editChange), 1u);
  EXPECT_EQ(pageHears.count(GvEventId::spinEnded), 1u);

  // Setting the text of an item makes that item the current one.
  join.setText("(none)");
  EXPECT_EQ(join.current(), 11);
  // Spinning goes by item text and answers false for one not in the list; setCurrent goes by index
  // and throws past the last, 11.
  EXPECT_FALSE(join.userSpinTo("12"));
  EXPECT_THROW(join.setCurrent(12), GvInvalidRequest);
}
