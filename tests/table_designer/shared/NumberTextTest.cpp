// Reading a number from a field's text under each field's rules: what may stand before the digits, a
// sign, what follows them, a number too large for the field, and no number at all.

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>

#include "qdrum/table_designer/shared/NumberText.h"

namespace {
using namespace qdr::NumberText;
constexpr long long intMax = std::numeric_limits<int>::max();
constexpr long long longMax = std::numeric_limits<long>::max();
constexpr long long longMin = std::numeric_limits<long>::min();
constexpr long long highestPointSize = 32767;

// What each set of rules reads from one text: the column pages' digits, the detail panels' digits after
// blanks (kept at a point size here), and the long of the statistics and options pages.
struct Case {
  const char* text;
  long long digits;
  long long afterBlanks;
  long long asLong;
} const cases[] = {
    {"42", 42, 42, 42},
    {"", 0, 0, 0},
    {"abc", 0, 0, 0},
    {"42abc", 42, 42, 42},
    {"4 2", 4, 4, 4},
    {"007", 7, 7, 7},
    {"  42", 0, 42, 42},
    {"\t42", 0, 0, 42},
    {" \n\v\f\r42", 0, 0, 42},
    {"-42", 0, 0, -42},
    {"+42", 0, 0, 42},
    {"  -7x", 0, 0, -7},
    {"-", 0, 0, 0},
    {"- 5", 0, 0, 0},
    {"+-5", 0, 0, 0},
    {"-0", 0, 0, 0},
    {"32767", 32767, 32767, 32767},
    {"32768", 32768, highestPointSize, 32768},
    {"2147483647", intMax, highestPointSize, intMax},
    {"2147483648", intMax, highestPointSize, 2147483648},
    {"9223372036854775807", intMax, highestPointSize, longMax},
    {"9223372036854775808", intMax, highestPointSize, longMax},
    {"000000000000000000000000000001", 1, 1, 1},
    {"99999999999999999999999", intMax, highestPointSize, longMax},
    {"-9223372036854775808", 0, 0, longMin},
    {"-9223372036854775809", 0, 0, longMin},
    {"-99999999999999999999999", 0, 0, longMin},
};

TEST(NumberText, EachFieldsRulesReadTheNumberTheTextBeginsWith) {
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
    EXPECT_EQ(leading(c.text, digitsAsInt), c.digits);
    EXPECT_EQ(leading(c.text, digitsAfterBlanks(highestPointSize)), c.afterBlanks);
    EXPECT_EQ(leading(c.text, asLong), c.asLong);
    EXPECT_EQ(leading(c.text, asLong), std::strtol(c.text, nullptr, 10)) << "as the C library reads it";
  }
}

// A name's number is compared however long it is: the digits that count, and where reading stopped.
TEST(NumberText, ScanKeepsTheDigitsThatCountOfANumberOfAnyLength) {
  Scan read = scan("  +000123456789012345678901234567890)", asLong);
  EXPECT_FALSE(read.negative);
  EXPECT_EQ(read.significant, "123456789012345678901234567890");
  EXPECT_EQ(read.digitCount, 33u);
  EXPECT_EQ(read.end, 36u);
  EXPECT_TRUE(scan(" -5", asLong).negative);
  EXPECT_EQ(scan("000", asLong).significant, "");
  EXPECT_EQ(scan("000", asLong).digitCount, 3u);
  for (const char* none : {"", "x1", " -", "- 1"}) {
    SCOPED_TRACE(none);
    Scan nothing = scan(none, asLong);
    EXPECT_EQ(nothing.digitCount, 0u);
    EXPECT_FALSE(nothing.negative);
    EXPECT_EQ(nothing.end, 0u);
  }
}

// A figure is the whole text or nothing: digits alone, at least one, no larger than the field holds.
TEST(NumberText, WholeReadsDigitsAloneAndNothingElse) {
  struct {
    const char* text;
    std::optional<long long> figure;
  } const figures[] = {{"12", 12},
                       {"012", 12},
                       {"0", 0},
                       {"2147483647", intMax},
                       {"", std::nullopt},
                       {"12a", std::nullopt},
                       {" 12", std::nullopt},
                       {"12 ", std::nullopt},
                       {"+1", std::nullopt},
                       {"-1", std::nullopt},
                       {"2147483648", std::nullopt},
                       {"99999999999999999999999", std::nullopt}};
  for (const auto& f : figures) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(whole(f.text, intMax), f.figure);
  }
}
}  // namespace
