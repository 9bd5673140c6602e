// The rules every control follows: input only while valid, showing and enabled; notifications to the
// control, then its owner; focus reports for the person's moves only; keyboard handlers first.

#include <functional>
#include <memory>

#include "ControlsFixture.h"
#include "qdrum/gavel/GvCnrCtl.h"
#include "qdrum/gavel/GvCommandHandler.h"
#include "qdrum/gavel/GvFocusHandler.h"
#include "qdrum/gavel/GvKeyboardHandler.h"
#include "qdrum/gavel/GvSpinHandler.h"
#include "qdrum/kit/YvCheckBox.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvListBox.h"
#include "qdrum/kit/YvMultiLineEdit.h"
#include "qdrum/kit/YvNoCharactersAllowed.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "qdrum/kit/YvPushButton.h"
#include "qdrum/kit/YvRadioButton.h"
#include "qdrum/kit/YvSetCanvas.h"
#include "qdrum/kit/YvTextSpinButton.h"

namespace {
// Drives controls through their user operations and through plain program calls, and compares what
// either route changes and reports. A table of factories and actions is crossed with a table of
// states that bar input, so one pair of loops covers every combination. The other tests build
// controls straight on the fixture's `page` and read `pageHears`, whose record is cleared wherever
// a test counts just what follows. Recorders and small handlers attached to a window show who
// hears an event, in which order, and what an answering handler holds back.
struct Case {
  const char* name;
  // The window given serves as parent and as owner, so what the control reports climbs through the
  // canvas it sits in.
  std::function<std::unique_ptr<GvControl>(GvWindow* parent)> make;
  // Does one operation as the person would and answers whether the control took it. The cast
  // inside is unchecked, so it may be given nothing but a control from the `make` of the same
  // entry.
  std::function<bool(GvControl&)> act;
};

// A container that brings its own row.
class OneRowContainer : public GvCnrCtl {
 public:
  // The row is a member of the derived class and does not exist yet while the base constructor
  // runs, so it can be added no earlier than in the body.
  OneRowContainer(GvWindow* parent) : GvCnrCtl(110, parent, parent) { addRow(&row); }
  GvRowItem row{"row"};
};

std::vector<Case> cases() {
  return {
      {"push button", [](GvWindow* p) { return std::make_unique<YvPushButton>(101, p, p); },
       [](GvControl& c) { return static_cast<YvPushButton&>(c).userClick(); }},
      {"entry field", [](GvWindow* p) { return std::make_unique<YvEntryField>(102, p, p); },
       [](GvControl& c) { return static_cast<YvEntryField&>(c).userType("A"); }},
      {"multi-line edit", [](GvWindow* p) { return std::make_unique<YvMultiLineEdit>(103, p, p); },
       [](GvControl& c) { return static_cast<YvMultiLineEdit&>(c).userType("A"); }},
      {"combo box",
       [](GvWindow* p) {
         auto combo = std::make_unique<YvComboBox>(104, p, p);
         // Index 0 needs an item behind it; otherwise the selection could fail for want of an item
         // and not because of the state under test.
         combo->addAsLast("CHAR");
         return combo;
       },
       [](GvControl& c) { return static_cast<YvComboBox&>(c).userSelect(0); }},
      {"check box", [](GvWindow* p) { return std::make_unique<YvCheckBox>(105, p, p); },
       [](GvControl& c) { return static_cast<YvCheckBox&>(c).userClick(); }},
      {"radio button", [](GvWindow* p) { return std::make_unique<YvRadioButton>(106, p, p); },
       [](GvControl& c) { return static_cast<YvRadioButton&>(c).userClick(); }},
      {"list box",
       [](GvWindow* p) {
         auto list = std::make_unique<YvListBox>(107, p, p);
         list->addAsLast("K1");
         return list;
       },
       [](GvControl& c) { return static_cast<YvListBox&>(c).userEnter(0); }},
      {"numeric spin button", [](GvWindow* p) { return std::make_unique<YvNumericSpinButton>(108, p, p); },
       [](GvControl& c) { return static_cast<YvNumericSpinButton&>(c).userSpinTo(5); }},
      {"text spin button",
       [](GvWindow* p) {
         auto spin = std::make_unique<YvTextSpinButton>(109, p, p);
         spin->addAsLast("0");
         spin->addAsLast("1");
         return spin;
       },
       [](GvControl& c) { return static_cast<YvTextSpinButton&>(c).userSpinTo(1); }},
      {"container", [](GvWindow* p) { return std::make_unique<OneRowContainer>(p); },
       [](GvControl& c) {
         auto& container = static_cast<OneRowContainer&>(c);
         // The row must be the container's own, so its address is taken from the very object that
         // was cast.
         return container.userEnter(&container.row);
       }},
  };
}

// A state that bars input. `apply` gets both windows because some states are set on the control
// and others on the canvas above it.
struct Condition {
  const char* name;
  std::function<void(GvControl& control, GvWindow& canvas)> apply;
};
}  // namespace

