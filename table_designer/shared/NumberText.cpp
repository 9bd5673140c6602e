/*
 * Reads decimal numbers out of typed text. `scan` splits the text into sign, significant digits
 * and stopping place, and `magnitude` turns those digits into an unsigned value. `leading` then
 * clamps that value to the caller's range, while `whole` rejects what does not fit.
 */
#include "qdrum/table_designer/shared/NumberText.h"

#include <string_view>

namespace qdr::NumberText {
namespace {
bool isBlank(char c, Blanks blanks) {
  switch (blanks) {
    case Blanks::none:
      return false;
    case Blanks::spaces:
      return c == ' ';
    case Blanks::whiteSpace:
      return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos;
  }
  return false;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The magnitude of the significant digits, or none when it is beyond what 64 bits hold.
std::optional<unsigned long long> magnitude(const std::string& significant) {
  // `digits10` is 19 for 64 bits: 19 digits cannot overflow the loop below, and 20 digits already
  // exceed the largest long long, so callers lose nothing.
  if (significant.size() > static_cast<std::size_t>(std::numeric_limits<unsigned long long>::digits10))
    return std::nullopt;
  unsigned long long value = 0;
  for (char c : significant) value = value * 10 + static_cast<unsigned long long>(c - '0');
  return value;
}
}  // namespace

Scan scan(const GvString& text, const Rules& rules) {
  const std::string& s = text.str();
  Scan read;
  std::size_t at = 0;
  while (at < s.size() && isBlank(s[at], rules.blanks)) ++at;
  if (rules.sign && at < s.size() && (s[at] == '-' || s[at] == '+')) read.negative = s[at++] == '-';
  for (; at < s.size() && isDigit(s[at]); ++at) {
    ++read.digitCount;
    // "007" gives a digit count of 3 and "7"; "000" gives 3 and an empty string, which `magnitude`
    // reads as 0.
    if (!read.significant.empty() || s[at] != '0') read.significant += s[at];
  }
  // A fresh result drops a sign that no digit followed, so "-" alone is not negative.
  if (read.digitCount == 0) return Scan();
  read.end = at;
  return read;
}

long long leading(const GvString& text, const Rules& rules) {
  Scan read = scan(text, rules);
  std::optional<unsigned long long> value = magnitude(read.significant);
  if (!read.negative) {
    // `highest` must not be negative, since the cast would make it a huge bound.
    bool beyond = !value || *value > static_cast<unsigned long long>(rules.highest);
    return beyond ? rules.highest : static_cast<long long>(*value);
  }
  // The magnitude of `lowest` in unsigned arithmetic, which holds that of the smallest long long too.
  unsigned long long lowestMagnitude = 0ull - static_cast<unsigned long long>(rules.lowest);
  // With `lowest` at -5 the magnitude is 5, so "-7" reads as -5 and "-3" as -3.
  if (!value || *value > lowestMagnitude) return rules.lowest;
  return static_cast<long long>(0ull - *value);
}

std::optional<long long> whole(const GvString& text, long long highest) {
  Scan read = scan(text, Rules{});
  // "12a" stops at 2 of 3 characters and is refused; " 12" has no digits at its start.
  if (read.digitCount == 0 || read.end != text.str().size()) return std::nullopt;
  std::optional<unsigned long long> value = magnitude(read.significant);
  if (!value || *value > static_cast<unsigned long long>(highest)) return std::nullopt;
  return static_cast<long long>(*value);
}
}  // namespace qdr::NumberText
