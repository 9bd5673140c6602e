/*
 * Turns what a description tells of storage into checked plain data first and into model objects
 * later. The constructor collects the physical designs and databases with their lines, and table()
 * reads one table's own part into a Placement. The two checkAgainstRepository methods compare both
 * with what is stored; they must pass before place() runs, because place() uses what it looks up
 * without testing for null. intoCurrentRepository() makes the new objects and keeps them in the
 * shared store, where place() finds them under the same keys. A refusal is a DesignError with a
 * line of the description.
 */
#include "qdrum/description/DesignImportStorage.h"

#include <algorithm>
#include <iterator>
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

namespace {
// One word of the description and the code the model holds for it. The same table serves reading
// and writing, so the two directions cannot drift apart.
template <class Code>
struct Term {
  const char* word;
  Code code;
};
const Term<char> statusTerms[] = {{"undefined", ZEMTableStatistics::undefined},
                                  {"no primary key", ZEMTableStatistics::noPrimaryKey},
                                  {"no primary key index", ZEMTableStatistics::noPrimaryKeyIndex},
                                  {"has primary key index", ZEMTableStatistics::hasPrimaryKeyIndex}};
// The first entry of this table and the two below is also the default: Check::term answers it when
// the key is missing or empty, so "none" has to stay in front.
const Term<char> auditTerms[] = {{"none", 0}, {"changes", 'C'}, {"all", 'A'}};
const Term<char> ccsidTerms[] = {{"none", 0}, {"ascii", 'A'}, {"ebcdic", 'E'}};
const Term<int> captureTerms[] = {{"none", 0}, {"changes", 1}};

// The match is exact, letter case included: with auditTerms "all" gives 'A', while "All" gives
// nothing and leaves the refusal to the caller.
template <class Code, std::size_t N>
std::optional<Code> codeOf(const Term<Code> (&terms)[N], const std::string& word) {
  for (const auto& term : terms)
    if (word == term.word) return term.code;
  return std::nullopt;
}
// A code without a word is written as its own single character, so an unlisted 'X' becomes "X" and
// is not lost.
template <class Code, std::size_t N>
std::string wordOf(const Term<Code> (&terms)[N], Code code) {
  for (const auto& term : terms)
    if (code == term.code) return term.word;
  return std::string(1, static_cast<char>(code));
}
// The choices for an error message, in table order: auditTerms gives "none", "changes", "all",
// with the quotes.
template <class Code, std::size_t N>
std::string wordsOf(const Term<Code> (&terms)[N]) {
  std::string words;
  for (const auto& term : terms) words += std::string(words.empty() ? "" : ", ") + "\"" + term.word + "\"";
  return words;
}

std::string inQuotes(const std::string& text) {
  return "\"" + text + "\"";
}

using Value = FlatJson::Value;

// The checks of one description value, refusing with the line it stands on.
class Check {
 public:
  // It never returns, so the checks below can go on using a pointer or a value after their test
  // without an else branch.
  [[noreturn]] static void refuse(const Value& at, const std::string& reason) {
    throw DesignError(at.line(), reason);
  }
  // Refuses anything but an object, then any member whose key is not in `keys`, so a misspelt key
  // is reported and not silently ignored. A missing key is no matter here; the readers of the
  // single values decide on that.
  static void object(const Value& value, const std::string& what, std::initializer_list<const char*> keys) {
    if (!value.isObject()) refuse(value, what + " must be an object");
    // Of several unknown keys the first in the order of keys is told, whatever the text's order.
    const Value* unknown = nullptr;
    for (const Value& member : value) {
      if (std::any_of(keys.begin(), keys.end(), [&](const char* known) { return member.key() == known; }))
        continue;
      // Keeping the smallest key makes the message independent of the text: with unknown "size"
      // before unknown "color", "color" is the one told.
      if (!unknown || member.key() < unknown->key()) unknown = &member;
    }
    if (unknown) refuse(*unknown, "unknown key " + inQuotes(std::string(unknown->key())) + " in " + what);
  }
  // An optional text that is missing comes back empty, so callers cannot tell it from one given as
  // "". A required one is refused in both cases: on the line of the object when missing, on its
  // own line when empty.
  static std::string text(const Value& object, const char* key, const std::string& what, std::size_t limit,
                          bool required = false) {
    const Value* value = object.find(key);
    if (!value) {
      if (required) refuse(object, what + " has no " + inQuotes(key));
      return std::string();
    }
    if (!value->isText()) refuse(*value, inQuotes(key) + " of " + what + " must be a text");
    std::string text(value->text());
    if (required && text.empty()) refuse(*value, inQuotes(key) + " of " + what + " is empty");
    // The limit counts characters as GvString does, not bytes, and is inclusive: a text of exactly
    // `limit` characters passes.
    if (GvString(text).characterCount() > limit)
      refuse(*value,
             inQuotes(key) + " of " + what + " is longer than " + std::to_string(limit) + " characters");
    return text;
  }
  // A name, required: as a window takes it, in one line without control characters and not only blanks.
  static std::string name(const Value& object, const std::string& what, std::size_t limit) {
    // Read as required, so from here on the object surely has a "name" and the find calls below
    // can be dereferenced.
    std::string name = text(object, "name", what, limit, true);
    if (DesignText::holdsControlCharacter(name))
      refuse(*object.find("name"), "the name " + inQuotes(name) + " of " + what +
                                       " holds a line end or another control character, which no name holds");
    // Only a name made up wholly of blanks is refused. Blanks before or after other characters
    // stay in the name, as nothing is trimmed.
    if (name.find_first_not_of(' ') == std::string::npos)
      refuse(*object.find("name"), "the name of " + what + " is only blanks, which is no name");
    return name;
  }
  // A missing number counts as 0. Both bounds are inclusive, and `highest` is also what lets
  // callers narrow the result: they pass 32767 where a short is set and 2147483647 where an int
  // is.
  static long long number(const Value& object, const char* key, const std::string& what, long long highest) {
    const Value* value = object.find(key);
    if (!value) return 0;
    // The type is tested first, so integer() is asked only of a value that is an integer.
    if (!value->isInteger() || value->integer() < 0 || value->integer() > highest)
      refuse(*value,
             inQuotes(key) + " of " + what + " must be a whole number from 0 to " + std::to_string(highest));
    return value->integer();
  }
  template <class Code, std::size_t N>
  static Code term(const Value& object, const char* key, const std::string& what,
                   const Term<Code> (&terms)[N]) {
    std::string word = text(object, key, what, 64);
    // Missing and empty both mean the default, the first entry of the table.
    if (word.empty()) return terms[0].code;
    auto code = codeOf(terms, word);
    // The word is not empty here, so it came from a member that exists and find(key) gives the
    // value whose line is told.
    if (!code)
      refuse(*object.find(key), "unknown " + std::string(key) + " " + inQuotes(word) + " of " + what +
                                    " (choices: " + wordsOf(terms) + ")");
    return *code;
  }
  // Lets callers loop over a list without asking whether it is there: a missing one is answered as
  // an empty list.
  static const Value& list(const Value& object, const char* key, const std::string& what) {
    // Static because a reference into it is returned; a local one would be gone before the
    // caller's loop began.
    static const FlatJson empty = FlatJson::parse("[]");
    const Value* value = object.find(key);
    if (!value) return empty.value();
    if (!value->isList()) refuse(*value, inQuotes(key) + " of " + what + " must be a list");
    return *value;
  }
};

// Null when the system is not stored or has no such database. A database on a system that the
// description itself introduces is therefore simply not found, which the checks below count as
// free to make.
std::unique_ptr<ZEMDatabase> storedDatabase(const std::string& systemName, const std::string& name) {
  std::unique_ptr<ZEMRDBSystem> system{ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(systemName))};
  return std::unique_ptr<ZEMDatabase>(system ? ZEMDatabase::retrieveByName(name, *system) : nullptr);
}

