#pragma once
// The texts of a design description as the host shows and writes them. A description may hold any
// character, and a repository file written by an earlier build may hold bytes that are no UTF-8: an
// error line shows such a text on one line with everything that is not a printable character made
// visible, and a dump writes only well-formed UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

class DesignText {
 public:
  // `text` for one line of a message: a line end as \n, a carriage return as \r, a tab as \t, another
  // control character as \u00XX and a byte that is no part of a UTF-8 character as \xHH.
  static std::string printable(std::string_view text);
  // The bytes of the well-formed UTF-8 character that starts at `at`; 0 when none starts there.
  static std::size_t characterAt(std::string_view text, std::size_t at);
  // Whether `text` holds a line end, a tab or another control character, as no name typed into an
  // entry field does.
  static bool holdsControlCharacter(std::string_view text);
  // `bytes` as \xHH, one after the other.
  static std::string bytesWritten(std::string_view bytes);
  // What a text that is no UTF-8 is written with in place of each byte that is no part of a character.
  static constexpr std::string_view replacement = "\xEF\xBF\xBD";
};
