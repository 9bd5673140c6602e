// The description's fast reader against the JSON parser it stands in for: on each tricky text both
// take it or both refuse it, with the same line and words, and what they take holds the same values,
// of the same kinds, on the same lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "description/DescriptionTest.h"
#include "qdrum/description/DesignError.h"
#include "qdrum/description/FlatJson.h"
#include "qdrum/description/LinedJson.h"
#include "support/CaseName.h"

namespace {
using Value = FlatJson::Value;

// One line for each value, in the order of its pointer, members by key: the pointer, the line, the
// kind and what it holds.
std::string said(const std::string& pointer, int line, const std::string& held) {
  return pointer + " @" + std::to_string(line) + " " + held + "\n";
}

// Goes down through the values and adds one line for each, a list or object before what it holds.
// Every value here knows its own line and kind, so unlike the overload for the parser's values it
// needs no second path for looking lines up.
void describe(const Value& value, const std::string& pointer, std::vector<std::string>& lines) {
  switch (value.kind()) {
    case FlatJson::Kind::null:
      lines.push_back(said(pointer, value.line(), "null"));
      return;
    case FlatJson::Kind::boolean:
      lines.push_back(said(pointer, value.line(), value.flag() ? "true" : "false"));
      return;
    // `integer` and `whole` are written with different words, so a number of the right value but
    // the wrong kind still fails the comparison.
    case FlatJson::Kind::integer:
      lines.push_back(said(pointer, value.line(), "integer " + std::to_string(value.integer())));
      return;
    case FlatJson::Kind::whole:
      lines.push_back(said(pointer, value.line(), "whole " + std::to_string(value.whole())));
      return;
    case FlatJson::Kind::real:
      // Written by the same JSON writer as the parser's reals. `std::to_string` would round to six
      // decimals and could hide a difference between the two readers.
      lines.push_back(said(pointer, value.line(), "real " + nlohmann::json(value.real()).dump()));
      return;
    case FlatJson::Kind::text:
      // The dump puts the text in quotes with its control characters escaped, so a NUL or line end
      // stays visible and the value stays on one line. It also throws on a text that is not UTF-8,
      // so a reader that let one through fails the test.
      lines.push_back(
          said(pointer, value.line(), "text " + nlohmann::json(std::string(value.text())).dump()));
      return;
    case FlatJson::Kind::list: {
      lines.push_back(said(pointer, value.line(), "list of " + std::to_string(value.size())));
      std::size_t i = 0;
      for (const Value& element : value) describe(element, pointer + "/" + std::to_string(i++), lines);
      return;
    }
    case FlatJson::Kind::object:
      lines.push_back(said(pointer, value.line(), "object of " + std::to_string(value.size())));
      // The key is added in quotes, so a slash inside it is not taken for a step down: key "a/b"
      // gives /"a/b", while b inside a gives /"a"/"b".
      for (const Value& member : value)
        describe(member, pointer + "/" + nlohmann::json(std::string(member.key())).dump(), lines);
      return;
  }
}

// The parser's values carry no line, so two paths go down together. `pointer` is the readable one
// that must equal the other overload's, and `lookup` is the JSON Pointer by which `lined` finds
// the line. Both must grow by one step at each level.
void describe(const LinedJson& lined, const nlohmann::json& value, const std::string& pointer,
              const std::string& lookup, std::vector<std::string>& lines) {
  int line = lined.lineOf(lookup);
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::null:
      lines.push_back(said(pointer, line, "null"));
      return;
    case Type::boolean:
      lines.push_back(said(pointer, line, value.get<bool>() ? "true" : "false"));
      return;
    case Type::number_integer:
      lines.push_back(said(pointer, line, "integer " + std::to_string(value.get<long long>())));
      return;
    case Type::number_unsigned:
      lines.push_back(said(pointer, line, "whole " + std::to_string(value.get<unsigned long long>())));
      return;
    case Type::number_float:
      lines.push_back(said(pointer, line, "real " + value.dump()));
      return;
    case Type::string:
      lines.push_back(said(pointer, line, "text " + value.dump()));
      return;
    case Type::array:
      lines.push_back(said(pointer, line, "list of " + std::to_string(value.size())));
      for (std::size_t i = 0; i < value.size(); ++i)
        describe(lined, value[i], pointer + "/" + std::to_string(i), lookup + "/" + std::to_string(i), lines);
      return;
    case Type::object:
      lines.push_back(said(pointer, line, "object of " + std::to_string(value.size())));
      for (const auto& [key, member] : value.items()) {
        std::string token;
        // JSON Pointer writes a tilde in a key as ~0 and a slash as ~1. Going character by
        // character escapes each one once: "a/b" becomes a~1b and "c~d" becomes c~0d. Unescaped,
        // the slash would look up a member b inside a.
        for (char c : key) token += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        describe(lined, member, pointer + "/" + nlohmann::json(key).dump(), lookup + "/" + token, lines);
      }
      return;
    // Kinds that no JSON text has, such as binary. The other overload has no such words, so the
    // comparison fails if one turns up.
    default:
      lines.push_back(said(pointer, line, "something JSON has not"));
  }
}

