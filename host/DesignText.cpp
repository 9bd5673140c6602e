/*
 * Recognises well-formed UTF-8 and turns arbitrary bytes into text that shows on one line.
 * characterAt measures the character at a position, with 0 for none. printable advances by that
 * length, copying what can be shown, escaping control characters and handing a byte that begins no
 * character to bytesWritten.
 */
#include "host/DesignText.h"

#include <cstdio>

namespace {
// Past the end this gives 0, which lies in no range that continues is asked about, so a sequence
// cut short fails without a length check of its own.
unsigned char byteAt(std::string_view text, std::size_t at) {
  return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}

bool continues(std::string_view text, std::size_t at, unsigned char lowest = 0x80,
               unsigned char highest = 0xBF) {
  unsigned char byte = byteAt(text, at);
  return byte >= lowest && byte <= highest;
}
}  // namespace

std::size_t DesignText::characterAt(std::string_view text, std::size_t at) {
  unsigned char first = byteAt(text, at);
  // This must come before the ASCII test, where the 0 from byteAt would pass for a character of
  // one byte. A real NUL inside the text does count as one.
  if (at >= text.size()) return 0;
  if (first < 0x80) return 1;
  // The well-formed sequences of the Unicode standard: no overlong forms, no surrogates, nothing
  // beyond U+10FFFF. They are what the description's parser takes.
  if (first >= 0xC2 && first <= 0xDF) return continues(text, at + 1) ? 2 : 0;
  if (first >= 0xE0 && first <= 0xEF) {
    // Only the second byte has narrower limits: E0 A0 80 is U+0800, the first to need three bytes,
    // and ED 9F BF is U+D7FF, the last before the surrogates.
    unsigned char lowest = first == 0xE0 ? 0xA0 : 0x80;
    unsigned char highest = first == 0xED ? 0x9F : 0xBF;
    return continues(text, at + 1, lowest, highest) && continues(text, at + 2) ? 3 : 0;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    unsigned char lowest = first == 0xF0 ? 0x90 : 0x80;
    unsigned char highest = first == 0xF4 ? 0x8F : 0xBF;
    return continues(text, at + 1, lowest, highest) && continues(text, at + 2) && continues(text, at + 3) ? 4
                                                                                                          : 0;
  }
  return 0;
}

bool DesignText::holdsControlCharacter(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

std::string DesignText::bytesWritten(std::string_view bytes) {
  std::string written;
  for (char byte : bytes) {
    char escaped[8];
    // Without the inner cast a negative char would widen to FFFFFFFF instead of FF.
    std::snprintf(escaped, sizeof escaped, "\\x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(byte)));
    written += escaped;
  }
  return written;
}

std::string DesignText::printable(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = characterAt(text, at);
    if (length == 0) {
      // Only one byte is given up, so the next is tried afresh: C3 followed by "A" shows as \xC3A.
      shown += bytesWritten(text.substr(at, 1));
      ++at;
      continue;
    }
    auto code = static_cast<unsigned char>(text[at]);
    // A backslash is copied unchanged, so the result is for reading and cannot be turned back into
    // the original.
    if (length > 1 || (code >= 0x20 && code != 0x7F)) {
      shown.append(text, at, length);
    } else if (code == '\n') {
      shown += "\\n";
    } else if (code == '\t') {
      shown += "\\t";
    } else if (code == '\r') {
      shown += "\\r";
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(code));
      shown += escaped;
    }
    at += length;
  }
  return shown;
}
