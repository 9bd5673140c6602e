/*
 * Turns a JSON description of systems, collections and tables into repository objects, in two
 * stages. The constructor parses the text and copies it into plain plan structures, throwing a
 * DesignError with a line number at the first thing that does not fit. intoCurrentRepository then
 * compares the plans with the current repository, creates systems, collections and tables, links
 * the foreign keys in a second pass and stores everything at the end. The plans in systems_ are
 * the only state passed between the stages, and the second stage does not change them.
 */
#include "host/DesignImport.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "host/DesignError.h"
#include "host/DesignTerms.h"
#include "model/ZEMAuthorizationID.h"
#include "model/ZEMColumn.h"
#include "model/ZEMIndex.h"
#include "model/ZEMRDBSystem.h"
#include "model/ZEMTable.h"
#include "model/ZEMYvUserObjectName.h"
#include "repository/YvRColumnDefinition.h"
#include "repository/YvRTRDTable.h"
#include "repository/YvRepository.h"

using nlohmann::json;

namespace {
std::string inQuotes(const std::string& text) {
  return "\"" + text + "\"";
}

// The separator goes in only once there is text before it, so the keys name and columns give
// "name", "columns" with no comma at either end.
std::string listOf(std::initializer_list<const char*> keys) {
  std::string text;
  for (const char* key : keys) text += (text.empty() ? "" : ", ") + inQuotes(key);
  return text;
}

// The system of a repository table, or null.
YvHalvernObject* systemOf(const YvHalvernObject* table) {
  // The way to the system takes two steps, from table to collection and from collection to system,
  // and either relation may be missing.
  YvHalvernObject* collection = table->firstRelated(YvRTRDTable::kInCollection);
  return collection ? collection->firstRelated("pOnSystem") : nullptr;
}

// Scans every table of the current repository on each call. The full name alone does not decide,
// because another system may hold a table of the same name. A table whose system cannot be reached
// never matches.
YvHalvernObject* tableOnSystem(const std::string& systemName, const std::string& fullName) {
  for (YvHalvernObject* table : YvRepository::current().objectsOfClass(YvRTRDTable::kClassName)) {
    YvHalvernObject* system = systemOf(table);
    if (system && system->getFullName() == systemName && table->getFullName() == fullName) return table;
  }
  return nullptr;
}

// Gives 0 both for a table without a primary key and for a key without columns; checkForeignKeys
// treats the two alike.
std::size_t primaryKeySize(const YvHalvernObject* table) {
  YvHalvernObject* key = table->firstRelated(DesignTerms::hasPrimaryKey);
  return key ? key->related(DesignTerms::hasKeyColumns).size() : 0;
}
}  // namespace

// Reads the parts of the description, refusing what does not fit with the line it stands on.
class DesignImport::Reader {
 public:
  // Only a reference is kept, so the parsed description must outlive the reader.
  explicit Reader(const LinedJson& json) : json_(json) {}

  // Never returns, which lets callers use a value right after its check without an else branch.
  // The pointer is a path into the description such as /systems/0/collections/1, and the line is
  // looked up from it.
  [[noreturn]] void refuse(const std::string& pointer, const std::string& reason) const {
    throw DesignError(json_.lineOf(pointer), reason);
  }
  int lineOf(const std::string& pointer) const { return json_.lineOf(pointer); }

  // The object at `pointer`, with only the keys given.
  const json& object(const json& value, const std::string& pointer, const std::string& what,
                     std::initializer_list<const char*> keys) const {
    if (!value.is_object()) refuse(pointer, what + " must be an object");
    // A key outside the list is refused rather than skipped, so a misspelled optional key cannot
    // go unnoticed. A new key has to be added to the caller's list before it can be read.
    for (const auto& [key, member] : value.items()) {
      if (std::find_if(keys.begin(), keys.end(), [&](const char* known) { return key == known; }) ==
          keys.end())
        refuse(pointer + "/" + key,
               "unknown key " + inQuotes(key) + " in " + what + " (known: " + listOf(keys) + ")");
    }
    return value;
  }

  // An optional key that is missing and one given as an empty text both come back as an empty
  // string. A required one must be present and not empty. A missing key is reported on the line of
  // the enclosing object, since it has no line of its own, and a bad value on the line of the key.
  std::string text(const json& object, const std::string& pointer, const char* key, bool required,
                   const std::string& what) const {
    if (!object.contains(key)) {
      if (required) refuse(pointer, what + " has no " + inQuotes(key));
      return std::string();
    }
    const json& value = object.at(key);
    if (!value.is_string()) refuse(pointer + "/" + key, inQuotes(key) + " of " + what + " must be a text");
    std::string text = value.get<std::string>();
    if (required && text.empty()) refuse(pointer + "/" + key, inQuotes(key) + " of " + what + " is empty");
    return text;
  }

