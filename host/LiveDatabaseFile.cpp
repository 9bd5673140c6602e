/*
 * Reads a JSON description of database aliases into local records and then hands these to the
 * live-database services. The small helpers check the shape of each object and throw a DesignError
 * with the line of what they refuse. Since the services are called only after the last check, a
 * refused text leaves them as they were.
 */
#include "host/LiveDatabaseFile.h"

#include <set>
#include <vector>

#include "qdrum/description/DesignError.h"
#include "qdrum/description/DesignImportStorage.h"
#include "qdrum/description/FlatJson.h"
#include "qdrum/services/YvVantrelTolvarServices.h"

using Services = YvVantrelTolvarServices;
using Value = FlatJson::Value;

namespace {
struct Alias {
  std::string name;
  // Stands when the description gives no "answer".
  Services::Answer answer = Services::Answer::accepts;
  std::vector<std::pair<std::string, ZEMTableStatistics>> tables;
};

// Also makes sure that the value is an object, so it runs before the members are looked up.
void onlyKeys(const Value& value, const std::string& what, const std::set<std::string, std::less<>>& keys) {
  if (!value.isObject()) throw DesignError(value.line(), what + " must be an object");
  // Of several unknown keys the first in the order of keys is told, whatever the text's order.
  const Value* unknown = nullptr;
  for (const Value& member : value)
    if (!keys.count(member.key()) && (!unknown || member.key() < unknown->key())) unknown = &member;
  if (unknown)
    throw DesignError(unknown->line(), "unknown key \"" + std::string(unknown->key()) + "\" in " + what);
}

// A name that is missing, no text or empty gets the same refusal, at the line of the object that
// needs it.
std::string name(const Value& value, const std::string& what) {
  const Value* name = value.find("name");
  if (!name || !name->isText() || name->text().empty())
    throw DesignError(value.line(), what + " needs a \"name\"");
  return std::string(name->text());
}

const Value& list(const Value& value, const char* key, const std::string& what) {
  // A missing list counts as an empty one. The document is static because the caller gets a
  // reference into it that must outlive this call.
  static const FlatJson empty = FlatJson::parse("[]");
  const Value* found = value.find(key);
  if (!found) return empty.value();
  if (!found->isList())
    throw DesignError(found->line(), "\"" + std::string(key) + "\" of " + what + " must be a list");
  return *found;
}
}  // namespace

void LiveDatabaseFile::load(const std::string& text) {
  FlatJson file = FlatJson::parse(text);
  onlyKeys(file.value(), "the live databases", {"aliases"});
  std::vector<Alias> aliases;
  for (const Value& described : list(file.value(), "aliases", "the live databases")) {
    onlyKeys(described, "an alias", {"name", "answer", "tables"});
    Alias alias;
    alias.name = name(described, "an alias");
    for (const Alias& earlier : aliases)
      if (earlier.name == alias.name)
        throw DesignError(described.line(), "alias " + alias.name + " is described twice");
    std::string what = "alias " + alias.name;
    if (const Value* answer = described.find("answer")) {
      // An answer that is no text, such as 3, becomes an empty word, matches none of the three and
      // is refused below.
      std::string_view word = answer->isText() ? answer->text() : std::string_view();
      if (word == "refuses")
        alias.answer = Services::Answer::refuses;
      else if (word == "fails")
        alias.answer = Services::Answer::fails;
      else if (word != "accepts")
        throw DesignError(answer->line(),
                          "the answer of " + what + " is \"accepts\", \"refuses\" or \"fails\"");
    }
    for (const Value& tableValue : list(described, "tables", what)) {
      onlyKeys(tableValue, "a table of " + what, {"name", "statistics"});
      std::string table = name(tableValue, "a table of " + what);
      // A table without statistics goes through the same conversion as one with an empty object.
      static const FlatJson none = FlatJson::parse("{}");
      const Value* statistics = tableValue.find("statistics");
      alias.tables.emplace_back(
          table, DesignImportStorage::statistics(statistics ? *statistics : none.value(), table));
    }
    aliases.push_back(std::move(alias));
  }
  for (const Alias& alias : aliases) {
    // The alias is catalogued before the tables that name it.
    Services::catalogue(alias.name, alias.answer);
    for (const auto& [table, statistics] : alias.tables)
      Services::catalogueTable(alias.name, table, statistics);
  }
}