// Turns both outcomes into one text, the sorted lines or "refused LINE: REASON", so one comparison
// covers values and refusals. `read` has to do the parsing itself, as a refusal is caught only
// while it runs. Exceptions other than `DesignError` pass through and fail the test.
template <class Read>
std::string readOrRefused(Read read) {
  try {
    std::vector<std::string> lines = read();
    // The parser's objects give their members by key, which need not be the order in which the
    // text has them. Sorting takes the order of the walk out of the comparison.
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
  } catch (const DesignError& refused) {
    return "refused " + std::to_string(refused.line()) + ": " + refused.reason();
  }
}

std::string byFlatJson(const std::string& text) {
  return readOrRefused([&] {
    std::vector<std::string> lines;
    FlatJson flat = FlatJson::parse(text);
    describe(flat.value(), "", lines);
    return lines;
  });
}

// Starts with two empty paths: the empty JSON Pointer stands for the whole document, so the first
// lookup is the line of the outermost value.
std::string byLinedJson(const std::string& text) {
  return readOrRefused([&] {
    std::vector<std::string> lines;
    LinedJson lined = LinedJson::parse(text);
    describe(lined, lined.value(), "", "", lines);
    return lines;
  });
}

// With two levels of brackets the result is [[]]. A list may be empty at the innermost level, but
// an object opened with its key needs a value there, which is what `inmost` is for.
std::string nested(const std::string& open, const std::string& close, int levels,
                   const std::string& inmost = "") {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  text += inmost;
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

std::string manyKeys(int count, const std::string& last) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",\n";
  return text + "\"" + last + "\": 0}";
}

// The text is a `std::string` so that it can hold a NUL; the case that has one gives its length,
// 12, as a plain literal would end at the NUL.
struct Case {
  const char* what;
  std::string text;
};

// In test lists a case shows as what it is.
void PrintTo(const Case& tested, std::ostream* out) {
  *out << tested.what;
}