  // A missing optional number reads as 0, so callers cannot tell it from a given 0. The integer
  // test comes first, which keeps the conversions away from texts and from fractions such as 2.5.
  // Both ends of the range are allowed: with a highest of 53, the value 53 passes and 54 is
  // refused.
  long long number(const json& object, const std::string& pointer, const char* key, bool required,
                   const std::string& what, long long highest) const {
    if (!object.contains(key)) {
      if (required) refuse(pointer, what + " has no " + inQuotes(key));
      return 0;
    }
    const json& value = object.at(key);
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > highest)
      refuse(pointer + "/" + key,
             inQuotes(key) + " of " + what + " must be a whole number from 0 to " + std::to_string(highest));
    return value.get<long long>();
  }

  // The array under `key` (an empty one when it is missing and not required).
  const json& array(const json& object, const std::string& pointer, const char* key, bool required,
                    const std::string& what) const {
    // Static because a reference to it is returned and has to stay valid after the call.
    static const json empty = json::array();
    if (!object.contains(key)) {
      if (required) refuse(pointer, what + " has no " + inQuotes(key));
      return empty;
    }
    const json& value = object.at(key);
    if (!value.is_array()) refuse(pointer + "/" + key, inQuotes(key) + " of " + what + " must be a list");
    return value;
  }

  // A list of names, none given twice and each one of `allowed`.
  std::vector<std::string> names(const json& list, const std::string& pointer, const std::string& what,
                                 const std::set<std::string>& allowed, const std::string& table) const {
    if (!list.is_array()) refuse(pointer, what + " must be a list of column names");
    if (list.empty()) refuse(pointer, what + " names no column");
    std::vector<std::string> names;
    // The result keeps the order of the list, which later becomes the order of the key or index
    // columns. Each refusal points at the single entry, for example /primaryKey/1 below the table
    // for the second name.
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string at = pointer + "/" + std::to_string(i);
      if (!list[i].is_string()) refuse(at, what + " must be a list of column names");
      std::string name = list[i].get<std::string>();
      if (!allowed.count(name)) refuse(at, "column " + name + " of " + what + " is not a column of " + table);
      if (std::find(names.begin(), names.end(), name) != names.end())
        refuse(at, "column " + name + " is given twice in " + what);
      names.push_back(name);
    }
    return names;
  }

 private:
  const LinedJson& json_;
};

