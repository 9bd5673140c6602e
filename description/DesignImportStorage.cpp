#include "qdrum/description/DesignImportStorage.h"

#include <algorithm>
#include <memory>

#include "qdrum/description/DesignError.h"
#include "qdrum/description/DesignImportShared.h"
#include "qdrum/description/DesignText.h"
#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMDatabase.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMPhysicalDesign.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTablespace.h"
#include "qdrum/model/ZEMYvUserObjectName.h"
#include "qdrum/repository/YvRDBSystem.h"
#include "qdrum/repository/YvRepository.h"

using nlohmann::json;

namespace {
template <class Code>
struct Term {
  const char* word;
  Code code;
};
const Term<char> statusTerms[] = {{"undefined", ZEMTableStatistics::undefined},
                                  {"no primary key", ZEMTableStatistics::noPrimaryKey},
                                  {"no primary key index", ZEMTableStatistics::noPrimaryKeyIndex},
                                  {"has primary key index", ZEMTableStatistics::hasPrimaryKeyIndex}};
const Term<char> auditTerms[] = {{"none", 0}, {"changes", 'C'}, {"all", 'A'}};
const Term<char> ccsidTerms[] = {{"none", 0}, {"ascii", 'A'}, {"ebcdic", 'E'}};
const Term<int> captureTerms[] = {{"none", 0}, {"changes", 1}};

template <class Code, std::size_t N>
std::optional<Code> codeOf(const Term<Code> (&terms)[N], const std::string& word) {
  for (const auto& term : terms)
    if (word == term.word) return term.code;
  return std::nullopt;
}
template <class Code, std::size_t N>
std::string wordOf(const Term<Code> (&terms)[N], Code code) {
  for (const auto& term : terms)
    if (code == term.code) return term.word;
  return std::string(1, static_cast<char>(code));
}
template <class Code, std::size_t N>
std::string wordsOf(const Term<Code> (&terms)[N]) {
  std::string words;
  for (const auto& term : terms) words += std::string(words.empty() ? "" : ", ") + "\"" + term.word + "\"";
  return words;
}

std::string inQuotes(const std::string& text) {
  return "\"" + text + "\"";
}

// The checks of one description value, refusing with the line it stands on.
class Check {
 public:
  explicit Check(const LinedJson& json) : json_(json) {}

  [[noreturn]] void refuse(const std::string& at, const std::string& reason) const {
    throw DesignError(json_.lineOf(at), reason);
  }
  void object(const json& value, const std::string& at, const std::string& what,
              std::initializer_list<const char*> keys) const {
    if (!value.is_object()) refuse(at, what + " must be an object");
    for (const auto& [key, member] : value.items()) {
      if (std::none_of(keys.begin(), keys.end(), [&](const char* known) { return key == known; }))
        refuse(at + "/" + key, "unknown key " + inQuotes(key) + " in " + what);
    }
  }
  std::string text(const json& object, const std::string& at, const char* key, const std::string& what,
                   std::size_t limit, bool required = false) const {
    if (!object.contains(key)) {
      if (required) refuse(at, what + " has no " + inQuotes(key));
      return std::string();
    }
    const json& value = object.at(key);
    if (!value.is_string()) refuse(at + "/" + key, inQuotes(key) + " of " + what + " must be a text");
    std::string text = value.get<std::string>();
    if (required && text.empty()) refuse(at + "/" + key, inQuotes(key) + " of " + what + " is empty");
    if (GvString(text).characterCount() > limit)
      refuse(at + "/" + key,
             inQuotes(key) + " of " + what + " is longer than " + std::to_string(limit) + " characters");
    return text;
  }
  // A name, required: as a window takes it, in one line without control characters and not only blanks.
  std::string name(const json& object, const std::string& at, const std::string& what,
                   std::size_t limit) const {
    std::string name = text(object, at, "name", what, limit, true);
    if (DesignText::holdsControlCharacter(name))
      refuse(at + "/name", "the name " + inQuotes(name) + " of " + what +
                               " holds a line end or another control character, which no name holds");
    if (name.find_first_not_of(' ') == std::string::npos)
      refuse(at + "/name", "the name of " + what + " is only blanks, which is no name");
    return name;
  }
  long long number(const json& object, const std::string& at, const char* key, const std::string& what,
                   long long highest) const {
    if (!object.contains(key)) return 0;
    const json& value = object.at(key);
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > highest)
      refuse(at + "/" + key,
             inQuotes(key) + " of " + what + " must be a whole number from 0 to " + std::to_string(highest));
    return value.get<long long>();
  }
  template <class Code, std::size_t N>
  Code term(const json& object, const std::string& at, const char* key, const std::string& what,
            const Term<Code> (&terms)[N]) const {
    std::string word = text(object, at, key, what, 64);
    if (word.empty()) return terms[0].code;
    auto code = codeOf(terms, word);
    if (!code)
      refuse(at + "/" + key, "unknown " + std::string(key) + " " + inQuotes(word) + " of " + what +
                                 " (choices: " + wordsOf(terms) + ")");
    return *code;
  }
  const json& list(const json& object, const std::string& at, const char* key,
                   const std::string& what) const {
    static const json empty = json::array();
    if (!object.contains(key)) return empty;
    const json& value = object.at(key);
    if (!value.is_array()) refuse(at + "/" + key, inQuotes(key) + " of " + what + " must be a list");
    return value;
  }

