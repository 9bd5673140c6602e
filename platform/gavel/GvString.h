#pragma once
// The class library's value string. Comparisons are exact (case-sensitive).

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

class GvString {
 public:
  GvString() = default;
  GvString(const char* text) : text_(text ? text : "") {}  // NOLINT: implicit like the library's
  GvString(std::string text) : text_(std::move(text)) {}   // NOLINT
  GvString(std::string_view text) : text_(text) {}         // NOLINT
  GvString(const char* text, std::size_t length) : text_(text, length) {}

  static GvString number(long long value) { return GvString(std::to_string(value)); }

  const char* c_str() const { return text_.c_str(); }
  const std::string& str() const { return text_; }
  std::size_t length() const { return text_.size(); }
  std::size_t size() const { return text_.size(); }
  bool isEmpty() const { return text_.empty(); }
  char operator[](std::size_t index) const { return text_[index]; }

  // Position of the first occurrence of `part`, or npos.
  std::size_t indexOf(const GvString& part, std::size_t from = 0) const {
    return text_.find(part.text_, from);
  }
  bool includes(const GvString& part) const { return indexOf(part) != npos; }
  bool startsWith(const GvString& part) const { return text_.starts_with(part.text_); }
  GvString subString(std::size_t from, std::size_t count = npos) const;
  // Without leading and trailing newline and carriage-return characters.
  GvString strippedOfNewlines() const;
  GvString stripped() const;  // without leading and trailing blanks
  GvString upperCase() const;
  // Decimal value of the text; `ok` false when it is not an integer.
  long long asInt(bool* ok = nullptr) const;
  // The same for any text.
  static long long toInt(std::string_view text, bool* ok = nullptr);

  GvString& operator+=(const GvString& other) {
    text_ += other.text_;
    return *this;
  }
  friend GvString operator+(GvString left, const GvString& right) { return left += right; }
  friend GvString operator+(GvString left, const char* right) { return left += GvString(right); }
  friend GvString operator+(const char* left, const GvString& right) { return GvString(left) += right; }
  friend bool operator==(const GvString& a, const GvString& b) = default;
  friend auto operator<=>(const GvString& a, const GvString& b) = default;
  friend bool operator==(const GvString& a, const char* b) { return a.text_ == (b ? b : ""); }

  static constexpr std::size_t npos = std::string::npos;

 private:
  std::string text_;
};

std::ostream& operator<<(std::ostream& out, const GvString& text);

template <>
struct std::hash<GvString> {
  std::size_t operator()(const GvString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
