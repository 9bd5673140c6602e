// Typed texts are UTF-8 and counted in characters: the limit, the selection and the insertion point
// never split a character, and the driver says what typing left out.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "qdrum/gavel/GvFrameWindow.h"
#include "qdrum/kit/YvComboBox.h"
#include "qdrum/kit/YvEntryField.h"
#include "qdrum/kit/YvMultiCellCanvas.h"
#include "qdrum/kit/YvMultiLineEdit.h"
#include "qdrum/kit/YvNumericSpinButton.h"
#include "support/DriverTest.h"

namespace {
// Types into edit controls through the test driver and compares what stayed in the field with what
// the driver says was left out. `typeInto` turns the driver's exception into a string, so a test
// can expect partial typing and go on. The fixture holds a shown frame with one page, on which the
// tests create their fields. Lengths and positions are in characters: "äöü" counts as three
// although UTF-8 needs six bytes for it.
class TypedCharactersTest : public DriverTest {
 protected:
  // The frame must be shown, since a control inside a hidden window takes no typing.
  TypedCharactersTest() : frame(1, nullptr, nullptr), page(10, &frame, &frame) { frame.show(); }

  // Types `text` as the person does; answers what the driver said was left out (empty: nothing).
  std::string typeInto(GvWindow& field, const GvString& text, bool replacing = true) {
    try {
      // Replacing starts the text anew; otherwise typing goes on at the selection or the insertion
      // point.
      replacing ? driver.type(field, text) : driver.typeMore(field, text);
    } catch (const DriverFailure&) {
      // The exception does not undo the typing. What was accepted is in the field already, and the
      // message is the result wanted here.
      return driver.takeLastFailure();
    }
    return std::string();
  }

  // Declared before the page, which takes its address as parent and owner and has to be destroyed
  // first.
  GvFrameWindow frame;
  YvMultiCellCanvas page;
};

using MakeControl = std::function<std::unique_ptr<GvEditControl>(GvWindow* page)>;
// Factories and not finished controls, so that each case starts with a field that has no text or
// limit from the case before.
const MakeControl entryField = [](GvWindow* page) { return std::make_unique<YvEntryField>(101, page, page); };
const MakeControl multiLineEdit = [](GvWindow* page) {
  return std::make_unique<YvMultiLineEdit>(102, page, page);
};
const MakeControl comboBox = [](GvWindow* page) { return std::make_unique<YvComboBox>(103, page, page); };

// `times` counts letters, not bytes: sixteen times "ä" is a string of 32 bytes.
std::string repeated(const std::string& letter, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += letter;
  return text;
}
}  // namespace

