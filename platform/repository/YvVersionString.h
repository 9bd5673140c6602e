#pragma once
// A repository version string, "FAMILY:RELEASE:WORKAREA": exactly three parts separated by ':', each
// part non-empty and made of printable characters other than ':' and blanks (for example
// "QDR:R1:MAIN"). Anything else is refused with GvInvalidRequest.

#include "qdrum/gavel/GvString.h"

class YvVersionString {
 public:
  explicit YvVersionString(const GvString& text);
  YvVersionString(const GvString& family, const GvString& release, const GvString& workarea);

  const GvString& family() const { return family_; }
  const GvString& release() const { return release_; }
  const GvString& workarea() const { return workarea_; }
  // The text form, parts joined by ':'.
  GvString asString() const;

  // Whether `part` may stand as one part of a version string.
  static bool isValidPart(const GvString& part);

 private:
  GvString family_;
  GvString release_;
  GvString workarea_;
};