// The table space "DATABASE.NAME" of the system, or null.
std::unique_ptr<ZEMTablespace> storedTablespace(const std::string& systemName, const std::string& fullName) {
  // The first dot parts the two names: in "DB1.TS1" it stands at 3, giving database "DB1" and
  // table space "TS1" from position 4. A text without a dot is answered as not stored, and the
  // check of the placement then refuses it.
  std::size_t dot = fullName.find('.');
  if (dot == std::string::npos) return nullptr;
  std::unique_ptr<ZEMDatabase> database = storedDatabase(systemName, fullName.substr(0, dot));
  return std::unique_ptr<ZEMTablespace>(
      database ? ZEMTablespace::retrieveByName(fullName.substr(dot + 1), *database) : nullptr);
}

// Designs belong to no RDB system: they are looked up by full name in the default version of the
// PDD system. The answer is the object itself, not a wrapper the caller would own, and null is
// taken as not stored.
YvHalvernObject* storedDesign(const std::string& fullName) {
  return ZEMPhysicalDesign::findNamed(ZEMPDDSystem::getDefaultVersion(), ZEMYvUserObjectName(fullName));
}
}  // namespace

// Undoes what statistics() reads: a listed code gives its word, another its single character,
// which statistics() accepts as a status too.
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

DesignImportStorage::DesignImportStorage(const FlatJson& description) {
  // Designs are read before the systems, each with its line, because the comparison with the
  // repository comes later and must still be able to name the place.
  const Value& root = description.value();
  for (const Value& design : Check::list(root, designsKey, "the description")) {
    Check::object(design, "a physical design", {"name"});
    std::string name = Check::name(design, "a physical design", 254);
    // Names are compared exactly with those read so far, so it is the second of two equal designs
    // that is refused, on its own line.
    if (std::any_of(designs_.begin(), designs_.end(), [&](const auto& known) { return known.first == name; }))
      Check::refuse(design, "physical design " + name + " is described twice");
    designs_.emplace_back(name, design.line());
  }
  // The list of systems, and in readSystem the name of a system, are used without a test: the
  // description must have been checked for them before it comes here.
  for (const Value& system : *root.find("systems")) readSystem(system);
}

