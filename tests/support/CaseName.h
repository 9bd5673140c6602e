#pragma once
// A readable name for a case of a parameterised test, made from the words that describe it or from
// the name of its file: "a table name of blanks" is ATableNameOfBlanks, "sample-design" SampleDesign.
// Test names take letters and digits only; every other character but an apostrophe parts two words.

#include <cctype>
#include <string>
#include <string_view>

inline std::string caseName(std::string_view words) {
  std::string name;
  bool wordStarts = true;
  for (char c : words) {
    if (c == '\'') continue;  // key's is one word
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      wordStarts = true;
      continue;
    }
    name += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStarts = false;
  }
  return name;
}
