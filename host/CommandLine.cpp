/*
 * Reads a command line from left to right with one position, `at_`, which the reading methods move
 * forward. Blanks are skipped before a word or text is read, and a missing or malformed part
 * throws CommandError. A caller takes the parts in order and finishes with end(), which refuses
 * what is left over.
 */
#include "host/CommandLine.h"

#include <cstdlib>

CommandLine::CommandLine(std::string text) : text_(std::move(text)) {}

void CommandLine::skipBlanks() {
  while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
}

bool CommandLine::atEnd() {
  skipBlanks();
  return at_ >= text_.size();
}

bool CommandLine::nextIsQuoted() {
  skipBlanks();
  return at_ < text_.size() && text_[at_] == '"';
}

std::string CommandLine::word(const std::string& what) {
  if (atEnd()) throw CommandError(what + " is missing");
  std::size_t start = at_;
  while (at_ < text_.size() && text_[at_] != ' ' && text_[at_] != '\t') ++at_;
  return text_.substr(start, at_ - start);
}

// Reads the word on trial and puts the position back when it differs, so alternatives can be tried
// one after another.
bool CommandLine::take(const std::string& expected) {
  std::size_t before = at_;
  if (atEnd()) return false;
  if (word(expected) == expected) return true;
  at_ = before;
  return false;
}

std::string CommandLine::quotedText() {
  ++at_;  // the opening quote
  std::string text;
  while (at_ < text_.size()) {
    char c = text_[at_++];
    if (c == '"') return text;
    if (c == '\\' && at_ < text_.size()) {
      char escaped = text_[at_++];
      // Besides \n and \t, an escaped character stands for itself, so \" does not end the text.
      text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
      continue;
    }
    text += c;
  }
  throw CommandError("a text in quotes has no closing quote");
}

std::string CommandLine::textOrWord(const std::string& what) {
  if (nextIsQuoted()) return quotedText();
  return word(what);
}

// Digits alone, without a sign. Nine at most, so 999999999 is the largest value and fits a 32-bit
// long.
bool CommandLine::isNumber(const std::string& word) {
  if (word.empty() || word.size() > 9) return false;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

long CommandLine::number(const std::string& what, long lowest) {
  std::string text = word(what);
  if (!isNumber(text) || std::strtol(text.c_str(), nullptr, 10) < lowest)
    throw CommandError(what + " must be a number from " + std::to_string(lowest) + ", not " + text);
  return std::strtol(text.c_str(), nullptr, 10);
}

// After a quoted text the position stands behind the closing quote, and what follows is left for
// end() to refuse.
std::string CommandLine::rest() {
  if (nextIsQuoted()) return quotedText();
  skipBlanks();
  std::string text = text_.substr(at_);
  at_ = text_.size();
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

void CommandLine::end() {
  if (!atEnd()) throw CommandError("unexpected \"" + text_.substr(at_) + "\"");
}