void DesignImportStorage::readSystem(const Value& system) {
  std::string systemName(system.find("name")->text());
  std::string what = "system " + systemName;
  for (const Value& described : Check::list(system, databasesKey, what)) {
    Check::object(described, "a database", {"name", "tablespaces"});
    Database database;
    database.system = systemName;
    database.name = Check::name(described, "a database of " + what, 8);
    database.line = described.line();
    // The database being read is not in databases_ yet, so it cannot match itself. The comparison
    // includes the system, so two systems may each have a database of the same name.
    if (describesDatabase(systemName, database.name))
      Check::refuse(described, "database " + database.name + " is described twice on " + what);
    std::string databaseWhat = "database " + database.name;
    for (const Value& tablespace : Check::list(described, "tablespaces", databaseWhat)) {
      Check::object(tablespace, "a table space", {"name", "partitions"});
      std::string name = Check::name(tablespace, "a table space of " + databaseWhat, 8);
      // From 0 to 64, where 0 also stands for a table space that tells no partitions.
      long long partitions = Check::number(tablespace, "partitions", "table space " + name, 64);
      // Names need to differ only within one database, since the full name that tables refer to
      // includes the database.
      for (const auto& known : database.tablespaces)
        if (known.first == name)
          Check::refuse(tablespace, "table space " + name + " is described twice in " + databaseWhat);
      database.tablespaces.emplace_back(name, partitions);
    }
    // Added only once it is read completely, so databases_ never holds a database whose table
    // spaces were refused halfway.
    databases_.push_back(std::move(database));
  }
}