TEST_F(ControlsTest, ControlThatTakesNoInputRefusesEveryUserOperation) {
  // The two canvas entries leave the control itself alone, so they pass only if the windows above
  // it are asked as well.
  const Condition conditions[] = {
      {"disabled", [](GvControl& c, GvWindow&) { c.disable(); }},
      {"inside a disabled canvas", [](GvControl&, GvWindow& canvas) { canvas.disable(); }},
      {"hidden", [](GvControl& c, GvWindow&) { c.hide(); }},
      {"inside a hidden canvas", [](GvControl&, GvWindow& canvas) { canvas.hide(); }},
      {"destroyed", [](GvControl& c, GvWindow&) { c.destroyWindow(); }},
  };
  for (const Condition& condition : conditions) {
    for (const Case& c : cases()) {
      SCOPED_TRACE(std::string(c.name) + ", " + condition.name);
      // New windows for each pair, since a disabled or destroyed one would spoil the next round.
      // The canvas is declared first and so outlives the control on it.
      YvSetCanvas canvas(50, &page, &page);
      std::unique_ptr<GvControl> control = c.make(&canvas);
      // Text and state joined make one snapshot that shows a change in either. The destroyed
      // control is compared too, so both calls must still answer once the window is gone.
      std::string before = control->text().str() + control->stateText();
      condition.apply(*control, canvas);
      // Applying the state may itself cause reports; what is left in the record after this comes
      // from the refused operation.
      pageHears.heard.clear();

      EXPECT_FALSE(c.act(*control));
      EXPECT_EQ(control->text().str() + control->stateText(), before);
      EXPECT_TRUE(pageHears.heard.empty());
      // An accepted operation moves the focus to its control, so a refused one has to be stopped
      // before that step.
      EXPECT_FALSE(control->hasFocus());
    }
  }
}

TEST_F(ControlsTest, NotificationGoesToControlThenOwnerThroughItsCanvases) {
  YvSetCanvas buttons(50, &page, &page);
  YvPushButton ok(101, &buttons, &buttons);
  ok.setText("OK");
  // Built without an argument, the recorder notes events and lets them go on, which is why the
  // page hears the command as well.
  NotificationRecorder canvasHears;
  canvasHears.handleEventsFor(&buttons);

  ASSERT_TRUE(ok.userClick());
  EXPECT_EQ(canvasHears.ids(GvEventId::command), std::vector<unsigned long>{101});
  // The page hears the id of the button, 101, and not 50, although the canvas is what passed the
  // command on.
  ASSERT_EQ(pageHears.ids(GvEventId::command), std::vector<unsigned long>{101});
  // Reading the last entry also fixes the order: the command closes the click, after the report of
  // the focus that came with it.
  EXPECT_EQ(pageHears.heard.back().detail, static_cast<GvParam>(GvCommandEvent::Source::pushButton));

  // A handler on the button that answers keeps the command from everybody above.
  NotificationRecorder buttonAnswers(true);
  buttonAnswers.handleEventsFor(&ok);
  // The first click left its command with the page; without this the count of 0 below could not
  // hold.
  pageHears.heard.clear();
  ok.userClick();
  EXPECT_EQ(buttonAnswers.count(GvEventId::command), 1u);
  EXPECT_EQ(pageHears.count(GvEventId::command), 0u);
}

TEST_F(ControlsTest, NotificationGoesToOwnerBeforeParent) {
  YvMultiCellCanvas other(20, &page, &page);
  NotificationRecorder otherHears;
  otherHears.handleEventsFor(&other);
  // Parent and owner differ here, the page and `other`, which is what lets the test tell the two
  // routes apart.
  YvEntryField field(102, &page, &other);

  field.userType("AB");
  // Typing reports once per character, so "AB" makes two reports. The page is both the field's
  // parent and the owner of `other`, and still hears two, not four.
  EXPECT_EQ(otherHears.count(GvEventId::editChange), 2u);
  // The owner passes what it did not answer on to its own owner, the page.
  EXPECT_EQ(pageHears.count(GvEventId::editChange), 2u);
}

// The record is not cleared after the set-up, so creating and filling the controls must be silent
// too, not just the setters and `setFocus`.
TEST_F(ControlsTest, ProgramChangesReportNothing) {
  YvEntryField field(102, &page, &page);
  YvCheckBox check(105, &page, &page);
  YvRadioButton radio(106, &page, &page);
  YvListBox list(107, &page, &page);
  list.addAsLast("K1");
  YvComboBox combo(104, &page, &page);
  combo.addAsLast("CHAR");
  YvNumericSpinButton spin(108, &page, &page);

  field.setText("NAME");
  field.setFocus();
  check.select();
  radio.select();
  list.select(0);
  combo.select(0);
  spin.setValue(7);
  EXPECT_TRUE(pageHears.heard.empty());
}