TEST_F(TypedCharactersTest, LimitsCountCharactersAndCutOnlyWholeOnes) {
  struct Case {
    const char* what;
    MakeControl make;
    std::size_t limit;
    std::string typed;
    std::string kept;
    // The text the driver must quote as cut, or empty when everything fits.
    std::string cut;
  };
  const std::string twoByte = "ä";
  const std::string threeByte = "€";
  // Sixteen two-byte letters are 32 bytes and eight three-byte letters 24, so a limit counted in
  // bytes would cut the "at" cases early. A line break counts as one character: "€\n€" just fills
  // a limit of 3.
  const Case cases[] = {
      {"two-byte letters, one under", entryField, 16, repeated(twoByte, 15), repeated(twoByte, 15), ""},
      {"two-byte letters, at", entryField, 16, repeated(twoByte, 16), repeated(twoByte, 16), ""},
      {"two-byte letters, one over", entryField, 16, repeated(twoByte, 17), repeated(twoByte, 16), twoByte},
      {"three-byte letters, one under", entryField, 8, "ＡＢＣＤＥＦＧ", "ＡＢＣＤＥＦＧ", ""},
      {"three-byte letters, at", entryField, 8, "ＡＢＣＤＥＦＧＨ", "ＡＢＣＤＥＦＧＨ", ""},
      {"three-byte letters, one over", entryField, 8, "ＡＢＣＤＥＦＧＨＩ", "ＡＢＣＤＥＦＧＨ", "Ｉ"},
      {"a multi-line edit, at", multiLineEdit, 3, "€\n€", "€\n€", ""},
      {"a multi-line edit, one over", multiLineEdit, 3, "€\n€" + threeByte, "€\n€", threeByte},
      {"a combo box, at", comboBox, 2, "éＢ", "éＢ", ""},
      {"a combo box, one over", comboBox, 2, "éＢＣ", "éＢ", "Ｃ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<GvEditControl> field = c.make(&page);
    field->setLimit(c.limit);
    std::string said = typeInto(*field, c.typed);
    EXPECT_EQ(field->text(), c.kept);
    // When nothing is cut the driver must say nothing at all, not merely leave out this one
    // message.
    if (c.cut.empty())
      EXPECT_EQ(said, "");
    else
      EXPECT_NE(said.find("\"" + c.cut + "\" cut at the limit of " + std::to_string(c.limit) + " characters"),
                std::string::npos)
          << said;
  }
}

TEST_F(TypedCharactersTest, SelectionAndInsertionPointCountCharacters) {
  YvEntryField name(101, &page, &page);
  name.setText("äöü");
  // The second position is excluded, so (1, 2) covers the one character at index 1. In bytes it
  // would cut through the first letter.
  name.setSelection(1, 2);
  EXPECT_EQ(name.selectedText(), "ö");
  EXPECT_EQ(typeInto(name, "€", false), "");
  EXPECT_EQ(name.text(), "ä€ü");
  // The typed "€" left the insertion point behind itself, so "x" lands between it and "ü".
  EXPECT_EQ(typeInto(name, "x", false), "");
  EXPECT_EQ(name.text(), "ä€xü");

  // A selection makes room at the limit in characters, not bytes.
  name.setLimit(4);
  name.setSelection(0, 1);
  // The field is full with four characters. The selected one leaves before the new one is counted,
  // so the count stays at four though the bytes grow.
  EXPECT_EQ(typeInto(name, "Ｚ", false), "");
  EXPECT_EQ(name.text(), "Ｚ€xü");
}

TEST_F(TypedCharactersTest, BytesThatBeginNoCharacterAreNeitherTypedNorKept) {
  struct Case {
    const char* what;
    std::string typed;
    std::string said;
  };
  // Some literals are split after an escape because B is a hex digit and would be read as part of
  // it. Bytes that belong to one broken sequence are reported together.
  const Case cases[] = {
      {"a stray byte",
       "A\xff"
       "B",
       "\\xFF left out"},
      {"a character cut short", "AB\xe2\x82", "\\xE2\\x82 left out"},
      {"an overlong form",
       "A\xc0\xaf"
       "B",
       "\\xC0\\xAF left out"},
      {"a surrogate",
       "A\xed\xa0\x80"
       "B",
       "\\xED\\xA0\\x80 left out"},
      {"past the last code point", "AB\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80 left out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    YvEntryField name(101, &page, &page);
    std::string said = typeInto(name, c.typed);
    // The letters around the bad bytes still go in, so every case ends with the same text.
    EXPECT_EQ(name.text(), "AB");
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
  }

  // A text the program sets is kept whole, with what is not UTF-8 in it replaced.
  YvEntryField label(102, &page, &page);
  label.setText(
      "A\xff"
      "B\xe2\x82");
  // EF BF BD is U+FFFD, the Unicode replacement character. The two bytes of the character cut
  // short become one replacement, not two.
  EXPECT_EQ(label.text(),
            "A\xEF\xBF\xBD"
            "B\xEF\xBF\xBD");
}

TEST_F(TypedCharactersTest, RefusedCharactersAreNamed) {
  YvNumericSpinButton partitions(115, &page, &page);
  partitions.setRange(1, 64);
  std::string said = typeInto(partitions, "1é2");
  // The refusal of "é" does not end the typing: the "2" behind it still goes in, and 12 lies
  // within the range.
  EXPECT_EQ(partitions.text(), "12");
  EXPECT_NE(said.find("\"é\" refused"), std::string::npos) << said;

  // A field that takes nothing says so, not what the typing before it left out.
  partitions.setReadOnly();
  said = typeInto(partitions, "3");
  EXPECT_NE(said.find("takes no typing"), std::string::npos) << said;
}