std::optional<DesignImportStorage::Placement> DesignImportStorage::table(
    const Value& table, const std::string& system, const std::string& collection) const {
  // Most tables tell none of it: nothing to read then, nor to refuse.
  const char* keys[] = {tablespaceKey, databaseKey, optionsKey, statisticsKey, designsKey};
  // One of the keys being present is enough to read on, even with an empty value; whether anything
  // was really told is decided at the end.
  if (std::none_of(std::begin(keys), std::end(keys), [&](const char* key) { return table.find(key); }))
    return std::nullopt;
  // Takes the parts of the table's name leniently: a missing part, or one that is not a text,
  // becomes empty and is not refused here.
  auto textOf = [&](const char* key) {
    const Value* value = table.find(key);
    return value && value->isText() ? std::string(value->text()) : std::string();
  };
  Placement placement;
  placement.system = system;
  // The full name serves the messages here and in the later check, so the table is called the same
  // in both.
  placement.table = ZEMYvUserObjectName::compose("", collection + "." + textOf("name"), textOf("variation"),
                                                 textOf("revision"))
                        .str();
  placement.line = table.line();
  std::string what = "table " + placement.table;
  // 17 characters hold the longest full name the reader allows: 8 for the database, 1 for the dot
  // and 8 for the table space.
  placement.tablespace = Check::text(table, tablespaceKey, what, 17);
  placement.database = Check::text(table, databaseKey, what, 8);
  // An object that is present but empty still counts: "options": {} gives options of nothing but
  // defaults, and place() then sets those on the table.
  if (const Value* value = table.find(optionsKey)) placement.options = options(*value, what);
  if (const Value* value = table.find(statisticsKey)) placement.statistics = statistics(*value, what);
  // Only the form of the names and their being listed once are checked here. Whether such designs
  // exist is left to checkAgainstRepository.
  for (const Value& design : Check::list(table, designsKey, what)) {
    if (!design.isText())
      Check::refuse(design, "the physical designs of " + what + " must be a list of names");
    std::string name(design.text());
    if (std::find(placement.designs.begin(), placement.designs.end(), name) != placement.designs.end())
      Check::refuse(design, what + " names physical design " + name + " twice");
    placement.designs.push_back(name);
  }
  // Keys with empty values, such as "tablespace": "" or an empty list of designs, tell nothing, so
  // such a table is treated like one without them.
  bool tells = !placement.tablespace.empty() || !placement.database.empty() || placement.options ||
               placement.statistics || !placement.designs.empty();
  if (!tells) return std::nullopt;
  return placement;
}

// Members that are missing keep the defaults of Options, or become empty or 0, which are the same
// values.
DesignImportStorage::Options DesignImportStorage::options(const Value& value, const std::string& table) {
  std::string what = "the options of " + table;
  Check::object(value, what,
                {"editProc", "validProc", "obid", "audit", "dataCapture", "ccsid", "restrictOnDrop", "label",
                 "comment"});
  Options options;
  options.editProc = Check::text(value, "editProc", what, 8);
  options.validProc = Check::text(value, "validProc", what, 8);
  // 32767 is the largest short, to which place() narrows this number.
  options.obid = Check::number(value, "obid", what, 32767);
  options.audit = Check::term(value, "audit", what, auditTerms);
  options.dataCapture = Check::term(value, "dataCapture", what, captureTerms);
  options.ccsid = Check::term(value, "ccsid", what, ccsidTerms);
  if (const Value* restrictOnDrop = value.find("restrictOnDrop")) {
    if (!restrictOnDrop->isBoolean())
      Check::refuse(*restrictOnDrop, "\"restrictOnDrop\" of " + what + " must be true or false");
    options.restrictDrop = restrictOnDrop->flag() ? 1 : 0;
  }
  options.label = Check::text(value, "label", what, 30);
  options.comment = Check::text(value, "comment", what, 255);
  return options;
}

// Static and without any state of the import, so statistics outside a table's placement can be
// read by the same rules. `table` only serves the messages.
ZEMTableStatistics DesignImportStorage::statistics(const Value& value, const std::string& table) {
  std::string what = "the statistics of " + table;
  Check::object(
      value, what,
      {"status", "cardinality", "pages", "pagesInUse", "compressedRows", "recordLength", "runstats"});
  ZEMTableStatistics statistics;
  std::string status = Check::text(value, "status", what, 64);
  // Three forms are taken in turn: a listed word, a code of one character as it stands, and
  // nothing, which leaves the status a new ZEMTableStatistics has. So "no primary key" sets its
  // code, "X" sets 'X' and "XY" is refused.
  if (auto code = codeOf(statusTerms, status))
    statistics.set_Status(*code);
  else if (status.size() == 1)
    statistics.set_Status(status[0]);
  else if (!status.empty())
    Check::refuse(*value.find("status"), "unknown status " + inQuotes(status) + " of " + what +
                                             " (choices: " + wordsOf(statusTerms) +
                                             " or a code of one character)");
  // Each limit below fits the type it is narrowed to, so no cast changes a number. Numbers that
  // are missing are set as 0.
  statistics.set_Cardinality(static_cast<int>(Check::number(value, "cardinality", what, 2147483647)));
  statistics.set_NPages(static_cast<int>(Check::number(value, "pages", what, 2147483647)));
  statistics.set_PCTPages(static_cast<short>(Check::number(value, "pagesInUse", what, 100)));
  statistics.set_PCTROWCOMP(static_cast<short>(Check::number(value, "compressedRows", what, 100)));
  statistics.set_RecLength(static_cast<short>(Check::number(value, "recordLength", what, 32767)));
  // Only the length is checked; the text is passed on without being read as a date.
  statistics.set_RUNSTATSDate(Check::text(value, "runstats", what, 26));
  return statistics;
}

