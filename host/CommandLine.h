#pragma once
// One command line taken apart: words separated by blanks, texts in double quotes (with \" \\ \n
// escapes), numbers, and the rest of the line as typed.

#include <stdexcept>
#include <string>

// A command the host refuses: an unknown command, control or item, a control that takes no input.
// It is printed as `error: ...` and changes nothing.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CommandLine {
 public:
  explicit CommandLine(std::string text);

  bool atEnd();
  // The next word; CommandError naming `what` when there is none.
  std::string word(const std::string& what);
  // The next word if it is `expected` (then taken), else nothing is taken.
  bool take(const std::string& expected);
  // A quoted text or a word.
  std::string textOrWord(const std::string& what);
  bool nextIsQuoted();
  // A whole number (at least `lowest`).
  long number(const std::string& what, long lowest);
  // A quoted text, else the rest of the line without its surrounding blanks (possibly empty).
  std::string rest();
  // CommandError when anything is left.
  void end();

  static bool isNumber(const std::string& word);

 private:
  void skipBlanks();
  std::string quotedText();

  std::string text_;
  std::size_t at_ = 0;
};
