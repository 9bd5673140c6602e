// Why a control takes nothing, said in what the window shows a person: the page to turn to, the
// choice a disabled control depends on, the Search button that fills a field, an empty list; and a
// refused action changes nothing.

#include <functional>
#include <string>

#include "platform/driver/FormFixture.h"
#include "qdrum/driver/DriverFailure.h"

namespace {
class InputRefusalTest : public FormFixture {
 protected:
  // What the driver said when it refused `act` (empty when it did not).
  std::string refusal(const std::function<void()>& act) {
    try {
      act();
    } catch (const DriverFailure&) {
      return driver.takeLastFailure();
    }
    return std::string();
  }
};

TEST_F(InputRefusalTest, EachRefusalSaysWhyInTheWindowsWords) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void(UserDriver&, FormFixture&)> act;
    std::string said;
  };
  const Case cases[] = {
      {"a field only the program fills, with its Search beside it", [] {},
       [](UserDriver& d, FormFixture& f) { d.type(f.parentEntry, ""); },
       "cannot type: control 104 \"Parent table\" takes no typing: the parent table is chosen with Search "
       "(105)"},
      {"... while that Search is not offered", [this] { search.disable(); },
       [](UserDriver& d, FormFixture& f) { d.typeMore(f.parentEntry, "X"); },
       "cannot type: control 104 \"Parent table\" takes no typing: the parent table is chosen with Search "
       "(105), "
       "which the window does not offer now"},
      {"a field that depends on the choice in its group", [] {},
       [](UserDriver& d, FormFixture& f) { d.type(f.lengthSpin, "8"); },
       "cannot type: control 116 \"Length\" is disabled: it depends on \"Data type\" (112)"},
      {"a radio button in a set inside that group", [] {},
       [](UserDriver& d, FormFixture& f) { d.press(f.mixed); },
       "cannot press: control 115 \"Mixed\" is disabled: it depends on \"Data type\" (112)"},
      {"a radio button of a disabled set", [this] { kindSet.disable(); },
       [](UserDriver& d, FormFixture& f) { d.press(f.bit); },
       "cannot press: control 114 \"Bit\" is disabled with its group \"Kind of data\""},
      {"a push button waits for what it acts on, not for the choice in its group", [] {},
       [](UserDriver& d, FormFixture& f) { d.press(f.clear); },
       "cannot press: control 109 \"Clear\" is disabled: the window does not offer it now"},
      {"a field on a page that is not on top", [] {},
       [](UserDriver& d, FormFixture& f) { d.type(f.commentEntry, "X"); },
       "cannot type: control 202 \"Comment\" is on page 2 \"Options\", not on the top page: page 2 turns to "
       "it"},
      {"a hidden field", [this] { strayEntry.hide(); },
       [](UserDriver& d, FormFixture& f) { d.type(f.strayEntry, "X"); },
       "cannot type: control 106 is hidden: the window does not show it now"},
      {"an empty list", [] {}, [](UserDriver& d, FormFixture& f) { d.select(f.foundList, 0); },
       "cannot select: control 119 \"Found\" has no items to select"},
      {"an item past the last", [] {}, [](UserDriver& d, FormFixture& f) { d.select(f.typeCombo, 3); },
       "no item 4 in control 112 \"Data type\": it has 3 items"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    EXPECT_EQ(refusal([&] { c.act(driver, *this); }), c.said);
    search.enable();
    kindSet.enable();
    strayEntry.show();
  }
  // Nothing typed into the field the program fills, and nothing cleared either.
  EXPECT_EQ(parentEntry.text(), "INVENT.PART");
}

TEST_F(InputRefusalTest, AListNoCanvasPlacesIsFilledByTheSearchOfItsWindow) {
  // As the repository search lays out nothing: a pattern, Search, what it found.
  GvFrameWindow searching(2, nullptr, nullptr);
  YvEntryField pattern(101, &searching, &searching);
  YvPushButton searchButton(102, &searching, &searching);
  YvListBox found(103, &searching, &searching);
  searchButton.setText("Search...");
  searching.show();
  EXPECT_EQ(refusal([&] { driver.select(found, 0); }),
            "cannot select: control 103 has no items to select: Search (102) fills it");
  searchButton.disable();
  EXPECT_EQ(refusal([&] { driver.select(found, 0); }), "cannot select: control 103 has no items to select");
}
}  // namespace