// The member json_ is parsed before the body runs, so the reader can refer to it. Nothing here
// compares the plans with stored tables or resolves foreign keys; that waits for
// intoCurrentRepository.
DesignImport::DesignImport(const std::string& text) : json_(LinedJson::parse(text)) {
  Reader reader(json_);
  const json& root = reader.object(json_.value(), "", "the description", {"systems"});
  const json& systems = reader.array(root, "", "systems", true, "the description");
  // Each level has its own set of names: system names must differ across the whole description,
  // collection names only within their system, and table names within their collection.
  std::set<std::string> systemNames;
  for (std::size_t s = 0; s < systems.size(); ++s) {
    // Paths grow level by level from here; the second table of the first collection of the first
    // system is /systems/0/collections/0/tables/1.
    std::string sp = "/systems/" + std::to_string(s);
    const json& sj = reader.object(systems[s], sp, "a system", {"name", "version", "collections"});
    System system;
    system.line = reader.lineOf(sp);
    system.name = reader.text(sj, sp, "name", true, "a system");
    std::string systemWhat = "system " + system.name;
    // The upper limit is the largest 32-bit signed value, because the version is later cast to int
    // when a new system is created.
    system.version = reader.number(sj, sp, "version", true, systemWhat, 0x7fffffff);
    if (!systemNames.insert(system.name).second) reader.refuse(sp, systemWhat + " is described twice");

    const json& collections = reader.array(sj, sp, "collections", false, systemWhat);
    std::set<std::string> collectionNames;
    for (std::size_t c = 0; c < collections.size(); ++c) {
      std::string cp = sp + "/collections/" + std::to_string(c);
      const json& cj = reader.object(collections[c], cp, "a collection", {"name", "tables"});
      Collection collection;
      collection.line = reader.lineOf(cp);
      collection.name = reader.text(cj, cp, "name", true, "a collection");
      std::string collectionWhat = "collection " + collection.name;
      if (!collectionNames.insert(collection.name).second)
        reader.refuse(cp, collectionWhat + " is described twice on " + systemWhat);

      const json& tables = reader.array(cj, cp, "tables", false, collectionWhat);
      std::set<std::string> tableNames;
      for (std::size_t t = 0; t < tables.size(); ++t) {
        std::string tp = cp + "/tables/" + std::to_string(t);
        const json& tj = reader.object(tables[t], tp, "a table",
                                       {"name", "variation", "revision", "annotation", "component", "columns",
                                        "primaryKey", "uniqueKeys", "foreignKeys", "indexes"});
        Table table;
        table.line = reader.lineOf(tp);
        table.name = reader.text(tj, tp, "name", true, "a table");
        table.variation = reader.text(tj, tp, "variation", false, "table " + table.name);
        table.revision = reader.text(tj, tp, "revision", false, "table " + table.name);
        // The full name is composed once here and used from then on to spot duplicates, to resolve
        // foreign keys and to find the table in the repository. Changing how it is built affects
        // all three.
        table.fullName = ZEMYvUserObjectName::compose("", collection.name + "." + table.name, table.variation,
                                                      table.revision)
                             .str();
        std::string tableWhat = "table " + table.fullName;
        table.annotation = reader.text(tj, tp, "annotation", false, tableWhat);
        table.component = reader.text(tj, tp, "component", false, tableWhat);
        if (!tableNames.insert(table.fullName).second) reader.refuse(tp, tableWhat + " is described twice");

        const json& columns = reader.array(tj, tp, "columns", false, tableWhat);
        // Has to be complete before the keys and indexes below are read, since their column names
        // are checked against it. A table described without columns can therefore have no keys or
        // indexes.
        std::set<std::string> columnNames;
        for (std::size_t k = 0; k < columns.size(); ++k) {
          std::string kp = tp + "/columns/" + std::to_string(k);
          const json& kj = reader.object(columns[k], kp, "a column",
                                         {"name", "type", "length", "precision", "scale", "nulls", "default",
                                          "defaultValue", "comment", "label"});
          Column column;
          column.name = reader.text(kj, kp, "name", true, "a column of " + tableWhat);
          std::string columnWhat = "column " + column.name + " of " + tableWhat;
          if (!columnNames.insert(column.name).second)
            reader.refuse(kp + "/name", "column " + column.name + " is given twice in " + tableWhat);
          std::string type = reader.text(kj, kp, "type", true, columnWhat);
          // An unknown word gives no code, and refuse throws in that case, so the dereference
          // below is reached only with a value.
          auto typeCode = DesignTerms::dataType(type);
          if (!typeCode)
            reader.refuse(kp + "/type", "unknown type " + inQuotes(type) + " of " + columnWhat +
                                            " (types: " + DesignTerms::dataTypeWords() + ")");
          column.type = *typeCode;
          // These limits also keep the values within the int and short casts in makeTable.
          column.length = reader.number(kj, kp, "length", false, columnWhat, 32767);
          column.precision = reader.number(kj, kp, "precision", false, columnWhat, 53);
          column.scale = reader.number(kj, kp, "scale", false, columnWhat, 53);
          // Tested with contains because a missing key must leave the value that Column starts
          // with, while an empty text that is really given goes through the lookup like any other
          // word. The default option below works the same way.
          if (kj.contains("nulls")) {
            std::string nulls = reader.text(kj, kp, "nulls", false, columnWhat);
            auto code = DesignTerms::nullable(nulls);
            if (!code)
              reader.refuse(kp + "/nulls", "unknown nulls " + inQuotes(nulls) + " of " + columnWhat +
                                               " (choices: " + DesignTerms::nullableWords() + ")");
            column.nulls = *code;
          }
          if (kj.contains("default")) {
            std::string option = reader.text(kj, kp, "default", false, columnWhat);
            auto code = DesignTerms::defaultOption(option);
            if (!code)
              reader.refuse(kp + "/default", "unknown default " + inQuotes(option) + " of " + columnWhat +
                                                 " (choices: " + DesignTerms::defaultOptionWords() + ")");
            column.defaultOption = *code;
          }
          column.defaultValue = reader.text(kj, kp, "defaultValue", false, columnWhat);
          column.comment = reader.text(kj, kp, "comment", false, columnWhat);
          column.label = reader.text(kj, kp, "label", false, columnWhat);
          table.columns.push_back(column);
        }

        // A missing primary key leaves the list empty, which stands for no key later on. An empty
        // list written out is refused by names instead.
        if (tj.contains("primaryKey"))
          table.primaryKey = reader.names(tj.at("primaryKey"), tp + "/primaryKey",
                                          "the primary key of " + table.fullName, columnNames, tableWhat);
        const json& uniqueKeys = reader.array(tj, tp, "uniqueKeys", false, tableWhat);
        for (std::size_t u = 0; u < uniqueKeys.size(); ++u) {
          table.uniqueKeys.push_back(reader.names(uniqueKeys[u], tp + "/uniqueKeys/" + std::to_string(u),
                                                  "a unique key of " + table.fullName, columnNames,
                                                  tableWhat));
        }
        const json& foreignKeys = reader.array(tj, tp, "foreignKeys", false, tableWhat);
        std::set<std::string> foreignKeyNames;
        for (std::size_t f = 0; f < foreignKeys.size(); ++f) {
          std::string fp = tp + "/foreignKeys/" + std::to_string(f);
          const json& fj = reader.object(foreignKeys[f], fp, "a foreign key",
                                         {"name", "columns", "references", "onDelete"});
          ForeignKey key;
          key.line = reader.lineOf(fp);
          key.name = reader.text(fj, fp, "name", true, "a foreign key of " + tableWhat);
          std::string keyWhat = "foreign key " + key.name + " of " + table.fullName;
          if (!foreignKeyNames.insert(key.name).second) reader.refuse(fp, keyWhat + " is described twice");
          if (!fj.contains("columns")) reader.refuse(fp, keyWhat + " has no \"columns\"");
          key.columns = reader.names(fj.at("columns"), fp + "/columns", keyWhat, columnNames, tableWhat);
          // Read as plain text only. The parent may stand further down in the description or be
          // stored already, so it is looked up once everything has been read.
          key.references = reader.text(fj, fp, "references", true, keyWhat);
          key.onDelete = reader.text(fj, fp, "onDelete", false, keyWhat);
          // Filled in before the check, so a missing or empty rule passes through the same test as
          // a written one.
          if (key.onDelete.empty()) key.onDelete = "restrict";
          if (!DesignTerms::isDeleteRule(key.onDelete))
            reader.refuse(fp + "/onDelete", "unknown delete rule " + inQuotes(key.onDelete) + " of " +
                                                keyWhat + " (choices: " + DesignTerms::deleteRuleWords() +
                                                ")");
          table.foreignKeys.push_back(key);
        }
        const json& indexes = reader.array(tj, tp, "indexes", false, tableWhat);
        std::set<std::string> indexNames;
        for (std::size_t i = 0; i < indexes.size(); ++i) {
          std::string ip = tp + "/indexes/" + std::to_string(i);
          const json& ij = reader.object(indexes[i], ip, "an index", {"name", "columns"});
          Index index;
          index.name = reader.text(ij, ip, "name", true, "an index of " + tableWhat);
          std::string indexWhat = "index " + index.name + " of " + table.fullName;
          if (!indexNames.insert(index.name).second) reader.refuse(ip, indexWhat + " is described twice");
          if (!ij.contains("columns")) reader.refuse(ip, indexWhat + " has no \"columns\"");
          // Index columns follow the same rules as key columns: at least one, none twice, and all
          // of them columns of this table.
          index.columns = reader.names(ij.at("columns"), ip + "/columns", indexWhat, columnNames, tableWhat);
          table.indexes.push_back(index);
        }
        collection.tables.push_back(std::move(table));
      }
      system.collections.push_back(std::move(collection));
    }
    systems_.push_back(std::move(system));
  }
}

