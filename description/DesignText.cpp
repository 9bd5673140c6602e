/*
 * Steps through texts by UTF-8 character and makes control characters and malformed bytes visible.
 * characterAt() decides what is well formed, and printable() relies on its lengths to copy whole
 * characters or escape single bytes.
 */
#include "qdrum/description/DesignText.h"

#include <cstdio>

#include "qdrum/gavel/GvString.h"

std::size_t DesignText::characterAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  GvString::Character character = GvString::characterAt(text, at);
  return character.valid ? character.length : 0;
}

bool DesignText::holdsControlCharacter(std::string_view text) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
  // control characters.
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

std::string DesignText::bytesWritten(std::string_view bytes) {
  std::string written;
  for (char byte : bytes) {
    char escaped[8];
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
      shown += bytesWritten(text.substr(at, 1));
      // Moves on by one byte, as adding a length of 0 would never end the loop.
      ++at;
      continue;
    }
    auto code = static_cast<unsigned char>(text[at]);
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
