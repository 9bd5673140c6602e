#include "host/LiveDatabaseFile.h"

#include <set>
#include <vector>

#include "qdrum/description/DesignError.h"
#include "qdrum/description/DesignImportStorage.h"
#include "qdrum/description/LinedJson.h"
#include "qdrum/services/YvVantrelTolvarServices.h"

using nlohmann::json;
using Services = YvVantrelTolvarServices;

namespace {
struct Alias {
  std::string name;
  Services::Answer answer = Services::Answer::accepts;
  std::vector<std::pair<std::string, ZEMTableStatistics>> tables;
};

void onlyKeys(const LinedJson& file, const json& value, const std::string& at, const std::string& what,
              const std::set<std::string>& keys) {
  if (!value.is_object()) throw DesignError(file.lineOf(at), what + " must be an object");
  for (const auto& [key, member] : value.items())
    if (!keys.count(key))
      throw DesignError(file.lineOf(at + "/" + key), "unknown key \"" + key + "\" in " + what);
}

std::string name(const LinedJson& file, const json& value, const std::string& at, const std::string& what) {
  if (!value.contains("name") || !value.at("name").is_string() || value.at("name").get<std::string>().empty())
    throw DesignError(file.lineOf(at), what + " needs a \"name\"");
  return value.at("name").get<std::string>();
}

const json& list(const LinedJson& file, const json& value, const std::string& at, const char* key,
                 const std::string& what) {
  static const json empty = json::array();
  if (!value.contains(key)) return empty;
  if (!value.at(key).is_array())
    throw DesignError(file.lineOf(at + "/" + key),
                      "\"" + std::string(key) + "\" of " + what + " must be a list");
  return value.at(key);
}
}  // namespace

void LiveDatabaseFile::load(const std::string& text) {
  LinedJson file = LinedJson::parse(text);
  onlyKeys(file, file.value(), "", "the live databases", {"aliases"});
  std::vector<Alias> aliases;
  const json& described = list(file, file.value(), "", "aliases", "the live databases");
  for (std::size_t i = 0; i < described.size(); ++i) {
    std::string at = "/aliases/" + std::to_string(i);
    onlyKeys(file, described[i], at, "an alias", {"name", "answer", "tables"});
    Alias alias;
    alias.name = name(file, described[i], at, "an alias");
    for (const Alias& earlier : aliases)
      if (earlier.name == alias.name)
        throw DesignError(file.lineOf(at), "alias " + alias.name + " is described twice");
    std::string what = "alias " + alias.name;
    if (described[i].contains("answer")) {
      const json& answer = described[i].at("answer");
      std::string word = answer.is_string() ? answer.get<std::string>() : std::string();
      if (word == "refuses")
        alias.answer = Services::Answer::refuses;
      else if (word == "fails")
        alias.answer = Services::Answer::fails;
      else if (word != "accepts")
        throw DesignError(file.lineOf(at + "/answer"),
                          "the answer of " + what + " is \"accepts\", \"refuses\" or \"fails\"");
    }
    const json& tables = list(file, described[i], at, "tables", what);
    for (std::size_t j = 0; j < tables.size(); ++j) {
      std::string place = at + "/tables/" + std::to_string(j);
      onlyKeys(file, tables[j], place, "a table of " + what, {"name", "statistics"});
      std::string table = name(file, tables[j], place, "a table of " + what);
      json none = json::object();
      const json& statistics = tables[j].contains("statistics") ? tables[j].at("statistics") : none;
      alias.tables.emplace_back(
          table, DesignImportStorage::statistics(file, statistics, place + "/statistics", table));
    }
    aliases.push_back(std::move(alias));
  }
  for (const Alias& alias : aliases) {
    Services::catalogue(alias.name, alias.answer);
    for (const auto& [table, statistics] : alias.tables)
      Services::catalogueTable(alias.name, table, statistics);
  }
}