std::size_t DesignImport::tableCount() const {
  std::size_t count = 0;
  for (const System& system : systems_)
    for (const Collection& collection : system.collections) count += collection.tables.size();
  return count;
}

// Requires each foreign key to point at a table on the same system, described or stored, whose
// primary key has as many columns as the foreign key. Only the counts are compared, not the column
// types. A foreign key with one column against a primary key with two is refused on the line of
// the foreign key.
void DesignImport::checkForeignKeys() const {
  for (const System& system : systems_) {
    // Filled from all collections of the system before any key is checked, so a key may refer to a
    // later table, to another collection or to its own table. The pointers lead into systems_,
    // which must not change while the map is in use.
    std::map<std::string, const Table*> described;
    for (const Collection& collection : system.collections)
      for (const Table& table : collection.tables) described[table.fullName] = &table;
    for (const Collection& collection : system.collections) {
      for (const Table& table : collection.tables) {
        for (const ForeignKey& key : table.foreignKeys) {
          std::string keyWhat = "foreign key " + key.name + " of " + table.fullName;
          std::size_t parentKey = 0;
          // The description is asked first and the repository is scanned only for parents it does
          // not contain.
          if (auto found = described.find(key.references); found != described.end()) {
            parentKey = found->second->primaryKey.size();
          } else if (YvHalvernObject* stored = tableOnSystem(system.name, key.references)) {
            parentKey = primaryKeySize(stored);
          } else {
            throw DesignError(key.line, keyWhat + " refers to " + key.references +
                                            ", which is neither described nor stored on system " +
                                            system.name);
          }
          // Comes before the comparison of counts so that a parent without a key gets its own
          // message instead of a mismatch with 0.
          if (parentKey == 0)
            throw DesignError(key.line,
                              keyWhat + " refers to " + key.references + ", which has no primary key");
          if (parentKey != key.columns.size())
            throw DesignError(key.line, keyWhat + " has " + std::to_string(key.columns.size()) +
                                            " columns, the primary key of " + key.references + " has " +
                                            std::to_string(parentKey));
        }
      }
    }
  }
}