bool DesignImportStorage::describesDatabase(const std::string& system, const std::string& name) const {
  return std::any_of(databases_.begin(), databases_.end(), [&](const Database& database) {
    return database.system == system && database.name == name;
  });
}

// The full name is put together and compared whole, not taken apart: "DB1" with "TS1" matches
// "DB1.TS1".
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
  // Stops at the first clash, designs before databases, and changes nothing. Table spaces need no
  // test of their own: they are made only in databases that passed this one.
  for (const auto& [name, line] : designs_) {
    if (storedDesign(name)) throw DesignError(line, "physical design " + name + " exists already");
  }
  for (const Database& database : databases_) {
    if (storedDatabase(database.system, database.name))
      throw DesignError(database.line,
                        "database " + database.name + " exists already on system " + database.system);
  }
}

// The description is asked first, so the repository is searched only for what it does not make
// itself. The line told is that of the table.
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
  // A design may come from the description or the repository; which of the two does not matter to
  // the table.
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

// Runs after the systems are kept in `shared` and before place(). The wrappers made here are
// short-lived; what stays is the cache object of each, held by `shared`.
void DesignImportStorage::intoCurrentRepository(DesignImportShared& shared) const {
  using Kind = DesignImportShared::Kind;
  // Designs are kept under an empty system name, as they belong to none; place() has to look them
  // up the same way.
  for (const auto& [name, line] : designs_)
    shared.keep(Kind::design, "", name, ZEMPhysicalDesign(ZEMYvUserObjectName(name)).getCacheObject());
  for (const Database& plan : databases_) {
    // The cast holds because what is kept under Kind::system is a YvRDBSystem. The system must be
    // there already, since a null is not tested for.
    ZEMRDBSystem system(static_cast<YvRDBSystem*>(shared.find(Kind::system, "", plan.system)));
    ZEMDatabase database(plan.name, system);
    shared.keep(Kind::database, plan.system, plan.name, database.getCacheObject());
    // The key is the full name, "DB1.TS1", spelt as a table refers to it, so place() finds the new
    // table space without going to the repository.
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
      // Dereferenced at once: checkAgainstRepository has made sure that a table space not
      // described is stored. Once kept, it serves the next table that lies in it without another
      // lookup.
      tablespace = storedTablespace(placement.system, placement.tablespace)->getCacheObject();
      shared.keep(Kind::tablespace, placement.system, placement.tablespace, tablespace);
    }
    table.set_Tablespace(ZEMTablespace(tablespace, 0));
  }
  if (!placement.database.empty()) {
    YvHalvernObject* database = shared.find(Kind::database, placement.system, placement.database);
    if (!database) {
      // Relies on the same earlier check as the table space above.
      database = storedDatabase(placement.system, placement.database)->getCacheObject();
      shared.keep(Kind::database, placement.system, placement.database, database);
    }
    table.set_Database(ZEMDatabase(database, 1));
  }
  // The options go over as a whole: if a table gives only a label, its other options are still
  // set, to empty or 0. Without options in the description none of these setters is called.
  if (placement.options) {
    const Options& options = *placement.options;
    table.set_EditProc(options.editProc);
    table.set_ValidProc(options.validProc);
    // The reader allowed no more than 32767, so the number survives the narrowing.
    table.set_OBID(static_cast<short>(options.obid));
    table.set_AuditOption(options.audit);
    table.set_DataCaptureFlag(options.dataCapture);
    table.set_ccsid(options.ccsid);
    table.set_restrictDrop(options.restrictDrop);
    table.set_Label(options.label);
    table.set_Comment(options.comment);
  }
  if (placement.statistics) table.set_TableStatistics(*placement.statistics);
  // The designs are added in the order the table names them; table() has refused a name given
  // twice, so none is added twice from here.
  for (const std::string& name : placement.designs) {
    YvHalvernObject* design = shared.find(Kind::design, "", name);
    if (!design) {
      design = storedDesign(name);
      shared.keep(Kind::design, "", name, design);
    }
    table.addPhysicalDesign(ZEMPhysicalDesign(design, 0));
  }
}