 private:
  const LinedJson& json_;
};

std::unique_ptr<ZEMDatabase> storedDatabase(const std::string& systemName, const std::string& name) {
  std::unique_ptr<ZEMRDBSystem> system{ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(systemName))};
  return std::unique_ptr<ZEMDatabase>(system ? ZEMDatabase::retrieveByName(name, *system) : nullptr);
}

// The table space "DATABASE.NAME" of the system, or null.
std::unique_ptr<ZEMTablespace> storedTablespace(const std::string& systemName, const std::string& fullName) {
  std::size_t dot = fullName.find('.');
  if (dot == std::string::npos) return nullptr;
  std::unique_ptr<ZEMDatabase> database = storedDatabase(systemName, fullName.substr(0, dot));
  return std::unique_ptr<ZEMTablespace>(
      database ? ZEMTablespace::retrieveByName(fullName.substr(dot + 1), *database) : nullptr);
}

YvHalvernObject* storedDesign(const std::string& fullName) {
  return ZEMPhysicalDesign::findNamed(ZEMPDDSystem::getDefaultVersion(), ZEMYvUserObjectName(fullName));
}
}  // namespace

std::string DesignImportStorage::statusWord(char status) {
  return wordOf(statusTerms, status);
}
std::string DesignImportStorage::auditWord(char audit) {
  return wordOf(auditTerms, audit);
}
std::string DesignImportStorage::ccsidWord(char ccsid) {
  return wordOf(ccsidTerms, ccsid);
}

// ---- reading ----

DesignImportStorage::DesignImportStorage(const LinedJson& description) {
  Check check(description);
  const json& root = description.value();
  const json& designs = check.list(root, "", designsKey, "the description");
  for (std::size_t i = 0; i < designs.size(); ++i) {
    std::string at = std::string("/") + designsKey + "/" + std::to_string(i);
    check.object(designs[i], at, "a physical design", {"name"});
    std::string name = check.name(designs[i], at, "a physical design", 254);
    if (std::any_of(designs_.begin(), designs_.end(), [&](const auto& known) { return known.first == name; }))
      check.refuse(at, "physical design " + name + " is described twice");
    designs_.emplace_back(name, description.lineOf(at));
  }
  const json& systems = root.at("systems");
  for (std::size_t i = 0; i < systems.size(); ++i)
    readSystem(description, systems[i], "/systems/" + std::to_string(i));
}

void DesignImportStorage::readSystem(const LinedJson& description, const json& system,
                                     const std::string& at) {
  Check check(description);
  std::string systemName = system.at("name").get<std::string>();
  std::string what = "system " + systemName;
  const json& databases = check.list(system, at, databasesKey, what);
  for (std::size_t i = 0; i < databases.size(); ++i) {
    std::string place = at + "/" + databasesKey + "/" + std::to_string(i);
    check.object(databases[i], place, "a database", {"name", "tablespaces"});
    Database database;
    database.system = systemName;
    database.name = check.name(databases[i], place, "a database of " + what, 8);
    database.line = description.lineOf(place);
    if (describesDatabase(systemName, database.name))
      check.refuse(place, "database " + database.name + " is described twice on " + what);
    std::string databaseWhat = "database " + database.name;
    const json& tablespaces = check.list(databases[i], place, "tablespaces", databaseWhat);
    for (std::size_t j = 0; j < tablespaces.size(); ++j) {
      std::string spaceAt = place + "/tablespaces/" + std::to_string(j);
      check.object(tablespaces[j], spaceAt, "a table space", {"name", "partitions"});
      std::string name = check.name(tablespaces[j], spaceAt, "a table space of " + databaseWhat, 8);
      long long partitions = check.number(tablespaces[j], spaceAt, "partitions", "table space " + name, 64);
      for (const auto& known : database.tablespaces)
        if (known.first == name)
          check.refuse(spaceAt, "table space " + name + " is described twice in " + databaseWhat);
      database.tablespaces.emplace_back(name, partitions);
    }
    databases_.push_back(std::move(database));
  }
}

