/*
 * Looks a message up by id in the general catalogue and fills in its inserts.
 */
#include "qdrum/services/HVMessageCatalogue.h"

#include <string>

#include "qdrum/gavel/GvCatalogue.h"

bool HVMessageCatalogue::hasMessage(const GvString& id) {
  return GvCatalogue::find(GvCatalogue::Kind::messages, id.str()) != nullptr;
}

GvString HVMessageCatalogue::text(const GvString& id, const std::vector<GvString>& inserts) {
  const GvString* found = GvCatalogue::find(GvCatalogue::Kind::messages, id.str());
  if (!found) {
    // For example, id "QDR0001E" with the insert "disk full" and no text gives "QDR0001E disk
    // full".
    GvString text = id;
    for (const auto& insert : inserts) text += " " + insert;
    return text;
  }
  // Inserts are placed in one pass, so an insert that itself holds "%1" stays as typed.
  const std::string& pattern = found->str();
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // One digit is read, so "%10" is the first insert followed by "0". "%0" and a "%" at the end
    // are copied as they stand.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A place without an insert becomes nothing: "%3" with two inserts vanishes.
      if (index < inserts.size()) out += inserts[index].str();
      ++i;
      continue;
    }
    out += pattern[i];
  }
  return GvString(out);
}