// The rows give no expected result, because the parser's outcome is the expectation; a new case
// needs only a name and a text. Many stand in pairs on both sides of a limit: 100 levels and 101,
// or 18446744073709551615, the largest unsigned 64-bit number, and the one after it.
const Case cases[] = {
    {"plain values on their lines",
     "{\"a\": [1, -2, true, false, null],\n \"b\":\n  {\"c\": \"x\"},\r\n\t\"d\": []}"},
    {"escapes", R"({"a": "q\"b\\s\/b\bf\fn\nr\rt\t"})"},
    {"a unicode escape", R"({"a": "\u00e9\u20AC\u0000"})"},
    {"a surrogate pair", R"({"a": "\ud83d\ude00"})"},
    {"a lone high surrogate", R"({"a": "\ud83d"})"},
    {"a lone low surrogate", R"({"a": "\ude00"})"},
    {"a high surrogate before no low one", R"({"a": "\ud83d\u0041"})"},
    {"a unicode escape without four hex digits", R"({"a": "\u12G4"})"},
    {"a backslash that starts no escape", R"({"a": "\x"})"},
    {"a backslash at the end", "{\"a\": \"\\"},
    {"letters beyond ASCII", "{\"\xE5\x90\x8D\": \"M\xC3\xBCller \xF0\x9F\x98\x80\"}"},
    {"an ill-formed UTF-8 byte", "{\"a\": \"\xC3(\"}"},
    {"an overlong UTF-8 form", "{\"a\": \"\xC0\xAF\"}"},
    {"a surrogate written in UTF-8", "{\"a\": \"\xED\xA0\x80\"}"},
    {"a code point beyond Unicode", "{\"a\": \"\xF4\x90\x80\x80\"}"},
    {"a truncated UTF-8 character", "{\"a\": \"\xE2\x82\"}"},
    {"a byte beyond ASCII outside a text", "{\"a\": 1, \xC3\xA9}"},
    {"a tab inside a text", "{\"a\": \"x\ty\"}"},
    {"a line end inside a text", "{\"a\":\n \"x\ny\"}"},
    {"a NUL inside a text", std::string("{\"a\": \"x\0y\"}", 12)},
    {"a delete inside a text", "{\"a\": \"x\x7Fy\"}"},
    {"leading zeros", "[01]"},
    {"two zeros", "[00]"},
    {"minus zero", "[-0, -0.0]"},
    {"a lone minus", "[-]"},
    {"a plus", "[+1]"},
    {"a fraction without digits", "[1.]"},
    {"a fraction without a whole part", "[.5]"},
    {"an exponent without digits", "[1e]"},
    {"exponents and fractions", "[1e5, 1E+5, 1e-5, 1.0, -1.5e3, 2.5E-3]"},
    {"the largest numbers of 18 and 19 digits",
     "[999999999999999999, -999999999999999999, 1000000000000000000, -1000000000000000000]"},
    {"the edges of 64 bits",
     "[9223372036854775807, 9223372036854775808, -9223372036854775808, -9223372036854775809, "
     "18446744073709551615, 18446744073709551616]"},
    {"a number too large", "[1e999]"},
    {"a negative number too large", "[-1e999]"},
    {"a number too small", "[1e-999]"},
    {"a hexadecimal number", "[0x10]"},
    {"a number with two points", "[1.5.]"},
    {"a number on the line before its comma", "[1\n,\n2]"},
    {"the words", "[true, false, null]"},
    {"a word cut short", "[tru]"},
    {"a word at the end cut short", "[nul"},
    {"a word in capitals", "[True]"},
    {"a word run on", "[truex]"},
    {"a trailing comma in a list", "[1,]"},
    {"a trailing comma in an object", "{\"a\": 1,}"},
    {"a leading comma", "[,1]"},
    {"a missing colon", "{\"a\" 1}"},
    {"a key that is no text", "{a: 1}"},
    {"a missing comma", "{\"a\": 1\n \"b\": 2}"},
    {"a closing bracket too many", "{\"a\": 1}}"},
    {"a bracket of another kind", "{\"a\": [1}"},
    {"text after the value", "{} x"},
    {"an unclosed object", "{\"a\": 1"},
    {"an unclosed text", "{\"a\": \"x"},
    {"spaces around", " \n\t{}\r\n "},
    {"a value that is no object", "\"x\""},
    {"an empty text", ""},
    {"only spaces", "  \n "},
    {"a byte order mark", "\xEF\xBB\xBF{\"a\": 1}"},
    {"half a byte order mark", "\xEF\xBB{\"a\": 1}"},
    {"a byte order mark with a wrong last byte", "\xEF\xBB\xBE{}"},
    {"a byte order mark after a space", " \xEF\xBB\xBF{}"},
    {"a key given twice", "{\"a\": 1,\n \"a\": 2}"},
    {"a key given twice, once with an escape", "{\"a\": 1, \"\\u0061\": 2}"},
    {"a key given twice in an inner object", "[{\"b\": 1}, {\"b\": 1, \"c\": {\"d\": 1, \"d\": 2}}]"},
    {"the same key in two objects", "[{\"b\": 1}, {\"b\": 2}]"},
    {"many keys", manyKeys(40, "z")},
    {"many keys, the last given before", manyKeys(40, "k7")},
    {"keys with a slash and a tilde", "{\"a/b\": 1,\n \"c~d\": 2}"},
    {"lists as deep as allowed", nested("[", "]", 100)},
    {"lists too deep", nested("[", "]", 101)},
    {"objects as deep as allowed", nested("{\"a\":", "}", 100, "1")},
    {"objects too deep", "[" + nested("{\"a\":", "}", 100, "1") + "]"},
};

class FlatJsonAgainstParser : public testing::TestWithParam<Case> {};