std::optional<DesignImportStorage::Placement> DesignImportStorage::table(
    const LinedJson& description, const json& table, const std::string& at, const std::string& system,
    const std::string& collection) const {
  Check check(description);
  auto textOf = [&](const char* key) {
    return table.contains(key) && table.at(key).is_string() ? table.at(key).get<std::string>()
                                                            : std::string();
  };
  Placement placement;
  placement.system = system;
  placement.table = ZEMYvUserObjectName::compose("", collection + "." + textOf("name"), textOf("variation"),
                                                 textOf("revision"))
                        .str();
  placement.line = description.lineOf(at);
  std::string what = "table " + placement.table;
  placement.tablespace = check.text(table, at, tablespaceKey, what, 17);
  placement.database = check.text(table, at, databaseKey, what, 8);
  if (table.contains(optionsKey))
    placement.options = options(description, table.at(optionsKey), at + "/" + optionsKey, what);
  if (table.contains(statisticsKey))
    placement.statistics = statistics(description, table.at(statisticsKey), at + "/" + statisticsKey, what);
  const json& designs = check.list(table, at, designsKey, what);
  for (std::size_t i = 0; i < designs.size(); ++i) {
    std::string place = at + "/" + designsKey + "/" + std::to_string(i);
    if (!designs[i].is_string())
      check.refuse(place, "the physical designs of " + what + " must be a list of names");
    std::string design = designs[i].get<std::string>();
    if (std::find(placement.designs.begin(), placement.designs.end(), design) != placement.designs.end())
      check.refuse(place, what + " names physical design " + design + " twice");
    placement.designs.push_back(design);
  }
  bool tells = !placement.tablespace.empty() || !placement.database.empty() || placement.options ||
               placement.statistics || !placement.designs.empty();
  if (!tells) return std::nullopt;
  return placement;
}

DesignImportStorage::Options DesignImportStorage::options(const LinedJson& description, const json& value,
                                                          const std::string& at, const std::string& table) {
  Check check(description);
  std::string what = "the options of " + table;
  check.object(value, at, what,
               {"editProc", "validProc", "obid", "audit", "dataCapture", "ccsid", "restrictOnDrop", "label",
                "comment"});
  Options options;
  options.editProc = check.text(value, at, "editProc", what, 8);
  options.validProc = check.text(value, at, "validProc", what, 8);
  options.obid = check.number(value, at, "obid", what, 32767);
  options.audit = check.term(value, at, "audit", what, auditTerms);
  options.dataCapture = check.term(value, at, "dataCapture", what, captureTerms);
  options.ccsid = check.term(value, at, "ccsid", what, ccsidTerms);
  if (value.contains("restrictOnDrop")) {
    if (!value.at("restrictOnDrop").is_boolean())
      check.refuse(at + "/restrictOnDrop", "\"restrictOnDrop\" of " + what + " must be true or false");
    options.restrictDrop = value.at("restrictOnDrop").get<bool>() ? 1 : 0;
  }
  options.label = check.text(value, at, "label", what, 30);
  options.comment = check.text(value, at, "comment", what, 255);
  return options;
}

ZEMTableStatistics DesignImportStorage::statistics(const LinedJson& json, const nlohmann::json& value,
                                                   const std::string& at, const std::string& table) {
  Check check(json);
  std::string what = "the statistics of " + table;
  check.object(
      value, at, what,
      {"status", "cardinality", "pages", "pagesInUse", "compressedRows", "recordLength", "runstats"});
  ZEMTableStatistics statistics;
  std::string status = check.text(value, at, "status", what, 64);
  if (auto code = codeOf(statusTerms, status))
    statistics.set_Status(*code);
  else if (status.size() == 1)
    statistics.set_Status(status[0]);
  else if (!status.empty())
    check.refuse(at + "/status", "unknown status " + inQuotes(status) + " of " + what +
                                     " (choices: " + wordsOf(statusTerms) + " or a code of one character)");
  statistics.set_Cardinality(static_cast<int>(check.number(value, at, "cardinality", what, 2147483647)));
  statistics.set_NPages(static_cast<int>(check.number(value, at, "pages", what, 2147483647)));
  statistics.set_PCTPages(static_cast<short>(check.number(value, at, "pagesInUse", what, 100)));
  statistics.set_PCTROWCOMP(static_cast<short>(check.number(value, at, "compressedRows", what, 100)));
  statistics.set_RecLength(static_cast<short>(check.number(value, at, "recordLength", what, 32767)));
  statistics.set_RUNSTATSDate(check.text(value, at, "runstats", what, 26));
  return statistics;
}

bool DesignImportStorage::describesDatabase(const std::string& system, const std::string& name) const {
  return std::any_of(databases_.begin(), databases_.end(), [&](const Database& database) {
    return database.system == system && database.name == name;
  });
}

