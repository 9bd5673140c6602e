#include "gavel/GvString.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ostream>

GvString GvString::subString(std::size_t from, std::size_t count) const {
  if (from >= text_.size()) return GvString();
  return GvString(text_.substr(from, count));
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
  if (begin == std::string::npos) return GvString();
  std::size_t end = text_.find_last_not_of(' ');
  return GvString(text_.substr(begin, end - begin + 1));
}

GvString GvString::upperCase() const {
  std::string upper = text_;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return GvString(std::move(upper));
}

long long GvString::asInt(bool* ok) const {
  return toInt(text_, ok);
}

long long GvString::toInt(std::string_view text, bool* ok) {
  std::size_t begin = text.find_first_not_of(' ');
  text = begin == std::string_view::npos ? std::string_view()
                                         : text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  long long value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  bool good = error == std::errc() && end == last && first != last;
  if (ok) *ok = good;
  return good ? value : 0;
}

std::ostream& operator<<(std::ostream& out, const GvString& text) {
  return out << text.str();
}
