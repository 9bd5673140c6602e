#include "services/HVMessageCatalogue.h"

#include <map>
#include <string>

#include "gavel/GvCatalogue.h"

extern const char* const qdrMessageCatalogue;

namespace {
const std::map<std::string, GvString>& messages() {
  static const std::map<std::string, GvString> table = [] {
    std::map<std::string, GvString> loaded;
    for (const auto& [key, value] : GvCatalogue::parse(qdrMessageCatalogue)) loaded[key] = value;
    return loaded;
  }();
  return table;
}
}  // namespace

bool HVMessageCatalogue::hasMessage(const GvString& id) {
  return messages().count(id.str()) != 0;
}

GvString HVMessageCatalogue::text(const GvString& id, const std::vector<GvString>& inserts) {
  auto found = messages().find(id.str());
  if (found == messages().end()) {
    GvString text = id;
    for (const auto& insert : inserts) text += " " + insert;
    return text;
  }
  // Inserts are placed in one pass, so an insert that itself holds "%1" stays as typed.
  const std::string& pattern = found->second.str();
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < inserts.size()) out += inserts[index].str();
      ++i;
      continue;
    }
    out += pattern[i];
  }
  return GvString(out);
}
