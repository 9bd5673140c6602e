/*
 * Decodes, cuts, repairs and converts UTF-8 texts. characterAt does the decoding: from a byte
 * offset it answers one character or the length of a malformed run. The methods that count, check,
 * cut and repair walk the text by adding up those lengths. Each length is at least 1, so the walks
 * end on malformed text too.
 */
#include "qdrum/gavel/GvString.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ostream>

GvString GvString::subString(std::size_t from, std::size_t count) const {
  // std::string::substr throws for a start beyond the end; here such a start gives an empty text.
  if (from >= text_.size()) return GvString();
  return GvString(text_.substr(from, count));
}

// The offset must lie inside the text, since the lead byte is read without a check; the callers
// here test it first.
GvString::Character GvString::characterAt(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1, true};
  // The bytes that follow the lead, and the range of the first of them: narrower where a wider range
  // would allow an overlong form, a surrogate or a code point past U+10FFFF.
  std::size_t following = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the last branch, as do
  // stray continuation bytes and leads above 0xF4, each a run of one byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    following = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    following = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    following = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {0, 1, false};
  }
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three following
  // bytes. For C3 A9 the lead gives 3, and (3 << 6) | 0x29 is U+00E9.
  char32_t codePoint = lead & (0x3F >> following);
  std::size_t length = 1;
  for (; length <= following; ++length) {
    if (at + length >= text.size()) return {0, length, false};
    unsigned char next = byte(at + length);
    // The byte that does not fit is left out of the run, so it is decoded afresh as the next lead.
    // E2 82 41 gives an invalid run of length 2, then the letter A.
    if (next < low || next > high) return {0, length, false};
    codePoint = (codePoint << 6) | (next & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {codePoint, length, true};
}

GvString GvString::fromCharacter(char32_t codePoint) {
  std::string bytes;
  if (codePoint < 0x80) {
    bytes += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    bytes += static_cast<char>(0xC0 | (codePoint >> 6));
    bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    // U+FFFD, for example, becomes EF BF BD.
    bytes += static_cast<char>(0xE0 | (codePoint >> 12));
    bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (codePoint >> 18));
    bytes += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  return GvString(std::move(bytes));
}

std::size_t GvString::characterCount() const {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text_.size(); at += characterAt(text_, at).length) ++count;
  return count;
}

bool GvString::isValidUtf8() const {
  for (std::size_t at = 0; at < text_.size();) {
    Character character = characterAt(text_, at);
    if (!character.valid) return false;
    at += character.length;
  }
  return true;
}

std::size_t GvString::byteOffsetOfCharacter(std::size_t index) const {
  std::size_t at = 0;
  for (; index > 0 && at < text_.size(); --index) at += characterAt(text_, at).length;
  return at;
}

GvString GvString::characters(std::size_t from, std::size_t count) const {
  std::size_t begin = byteOffsetOfCharacter(from);
  std::size_t end = begin;
  // With the default count, npos, it is the end of the text that stops the loop.
  for (; count > 0 && end < text_.size(); --count) end += characterAt(text_, end).length;
  return GvString(text_.substr(begin, end - begin));
}

GvString GvString::withInvalidBytesReplaced() const {
  if (isValidUtf8()) return *this;
  std::string repaired;
  repaired.reserve(text_.size());
  const std::string replacement = fromCharacter(replacementCharacter).str();
  for (std::size_t at = 0; at < text_.size();) {
    Character character = characterAt(text_, at);
    repaired += character.valid ? text_.substr(at, character.length) : replacement;
    at += character.length;
  }
  return GvString(std::move(repaired));
}

GvString GvString::strippedOfNewlines() const {
  auto isNewline = [](char c) { return c == '\n' || c == '\r'; };
  std::size_t begin = 0;
  std::size_t end = text_.size();
  while (begin < end && isNewline(text_[begin])) ++begin;
  while (end > begin && isNewline(text_[end - 1])) --end;
  return GvString(text_.substr(begin, end - begin));
}

GvString GvString::stripped() const {
  std::size_t begin = text_.find_first_not_of(' ');
  // A text of blanks alone must leave here, because substr would throw for npos.
  if (begin == std::string::npos) return GvString();
  std::size_t end = text_.find_last_not_of(' ');
  return GvString(text_.substr(begin, end - begin + 1));
}

GvString GvString::upperCase() const {
  std::string upper = text_;
  // Works byte by byte; the unsigned char parameter matters because std::toupper is undefined for
  // negative values other than EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return GvString(std::move(upper));
}

long long GvString::asInt(bool* ok) const {
  return toInt(text_, ok);
}

long long GvString::toInt(std::string_view text, bool* ok) {
  // Numbers are mostly stored without blanks around them: only those with blanks are trimmed.
  if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) {
    std::size_t begin = text.find_first_not_of(' ');
    text = begin == std::string_view::npos ? std::string_view()
                                           : text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  }
  long long value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over.
  if (first != last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  // "12a" stops before the end and a number too large for long long sets the error; both answer 0
  // with `ok` false.
  bool good = error == std::errc() && end == last && first != last;
  if (ok) *ok = good;
  return good ? value : 0;
}

std::ostream& operator<<(std::ostream& out, const GvString& text) {
  return out << text.str();
}
