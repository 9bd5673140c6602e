#include "gavel/GvResourceLibrary.h"

#include <map>

#include "gavel/GvCatalogue.h"

extern const char* const qdrTextCatalogue;

namespace {
std::map<unsigned long, GvString>& texts() {
  static std::map<unsigned long, GvString> table = [] {
    std::map<unsigned long, GvString> loaded;
    for (const auto& [key, value] : GvCatalogue::parse(qdrTextCatalogue)) {
      // Other resources (menus) share the file under keys that are not numbers.
      if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos) continue;
      loaded[std::stoul(key)] = value;
    }
    return loaded;
  }();
  return table;
}

std::map<unsigned long, GvString>& overrides() {
  static std::map<unsigned long, GvString> table;
  return table;
}
}  // namespace

GvString GvResourceLibrary::text(unsigned long id) {
  if (auto found = overrides().find(id); found != overrides().end()) return found->second;
  if (auto found = texts().find(id); found != texts().end()) return found->second;
  return "<" + GvString::number(static_cast<long long>(id)) + ">";
}

bool GvResourceLibrary::hasText(unsigned long id) { return overrides().count(id) || texts().count(id); }

void GvResourceLibrary::setText(unsigned long id, const GvString& text) { overrides()[id] = text; }

void GvResourceLibrary::reset() { overrides().clear(); }
