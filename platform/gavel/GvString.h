#pragma once
// The class library's value string. Comparisons are exact (case-sensitive).
//
// Texts are UTF-8. length(), indexOf() and subString() count bytes, for the program's own parsing; a
// person's text is measured and cut in characters (characterCount(), characters()), so that no cut
// falls inside a character. Where a text is not valid UTF-8, each longest run of bytes that begins no
// valid character counts as one character.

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
  std::size_t length() const { return text_.size(); }  // in bytes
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

  std::size_t characterCount() const;
  bool isValidUtf8() const;
  // `count` whole characters from character `from`.
  GvString characters(std::size_t from, std::size_t count = npos) const;
  // The byte at which character `index` begins; the length when the text has fewer characters.
  std::size_t byteOffsetOfCharacter(std::size_t index) const;
  // The text with each run of bytes that begins no valid character replaced by U+FFFD.
  GvString withInvalidBytesReplaced() const;

  // One character of a UTF-8 text, decoded from the byte `at`: its code point and its length in bytes,
  // or (valid false) the length of the run of bytes that begins no valid character.
  struct Character {
    char32_t codePoint = 0;
    std::size_t length = 0;
    bool valid = false;
  };
  static Character characterAt(std::string_view text, std::size_t at);
  static GvString fromCharacter(char32_t codePoint);
  static constexpr char32_t replacementCharacter = 0xFFFD;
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