bool DesignImportStorage::describesTablespace(const std::string& system, const std::string& fullName) const {
  for (const Database& database : databases_) {
    if (database.system != system) continue;
    for (const auto& [name, partitions] : database.tablespaces)
      if (database.name + "." + name == fullName) return true;
  }
  return false;
}

// ---- checking against the repository ----

void DesignImportStorage::checkAgainstRepository() const {
  for (const auto& [name, line] : designs_) {
    if (storedDesign(name)) throw DesignError(line, "physical design " + name + " exists already");
  }
  for (const Database& database : databases_) {
    if (storedDatabase(database.system, database.name))
      throw DesignError(database.line,
                        "database " + database.name + " exists already on system " + database.system);
  }
}

void DesignImportStorage::checkAgainstRepository(const Placement& placement) const {
  std::string what = "table " + placement.table;
  if (!placement.tablespace.empty() && !describesTablespace(placement.system, placement.tablespace) &&
      !storedTablespace(placement.system, placement.tablespace))
    throw DesignError(placement.line, what + " lies in table space " + placement.tablespace +
                                          ", which is neither described nor stored on system " +
                                          placement.system);
  if (!placement.database.empty() && !describesDatabase(placement.system, placement.database) &&
      !storedDatabase(placement.system, placement.database))
    throw DesignError(placement.line, what + " lies in database " + placement.database +
                                          ", which is neither described nor stored on system " +
                                          placement.system);
  for (const std::string& design : placement.designs) {
    bool described =
        std::any_of(designs_.begin(), designs_.end(), [&](const auto& d) { return d.first == design; });
    if (!described && !storedDesign(design))
      throw DesignError(placement.line, what + " is in physical design " + design +
                                            ", which is neither described nor stored");
  }
}

// ---- making it ----

std::size_t DesignImportStorage::tablespaceCount() const {
  std::size_t count = 0;
  for (const Database& database : databases_) count += database.tablespaces.size();
  return count;
}

void DesignImportStorage::intoCurrentRepository(DesignImportShared& shared) const {
  using Kind = DesignImportShared::Kind;
  for (const auto& [name, line] : designs_)
    shared.keep(Kind::design, "", name, ZEMPhysicalDesign(ZEMYvUserObjectName(name)).getCacheObject());
  for (const Database& plan : databases_) {
    ZEMRDBSystem system(static_cast<YvRDBSystem*>(shared.find(Kind::system, "", plan.system)));
    ZEMDatabase database(plan.name, system);
    shared.keep(Kind::database, plan.system, plan.name, database.getCacheObject());
    for (const auto& [name, partitions] : plan.tablespaces)
      shared.keep(Kind::tablespace, plan.system, plan.name + "." + name,
                  ZEMTablespace(name, database, static_cast<int>(partitions)).getCacheObject());
  }
}

void DesignImportStorage::place(ZEMTable& table, const Placement& placement,
                                DesignImportShared& shared) const {
  using Kind = DesignImportShared::Kind;
  // What the repository held already is looked up once and kept with what the import made.
  if (!placement.tablespace.empty()) {
    YvHalvernObject* tablespace = shared.find(Kind::tablespace, placement.system, placement.tablespace);
    if (!tablespace) {
      tablespace = storedTablespace(placement.system, placement.tablespace)->getCacheObject();
      shared.keep(Kind::tablespace, placement.system, placement.tablespace, tablespace);
    }
    table.set_Tablespace(ZEMTablespace(tablespace, 0));
  }
  if (!placement.database.empty()) {
    YvHalvernObject* database = shared.find(Kind::database, placement.system, placement.database);
    if (!database) {
      database = storedDatabase(placement.system, placement.database)->getCacheObject();
      shared.keep(Kind::database, placement.system, placement.database, database);
    }
    table.set_Database(ZEMDatabase(database, 1));
  }
  if (placement.options) {
    const Options& options = *placement.options;
    table.set_EditProc(options.editProc);
    table.set_ValidProc(options.validProc);
    table.set_OBID(static_cast<short>(options.obid));
    table.set_AuditOption(options.audit);
    table.set_DataCaptureFlag(options.dataCapture);
    table.set_ccsid(options.ccsid);
    table.set_restrictDrop(options.restrictDrop);
    table.set_Label(options.label);
    table.set_Comment(options.comment);
  }
  if (placement.statistics) table.set_TableStatistics(*placement.statistics);
  for (const std::string& name : placement.designs) {
    YvHalvernObject* design = shared.find(Kind::design, "", name);
    if (!design) {
      design = storedDesign(name);
      shared.keep(Kind::design, "", name, design);
    }
    table.addPhysicalDesign(ZEMPhysicalDesign(design, 0));
  }
}