// Only reads the repository. It runs ahead of any creation, so a description refused here has
// created nothing.
void DesignImport::checkAgainstRepository() const {
  for (const System& system : systems_) {
    std::unique_ptr<ZEMRDBSystem> stored{ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(system.name))};
    // A system that is not stored yet passes and is created later with the described version. A
    // stored one must agree, because its version is not changed afterwards.
    if (stored && stored->get_Version() != system.version)
      throw DesignError(system.line, "system " + system.name + " has version " +
                                         std::to_string(stored->get_Version()) + " in the repository, not " +
                                         std::to_string(system.version));
    for (const Collection& collection : system.collections) {
      for (const Table& table : collection.tables) {
        if (tableOnSystem(system.name, table.fullName))
          throw DesignError(table.line,
                            "table " + table.fullName + " exists already on system " + system.name);
      }
    }
  }
  checkForeignKeys();
}

// Relates the named columns to the key in the order of the names, not in the order of the table.
// With table columns A, B, C and the names C, A, the key gets C first and then A. A name that
// matches no column adds nothing, so names must have been checked beforehand, as the reader does.
void DesignImport::relateColumns(YvHalvernObject* key, const ZEMTable& table,
                                 const std::vector<std::string>& names) {
  ZEMPDOList<ZEMColumn> columns = table.get_Columns();
  for (const std::string& name : names) {
    for (ZEMColumn* column = columns.first(); column; column = columns.next()) {
      if (column->get_SQLIdentifier() == name)
        key->addRelated(DesignTerms::hasKeyColumns, column->getCacheObject());
    }
  }
}

