#pragma once
// Reading a decimal number from what a person typed into a field. The fields differ in what they let
// stand before the digits and in what a number too large becomes, so each caller gives its rules; what
// follows the digits is never read.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "qdrum/gavel/GvString.h"

namespace qdr::NumberText {
// What may stand before the number: nothing, blanks, or any white space (blank, tab, line breaks).
enum class Blanks { none, spaces, whiteSpace };

struct Rules {
  Blanks blanks = Blanks::none;
  // A "+" or "-" may stand before the digits.
  bool sign = false;
  // A number beyond either end reads as that end.
  long long lowest = 0;
  long long highest = std::numeric_limits<int>::max();
};

// The digits the text begins with, nothing before them, kept within an int.
inline constexpr Rules digitsAsInt{};
// The digits after the blanks the text begins with, kept at `highest`.
constexpr Rules digitsAfterBlanks(long long highest) {
  return {Blanks::spaces, false, 0, highest};
}
// As the C library reads a long in base 10: white space, a sign, the digits, kept within a long.
inline constexpr Rules asLong{Blanks::whiteSpace, true, std::numeric_limits<long>::min(),
                              std::numeric_limits<long>::max()};

// What the text begins with under the rules, however long the number.
struct Scan {
  bool negative = false;
  // The digits read, and those of them that count (without leading zeros: empty for zero).
  std::size_t digitCount = 0;
  std::string significant;
  // Where reading stopped: the first character after the digits (0 when there were none).
  std::size_t end = 0;
};
Scan scan(const GvString& text, const Rules& rules);

// The number the text begins with under the rules; 0 when it begins with none.
long long leading(const GvString& text, const Rules& rules);

// The number the whole text is, when it is digits alone (at least one) and at most `highest`.
std::optional<long long> whole(const GvString& text, long long highest);
}  // namespace qdr::NumberText
