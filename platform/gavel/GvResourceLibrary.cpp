/*
 * Looks for a text among the overrides first, then in the catalogue, and otherwise answers the
 * number in angle brackets.
 */
#include "qdrum/gavel/GvResourceLibrary.h"

#include <map>
#include <string>

#include "qdrum/gavel/GvCatalogue.h"
#include "qdrum/gavel/GvReset.h"

namespace {
std::map<unsigned long, GvString>& overrides() {
  // Built on first use, so it is ready even for a call made during static initialization.
  static std::map<unsigned long, GvString> table;
  return table;
}
}  // namespace

GvString GvResourceLibrary::text(unsigned long id) {
  if (auto found = overrides().find(id); found != overrides().end()) return found->second;
  if (const GvString* text = GvCatalogue::find(GvCatalogue::Kind::texts, std::to_string(id))) return *text;
  return "<" + GvString::number(static_cast<long long>(id)) + ">";
}

bool GvResourceLibrary::hasText(unsigned long id) {
  // The "<id>" fallback of text() does not count as a text here.
  return overrides().count(id) || GvCatalogue::find(GvCatalogue::Kind::texts, std::to_string(id));
}

void GvResourceLibrary::setText(unsigned long id, const GvString& text) {
  overrides()[id] = text;
}

void GvResourceLibrary::reset() {
  overrides().clear();
}

namespace {
const GvReset::Registration registration(&GvResourceLibrary::reset);
}  // namespace