// Creates one table with its columns, indexes, primary key and unique keys, in that order, because
// the later parts look up columns that must exist already. Foreign keys are left to the caller,
// since their parent may not have been made yet.
void DesignImport::makeTable(const Table& plan, const ZEMAuthorizationID& collection) const {
  ZEMRDBSystem system = collection.get_RDBSystem();
  ZEMTableUOName name("", plan.name, plan.variation, plan.revision, "", "", collection.get_FullName(),
                      system.get_FullName());
  ZEMTable table(name, collection);
  // An empty text counts as not given, so the setter is not called. The optional texts of the
  // columns are handled alike.
  if (!plan.annotation.empty()) table.set_AnnotationText(plan.annotation);
  if (!plan.component.empty()) table.set_Component(plan.component);
  for (const Column& spec : plan.columns) {
    // Nothing else in this loop ties the column to its table, so the table must be passed here.
    ZEMColumn column(spec.name, table);
    column.set_Type(spec.type, ZEMColumnEnum::NoKind);
    column.set_StrLength(static_cast<int>(spec.length));
    column.set_Precision(static_cast<short>(spec.precision));
    column.set_Scale(static_cast<short>(spec.scale));
    column.set_Nullable(spec.nulls);
    column.set_defaultOption(spec.defaultOption);
    if (!spec.defaultValue.empty()) column.set_initialValue(spec.defaultValue);
    if (!spec.comment.empty()) column.set_Comment(spec.comment);
    if (!spec.label.empty()) column.set_Label(spec.label);
  }
  for (const Index& spec : plan.indexes) {
    ZEMIndex index(spec.name, table);
    ZEMPDOList<ZEMColumn> columns = table.get_Columns();
    // Walks the names on the outside and restarts the column list for each one, so the index gets
    // its columns in the described order, as relateColumns does for keys.
    for (const std::string& columnName : spec.columns) {
      for (ZEMColumn* column = columns.first(); column; column = columns.next()) {
        if (column->get_SQLIdentifier() == columnName) index.addColumn(*column);
      }
    }
  }
  YvRepository& repository = YvRepository::current();
  // The key objects are created under the same version string as the table they belong to.
  GvString version = table.getCacheObject()->versionString();
  if (!plan.primaryKey.empty()) {
    YvHalvernObject* key = repository.create(DesignTerms::primaryKeyClass, version);
    key->setFullName(plan.fullName);
    relateColumns(key, table, plan.primaryKey);
    // A table has one primary key, hence setOnlyRelated here, while the unique keys below are
    // added one after another.
    table.getCacheObject()->setOnlyRelated(DesignTerms::hasPrimaryKey, key);
  }
  for (const auto& columns : plan.uniqueKeys) {
    YvHalvernObject* key = repository.create(DesignTerms::uniqueKeyClass, version);
    // Unique keys have no name in the description, so all of them carry the full name of the
    // table, as the primary key does.
    key->setFullName(plan.fullName);
    relateColumns(key, table, columns);
    table.getCacheObject()->addRelated(DesignTerms::hasUniqueKeys, key);
  }
}

// The order matters: checks first, then systems, collections and tables, then foreign keys, and
// storing last. The description can add tables to a system or collection that exists, but
// checkAgainstRepository refuses a table that is already there.
void DesignImport::intoCurrentRepository() const {
  checkAgainstRepository();
  YvRepository& repository = YvRepository::current();
  std::vector<YvHalvernObject*> roots;
  for (const System& plan : systems_) {
    std::unique_ptr<ZEMRDBSystem> found{ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(plan.name))};
    // A stored system is reused and a missing one is created. The pointer owns the object it gets
    // back, while the copy made here is what the rest of the loop works with.
    ZEMRDBSystem system = found ? *found : ZEMRDBSystem(ZEMRDBSystemUOName(plan.name));
    // Set only on a new system; for a stored one the check has already found the versions equal.
    if (!found) system.set_Version(static_cast<int>(plan.version));
    roots.push_back(system.getCacheObject());
    for (const Collection& collectionPlan : plan.collections) {
      ZEMRCollUOName collectionName("", collectionPlan.name, "", "");
      std::unique_ptr<ZEMAuthorizationID> existing{
          ZEMAuthorizationID::retrieveByName(collectionName, system)};
      // Same pattern as for the system: a collection found on this system is reused, so its new
      // tables join the ones it holds.
      ZEMAuthorizationID collection = existing ? *existing : ZEMAuthorizationID(collectionName, system);
      roots.push_back(collection.getCacheObject());
      for (const Table& table : collectionPlan.tables) makeTable(table, collection);
    }
  }
  // Foreign keys last: their parents may come later in the description.
  for (const System& plan : systems_) {
    for (const Collection& collection : plan.collections) {
      for (const Table& tablePlan : collection.tables) {
        // Finds the table made in the first pass by its full name. The name composed while reading
        // must therefore equal the one the table got in makeTable.
        YvHalvernObject* child = tableOnSystem(plan.name, tablePlan.fullName);
        roots.push_back(child);
        ZEMTable table(static_cast<YvRTRDTable*>(child), 1);
        for (const ForeignKey& spec : tablePlan.foreignKeys) {
          YvHalvernObject* key = repository.create(DesignTerms::foreignKeyClass, child->versionString());
          key->setFullName(spec.name);
          key->setAttribute(DesignTerms::deleteRule, spec.onDelete);
          relateColumns(key, table, spec.columns);
          // The parent is either a table from the first pass or one stored earlier, and
          // checkForeignKeys has already established that it exists on this system.
          key->setOnlyRelated(DesignTerms::referencesTable, tableOnSystem(plan.name, spec.references));
          child->addRelated(DesignTerms::hasForeignKeys, key);
        }
      }
    }
  }
  // Runs after all links are in place, so each table is stored together with its finished foreign
  // keys. Systems and collections come before the tables in this list.
  for (YvHalvernObject* root : roots) repository.store(root);
}
