/*
 * Splits a full name into its four parts and joins them again. Parsing strips the suffix from the
 * end first and then looks for a prefix in what is left, so the ':' inside a suffix is not
 * mistaken for the end of a prefix.
 */
#include "qdrum/model/ZEMYvUserObjectName.h"

ZEMYvUserObjectName::ZEMYvUserObjectName(const GvString& fullName) {
  GvString base = fullName;
  const std::string& text = fullName.str();
  std::size_t open = text.rfind('<');
  if (!text.empty() && text.back() == '>' && open != std::string::npos) {
    // For "SYSADM.EMPLOYEE<TEST:2>" the '<' is at 15 and the length is 23, so this takes 6
    // characters from 16: "TEST:2". Without a ':' inside the brackets, they stay part of the name.
    GvString inner = fullName.subString(open + 1, text.size() - open - 2);
    std::size_t colon = inner.indexOf(":");
    if (colon != GvString::npos) {
      variation_ = inner.subString(0, colon);
      revision_ = inner.subString(colon + 1);
      base = fullName.subString(0, open);
    }
  }
  // A prefix ends at the first ':', unless that ':' belongs to an unclosed "<...".
  std::size_t colon = base.indexOf(":");
  if (colon == GvString::npos || base.indexOf("<") < colon) {
    name_ = base;
    return;
  }
  prefix_ = base.subString(0, colon);
  name_ = base.subString(colon + 1);
}

ZEMYvUserObjectName::ZEMYvUserObjectName(const GvString& prefix, const GvString& name,
                                         const GvString& variation, const GvString& revision)
    : prefix_(prefix), name_(name), variation_(variation), revision_(revision) {}

GvString ZEMYvUserObjectName::compose(const GvString& prefix, const GvString& name, const GvString& variation,
                                      const GvString& revision) {
  GvString full = prefix.isEmpty() ? name : prefix + ":" + name;
  // One part is enough for the suffix: NAME with variation TEST and no revision gives
  // "NAME<TEST:>".
  if (variation.isEmpty() && revision.isEmpty()) return full;
  return full + "<" + variation + ":" + revision + ">";
}