TEST_F(ControlsTest, PersonMovingTheFocusReportsLostThenGot) {
  YvComboBox type(104, &page, &page);
  type.addAsLast("CHAR");
  YvEntryField length(115, &page, &page);

  // Nothing had the focus before, so this adds a gotFocus with no lostFocus; the typing in 115
  // then adds one of both.
  type.userSelect(0);
  length.userType("8");
  ASSERT_GE(pageHears.heard.size(), 4u);
  EXPECT_EQ(pageHears.ids(GvEventId::gotFocus), (std::vector<unsigned long>{104, 115}));
  EXPECT_EQ(pageHears.ids(GvEventId::lostFocus), std::vector<unsigned long>{104});
  // lostFocus of 104 comes before gotFocus of 115 and before the typing.
  auto at = [&](const Heard& h) { return std::find(pageHears.heard.begin(), pageHears.heard.end(), h); };
  // The detail of a focus report is the control the report is about.
  auto lost = at({GvEventId::lostFocus, 104, gvParam(&type)});
  auto got = at({GvEventId::gotFocus, 115, gvParam(&length)});
  EXPECT_LT(lost, got);
  EXPECT_TRUE(length.hasFocus());

  // Typing more into the focused field moves nothing.
  pageHears.heard.clear();
  length.userType("0");
  EXPECT_EQ(pageHears.count(GvEventId::lostFocus) + pageHears.count(GvEventId::gotFocus), 0u);
}

namespace {
// Swallows digits, lets everything else through.
class DigitSwallower : public GvKeyboardHandler {
 protected:
  bool characterKeyPress(GvKeyboardEvent& event) override {
    // True means answered, and the character goes no further: '5' stops here, 'A' goes on to the
    // field.
    return event.character() >= '0' && event.character() <= '9';
  }
};
}  // namespace

TEST_F(ControlsTest, KeyboardHandlerThatAnswersSwallowsTheCharacter) {
  YvEntryField parentTable(111, &page, &page);
  parentTable.setText("SYSADM.DEPT");
  YvNoCharactersAllowed refuseAll;
  refuseAll.handleEventsFor(&parentTable);

  EXPECT_FALSE(parentTable.userType("X"));
  EXPECT_EQ(parentTable.text(), "SYSADM.DEPT");
  EXPECT_EQ(pageHears.count(GvEventId::editChange), 0u);

  YvEntryField name(125, &page, &page);
  DigitSwallower noDigits;
  noDigits.handleEventsFor(&name);
  pageHears.heard.clear();
  // One swallowed character is enough for the whole call to answer false, yet typing goes on: '1'
  // and '2' stop at the handler, 'A' and 'B' go in and report one change each.
  EXPECT_FALSE(name.userType("A1B2"));
  EXPECT_EQ(name.text(), "AB");
  EXPECT_EQ(pageHears.count(GvEventId::editChange), 2u);
}

namespace {
// A page that closes itself when its field reports a change, as a designer may.
class Destroyer : public GvHandler {
 public:
  explicit Destroyer(GvWindow* victim) : victim_(victim) {}
  bool dispatchHandlerEvent(GvEvent& event) override {
    // Typing first brings a focus report. Letting it pass puts off the destruction until a
    // character is in and more are waiting.
    if (event.eventId() != GvEventId::editChange) return false;
    victim_->destroyWindow();
    // Answering ends the event here, so it does not climb to the owner on behalf of a window that
    // is gone.
    return true;
  }

 private:
  // Not owned. It must be valid until the change arrives and is not used after `destroyWindow`.
  GvWindow* victim_;
};
}  // namespace

TEST_F(ControlsTest, TypingStopsWhenAHandlerTakesTheFieldAway) {
  // Made with new and not deleted by the test: the setting on the next line leaves that to the
  // destruction of the window.
  auto* field = new YvEntryField(102, &page, &page);
  field->setAutoDeleteObject();
  Destroyer destroyer(field);
  destroyer.handleEventsFor(field);
  // Taken before the typing, because the field may not be touched afterwards, while its handle can
  // still be looked up.
  GvWindowHandle handle = field->handle();

  // 'A' triggers the destruction, so 'B' and 'C' have no field to go to and the answer is false.
  // `userType` has to notice this without using the object again.
  EXPECT_FALSE(field->userType("ABC"));
  EXPECT_EQ(GvWindow::windowWithHandle(handle), nullptr);
}