TEST_P(FlatJsonAgainstParser, TakesAndRefusesAsTheParserDoes) {
  // A text that is taken gives at least the line of its outermost value, so two empty results
  // cannot pass for agreement.
  EXPECT_EQ(byFlatJson(GetParam().text), byLinedJson(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Texts, FlatJsonAgainstParser, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return caseName(info.param.what); });

// A part read on its own has the lines and depth it has in the whole text.
TEST(FlatJsonPart, HoldsTheValuesAndLinesOfTheWholeText) {
  const std::string part = "{\"a\":\n [1, \"x\\ty\",\n {\"b\": null}]}";
  const std::string text = "[\n1,\n" + part + ",\n{}]";
  // The span runs from the part's first brace to one past its last. The first brace of the text is
  // the part's, as only a bracket and a number stand before it.
  LinedJson::Span span{text.find('{'), text.find('{') + part.size()};
  FlatJson outline = FlatJson::parse(text, {span});
  ASSERT_EQ(outline.asideCount(), 1u);
  const Value& aside = *std::next(outline.value().begin());
  ASSERT_TRUE(aside.setAside());
  std::vector<std::string> flat;
  // Begins at "/1", the part's place in the whole, so that its pointers match those of the full
  // parse. The object that `part` returns lives until the end of this statement, long enough for
  // the walk.
  describe(FlatJson::part(aside).value(), "/1", flat);
  // The value after the part shows that the line count went on across the text that was set aside.
  describe(*std::next(outline.value().begin(), 2), "/2", flat);
  std::vector<std::string> lined;
  LinedJson whole = LinedJson::parse(text);
  describe(whole, whole.value()[1], "/1", "/1", lined);
  describe(whole, whole.value()[2], "/2", "/2", lined);
  // Compared unsorted, which works because no object here has more than one key. A second key
  // could come in a different order on each side.
  EXPECT_EQ(flat, lined);
}

TEST(FlatJsonPart, RefusesTooDeepAPartAsTheWholeTextIs) {
  // The 99 lists lie in an object in a list, which makes 101 levels, one too many. The part alone
  // has only 100 and would be taken if its depth were counted from its own start.
  const std::string part = nested("[", "]", 99);
  const std::string text = "[{\"a\": " + part + "}]";
  LinedJson::Span span{1, text.size() - 1};
  FlatJson outline = FlatJson::parse(text, {span});
  ASSERT_EQ(outline.asideCount(), 1u);
  std::string refused;
  try {
    FlatJson::part(*outline.value().begin());
  } catch (const DesignError& error) {
    refused = error.reason();
  }
  // The whole text is on one line, so the parser's answer starts with "refused 1: ", which is cut
  // off to compare the reasons. If the part is taken, `refused` stays empty and the comparison
  // fails.
  EXPECT_EQ(refused, byLinedJson(text).substr(std::string("refused 1: ").size()));
}
// A description whose tables are read on their own is refused as the parse of its whole text refuses
// it, whatever the tables' texts hold, and nothing of it is stored.
class FlatJsonImport : public DescriptionTest {};

TEST_F(FlatJsonImport, ADescriptionIsRefusedAsItsWholeTextIs) {
  const std::string start =
      "{\"systems\": [{\"name\": \"S\", \"version\": 259, \"collections\": [{\"name\": \"C\", \"tables\": "
      "[\n";
  const std::string texts[] = {
      // Found as a table up to the list's bracket, which is no object's end.
      start + "{\"name\": \"T\"]]}]}], \"x\": 1}",
      start + "{\"name\": \"T\"},\n{\"name\": \"U\",,}]}]}]}",
      start + "{\"name\": \"T\",\n \"a\": 1, \"a\": 2}]}]}]}",
      start + "{\"name\": \"T\"}]}]}]} {}",
  };
  open();
  for (const std::string& text : texts) {
    std::string parsed = byLinedJson(text);
    // Makes sure that the whole text is refused, as the cutting below relies on the form "refused
    // LINE: REASON".
    ASSERT_EQ(parsed.substr(0, 8), "refused ") << text;
    // Cuts at the first colon, the one after the line number: "refused 2: no JSON: ..." gives line
    // "2" and a reason that keeps its own colons.
    std::string line = parsed.substr(8, parsed.find(':') - 8);
    EXPECT_EQ(imported(text), line + ": " + parsed.substr(parsed.find(':') + 2)) << text;
    // All the texts go into one open repository, so the count also shows that no earlier text left
    // a store behind.
    EXPECT_EQ(YvRepository::current().storeCount(), 0);
  }
}
// A refusal names the line of the value it refuses, whatever its key holds.
TEST_F(FlatJsonImport, AnUnknownKeyWithASlashIsRefusedOnItsOwnLine) {
  open();
  EXPECT_EQ(imported("{\"systems\": [],\n \"a/b\": 1}"),
            "2: unknown key \"a/b\" in the description (known: \"dataElements\", \"systems\", "
            "\"physicalDesigns\")");
}
}  // namespace
