/*
 * Splits a version text at its colons and keeps the three parts, or checks three parts handed over
 * singly. Both constructors put each part through the same check and throw GvInvalidRequest on a
 * bad one, so an object that exists holds three valid parts.
 */
#include "qdrum/repository/YvVersionString.h"

#include <vector>

#include "qdrum/gavel/GvException.h"

namespace {
void refuse(const GvString& text) {
  throw GvInvalidRequest("Malformed version string \"" + text + "\"");
}
}  // namespace

YvVersionString::YvVersionString(const GvString& text) {
  std::vector<GvString> parts;
  std::size_t from = 0;
  // The rest after the last colon is a part too, even when empty: "A:B:" gives "A", "B" and "",
  // and the empty one is refused below.
  while (true) {
    std::size_t colon = text.indexOf(":", from);
    if (colon == GvString::npos) {
      parts.push_back(text.subString(from));
      break;
    }
    parts.push_back(text.subString(from, colon - from));
    from = colon + 1;
  }
  if (parts.size() != 3) refuse(text);
  for (const GvString& part : parts) {
    if (!isValidPart(part)) refuse(text);
  }
  family_ = parts[0];
  release_ = parts[1];
  workarea_ = parts[2];
}

YvVersionString::YvVersionString(const GvString& family, const GvString& release, const GvString& workarea)
    : family_(family), release_(release), workarea_(workarea) {
  // The fields are already set here, so the refusal can quote the joined text.
  if (!isValidPart(family) || !isValidPart(release) || !isValidPart(workarea)) refuse(asString());
}

GvString YvVersionString::asString() const {
  return family_ + ":" + release_ + ":" + workarea_;
}

bool YvVersionString::isValidPart(const GvString& part) {
  if (part.isEmpty()) return false;
  for (char c : part.str()) {
    // Read as unsigned, bytes from 0x80 up pass; as a signed char they would be negative and count
    // as below a blank.
    auto code = static_cast<unsigned char>(c);
    if (c == ':' || code <= ' ' || code == 0x7f) return false;
  }
  return true;
}
