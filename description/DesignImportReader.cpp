#include "qdrum/description/DesignImportReader.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "qdrum/description/DesignError.h"
#include "qdrum/description/DesignImportStorage.h"
#include "qdrum/description/DesignPartitionTerms.h"
#include "qdrum/description/DesignTerms.h"
#include "qdrum/description/DesignText.h"
#include "qdrum/model/ZEMYvUserObjectName.h"

using nlohmann::json;

namespace {
std::string inQuotes(const std::string& text) {
  return "\"" + text + "\"";
}

std::string listOf(std::initializer_list<const char*> keys) {
  std::string text;
  for (const char* key : keys) text += (text.empty() ? "" : ", ") + inQuotes(key);
  return text;
}
}  // namespace

void DesignImport::Reader::refuse(const std::string& pointer, const std::string& reason) const {
  throw DesignError(json_.lineOf(pointer), reason);
}

const nlohmann::json& DesignImport::Reader::object(const json& value, const std::string& pointer,
                                                   const std::string& what,
                                                   std::initializer_list<const char*> keys) const {
  if (!value.is_object()) refuse(pointer, what + " must be an object");
  for (const auto& [key, member] : value.items()) {
    // The first letters tell most keys apart before a whole comparison.
    auto same = [&key = key](const char* known) {
      return !key.empty() && key[0] == known[0] && key == known;
    };
    if (std::find_if(keys.begin(), keys.end(), same) == keys.end())
      refuse(pointer + "/" + key,
             "unknown key " + inQuotes(key) + " in " + what + " (known: " + listOf(keys) + ")");
  }
  return value;
}

// The member of `object` at `key`, or none; each value is looked up once, as a table has many.
const nlohmann::json* DesignImport::Reader::member(const json& object, const char* key) {
  // As a view: the key's length is then counted once, not at every comparison of the look-up.
  auto found = object.find(std::string_view(key));
  return found == object.end() ? nullptr : &*found;
}

std::string DesignImport::Reader::text(const json& object, const std::string& pointer, const char* key,
                                       bool required, const std::string& what) const {
  const json* value = member(object, key);
  if (!value) {
    if (required) refuse(pointer, what + " has no " + inQuotes(key));
    return std::string();
  }
  if (!value->is_string()) refuse(pointer + "/" + key, inQuotes(key) + " of " + what + " must be a text");
  std::string text = value->get<std::string>();
  if (required && text.empty()) refuse(pointer + "/" + key, inQuotes(key) + " of " + what + " is empty");
  return text;
}

std::string DesignImport::Reader::name(const json& object, const std::string& pointer, const char* key,
                                       bool required, const std::string& what, NameRule rule) const {
  std::string name = text(object, pointer, key, required, what);
  // The words of a refusal are made only for one.
  auto at = [&] { return pointer + "/" + key; };
  auto named = [&] { return "the " + std::string(key) + " " + inQuotes(name) + " of " + what; };
  if (DesignText::holdsControlCharacter(name))
    refuse(at(), named() + " holds a line end or another control character, which no name holds");
  if (name.empty() || rule == NameRule::constraint) return name;
  if (name.find_first_not_of(' ') == std::string::npos)
    refuse(at(), "the " + std::string(key) + " of " + what + " is only blanks, which is no name");
  if (rule == NameRule::general && (name.front() == ' ' || name.back() == ' '))
    refuse(at(),
           named() + " begins or ends with a blank, which the table window drops when it stores the table");
  return name;
}

long long DesignImport::Reader::number(const json& object, const std::string& pointer, const char* key,
                                       bool required, const std::string& what, long long highest) const {
  const json* found = member(object, key);
  if (!found) {
    if (required) refuse(pointer, what + " has no " + inQuotes(key));
    return 0;
  }
  const json& value = *found;
  if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > highest)
    refuse(pointer + "/" + key,
           inQuotes(key) + " of " + what + " must be a whole number from 0 to " + std::to_string(highest));
  return value.get<long long>();
}

const nlohmann::json& DesignImport::Reader::array(const json& object, const std::string& pointer,
                                                  const char* key, bool required,
                                                  const std::string& what) const {
  static const json empty = json::array();
  const json* found = member(object, key);
  if (!found) {
    if (required) refuse(pointer, what + " has no " + inQuotes(key));
    return empty;
  }
  const json& value = *found;
  if (!value.is_array()) refuse(pointer + "/" + key, inQuotes(key) + " of " + what + " must be a list");
  return value;
}

std::vector<std::string> DesignImport::Reader::names(const json& list, const std::string& pointer,
                                                     const std::string& what,
                                                     const std::set<std::string>& allowed,
                                                     const std::string& table) const {
  if (!list.is_array()) refuse(pointer, what + " must be a list of column names");
  if (list.empty()) refuse(pointer, what + " names no column");
  std::vector<std::string> names;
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

// ---- reading the description ----

DesignImport::System DesignImport::Reader::system(const json& value, const std::string& at) const {
  const json& object = this->object(value, at, "a system",
                                    {"name", "version", "collections", DesignImportStorage::databasesKey});
  System system;
  system.line = lineOf(at);
  system.name = name(object, at, "name", true, "a system", NameRule::general);
  std::string what = "system " + system.name;
  system.version = number(object, at, "version", true, what, 0x7fffffff);
  const json& collections = array(object, at, "collections", false, what);
  std::set<std::string> names;
  for (std::size_t i = 0; i < collections.size(); ++i) {
    std::string place = at + "/collections/" + std::to_string(i);
    Collection collection = this->collection(collections[i], place);
    if (!names.insert(collection.name).second)
      refuse(place, "collection " + collection.name + " is described twice on " + what);
    system.collections.push_back(std::move(collection));
  }
  return system;
}

DesignImport::Collection DesignImport::Reader::collection(const json& value, const std::string& at) const {
  const json& object = this->object(value, at, "a collection", {"name", "tables"});
  Collection collection;
  collection.line = lineOf(at);
  collection.name = name(object, at, "name", true, "a collection", NameRule::general);
  // The tables are read one at a time as they are made.
  array(object, at, "tables", false, "collection " + collection.name);
  return collection;
}

DesignImport::Table DesignImport::Reader::table(const json& value, const std::string& at,
                                                const std::string& collection) const {
  const json& object = this->object(
      value, at, "a table",
      {"name", "variation", "revision", "annotation", "component", "columns", "primaryKey", "uniqueKeys",
       "foreignKeys", "indexes", "checkConstraints", "partitions", "randomUpdate",
       DesignImportStorage::tablespaceKey, DesignImportStorage::databaseKey, DesignImportStorage::optionsKey,
       DesignImportStorage::statisticsKey, DesignImportStorage::designsKey});
  Table table;
  table.line = lineOf(at);
  table.name = name(object, at, "name", true, "a table", NameRule::general);
  table.variation = name(object, at, "variation", false, "table " + table.name, NameRule::general);
  table.revision = name(object, at, "revision", false, "table " + table.name, NameRule::general);
  table.fullName =
      ZEMYvUserObjectName::compose("", collection + "." + table.name, table.variation, table.revision).str();
  std::string what = "table " + table.fullName;
  table.annotation = text(object, at, "annotation", false, what);
  table.component = text(object, at, "component", false, what);

  const json& columns = array(object, at, "columns", false, what);
  std::set<std::string> columnNames;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::string place = at + "/columns/" + std::to_string(i);
    Column column = this->column(columns[i], place, what);
    if (!columnNames.insert(column.name).second)
      refuse(place + "/name", "column " + column.name + " is given twice in " + what);
    table.columns.push_back(std::move(column));
  }

  if (object.contains("primaryKey"))
    table.primaryKey = names(object.at("primaryKey"), at + "/primaryKey",
                             "the primary key of " + table.fullName, columnNames, what);
  const json& uniqueKeys = array(object, at, "uniqueKeys", false, what);
  for (std::size_t i = 0; i < uniqueKeys.size(); ++i) {
    table.uniqueKeys.push_back(names(uniqueKeys[i], at + "/uniqueKeys/" + std::to_string(i),
                                     "a unique key of " + table.fullName, columnNames, what));
  }
  const json& foreignKeys = array(object, at, "foreignKeys", false, what);
  std::set<std::string> keyNames;
  for (std::size_t i = 0; i < foreignKeys.size(); ++i) {
    std::string place = at + "/foreignKeys/" + std::to_string(i);
    ForeignKey key = foreignKey(foreignKeys[i], place, table.fullName, columnNames);
    if (!keyNames.insert(key.name).second)
      refuse(place, "foreign key " + key.name + " of " + table.fullName + " is described twice");
    table.foreignKeys.push_back(std::move(key));
  }
  const json& indexes = array(object, at, "indexes", false, what);
  std::set<std::string> indexNames;
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    std::string place = at + "/indexes/" + std::to_string(i);
    Index index = this->index(indexes[i], place, table.fullName, columnNames);
    if (!indexNames.insert(index.name).second)
      refuse(place, "index " + index.name + " of " + table.fullName + " is described twice");
    table.indexes.push_back(std::move(index));
  }
  const json& constraints = array(object, at, "checkConstraints", false, what);
  std::set<std::string> constraintNames;
  for (std::size_t i = 0; i < constraints.size(); ++i) {
    std::string place = at + "/checkConstraints/" + std::to_string(i);
    CheckConstraint constraint = checkConstraint(constraints[i], place, table.fullName);
    if (!constraintNames.insert(constraint.name).second)
      refuse(place, "check constraint " + constraint.name + " of " + table.fullName + " is described twice");
    table.checkConstraints.push_back(std::move(constraint));
  }
  table.partitions = partitions(object, at, table.fullName, columnNames);
  table.randomUpdate = flag(object, at, "randomUpdate", what);
  checkKeys(table, at);
  checkPartitions(table, at);
  return table;
}

namespace {
std::string listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

bool sameColumns(std::vector<std::string> one, std::vector<std::string> other) {
  std::sort(one.begin(), one.end());
  std::sort(other.begin(), other.end());
  return one == other;
}
}  // namespace

void DesignImport::Reader::checkKeys(const Table& table, const std::string& at) const {
  auto allowsNulls = [&](const std::string& name) {
    return std::any_of(table.columns.begin(), table.columns.end(), [&](const Column& column) {
      return column.name == name && column.nulls == ZEMColumnEnum::Null;
    });
  };
  const std::string notNull = " allows nulls: a key takes only columns that are not null";
  for (std::size_t i = 0; i < table.primaryKey.size(); ++i) {
    if (allowsNulls(table.primaryKey[i]))
      refuse(at + "/primaryKey/" + std::to_string(i),
             "column " + table.primaryKey[i] + " of the primary key of " + table.fullName + notNull);
  }
  for (std::size_t k = 0; k < table.uniqueKeys.size(); ++k) {
    const std::vector<std::string>& columns = table.uniqueKeys[k];
    std::string place = at + "/uniqueKeys/" + std::to_string(k);
    std::string key = "unique key " + std::to_string(k + 1) + " of " + table.fullName;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (allowsNulls(columns[i]))
        refuse(place + "/" + std::to_string(i), "column " + columns[i] + " of " + key + notNull);
    }
    for (std::size_t earlier = 0; earlier < k; ++earlier) {
      if (sameColumns(table.uniqueKeys[earlier], columns))
        refuse(place, key + " has the columns of unique key " + std::to_string(earlier + 1) + " (" +
                          listed(columns) + "): a unique key with these columns exists already");
    }
  }
  for (std::size_t k = 0; k < table.foreignKeys.size(); ++k) {
    const ForeignKey& key = table.foreignKeys[k];
    for (std::size_t earlier = 0; earlier < k; ++earlier) {
      const ForeignKey& other = table.foreignKeys[earlier];
      if (other.references == key.references && other.columns == key.columns)
        refuse(at + "/foreignKeys/" + std::to_string(k),
               "foreign key " + key.name + " of " + table.fullName +
                   " has the parent table and the columns of foreign key " + other.name +
                   ": a foreign key takes no other key's columns");
    }
  }
}

void DesignImport::Reader::checkPartitions(const Table& table, const std::string& at) const {
  if (table.partitions.empty()) return;
  // The page takes the range columns from the first partition and writes every partition's limit key
  // for those, in their order: any other column's value, or a range column left out, would be lost.
  auto columnsOf = [](const Partition& partition) {
    std::vector<std::string> columns;
    for (const LimitValue& limit : partition.limitKey) columns.push_back(limit.column);
    return columns;
  };
  std::vector<std::string> range = columnsOf(table.partitions.front());
  std::string rangeWords =
      range.empty() ? "none, as partition 1 has no limit key" : listed(range) + ", those of partition 1";
  for (std::size_t i = 1; i < table.partitions.size(); ++i) {
    std::vector<std::string> columns = columnsOf(table.partitions[i]);
    if (columns == range) continue;
    refuse(at + "/partitions/" + std::to_string(i) + "/limitKey",
           "the limit key of partition " + std::to_string(i + 1) + " of " + table.fullName + " is for " +
               (columns.empty() ? std::string("no column") : "the columns " + listed(columns)) +
               ", not for the range columns of the table (" + rangeWords +
               "): each partition gives a limit value for each range column, in their order");
  }
  if (!range.empty()) return;
  // Without limit keys the page takes them, and the partitions, from the first partitioned index:
  // partitions beyond the index's would be dropped.
  auto partitioned = std::find_if(table.indexes.begin(), table.indexes.end(),
                                  [](const Index& index) { return index.partitionLimitKeys.size() > 1; });
  if (partitioned == table.indexes.end() || table.partitions.size() <= partitioned->partitionLimitKeys.size())
    return;
  refuse(at + "/partitions",
         "table " + table.fullName + " gives its " + std::to_string(table.partitions.size()) +
             " partitions no limit keys, so it takes them from its partitioned index " + partitioned->name +
             ", which has only " + std::to_string(partitioned->partitionLimitKeys.size()) +
             " partitions: give the partitions limit keys, or the table no more partitions than the index");
}

DesignImport::CheckConstraint DesignImport::Reader::checkConstraint(const json& value, const std::string& at,
                                                                    const std::string& table) const {
  const json& object = this->object(value, at, "a check constraint", {"name", "condition"});
  CheckConstraint constraint;
  constraint.name =
      name(object, at, "name", true, "a check constraint of table " + table, NameRule::constraint);
  constraint.condition =
      text(object, at, "condition", true, "check constraint " + constraint.name + " of " + table);
  return constraint;
}

DesignImport::Column DesignImport::Reader::column(const json& value, const std::string& at,
                                                  const std::string& table) const {
  const json& object = this->object(
      value, at, "a column",
      {"name",           "type",          "length",          "precision",      "scale",
       "nulls",          "default",       "defaultValue",    "comment",        "label",
       "dataElement",    "kind",          "description",     "fieldProcedure", "fieldProcedureParameters",
       "distinctValues", "averageLength", "updateFrequency", "joinFrequency",  "whereFrequency",
       "rangeFrequency", "sortFrequency", "statistics"});
  Column column;
  column.name = name(object, at, "name", true, "a column of " + table, NameRule::plain);
  std::string what = "column " + column.name + " of " + table;
  column.type = typeOf(object, at, what);
  column.length = number(object, at, "length", false, what, 32767);
  column.precision = number(object, at, "precision", false, what, 53);
  column.scale = number(object, at, "scale", false, what, 53);
  if (object.contains("nulls")) {
    std::string nulls = text(object, at, "nulls", false, what);
    auto code = DesignTerms::nullable(nulls);
    if (!code)
      refuse(at + "/nulls", "unknown nulls " + inQuotes(nulls) + " of " + what +
                                " (choices: " + DesignTerms::nullableWords() + ")");
    column.nulls = *code;
  }
  if (object.contains("default")) {
    std::string option = text(object, at, "default", false, what);
    auto code = DesignTerms::defaultOption(option);
    if (!code)
      refuse(at + "/default", "unknown default " + inQuotes(option) + " of " + what +
                                  " (choices: " + DesignTerms::defaultOptionWords() + ")");
    column.defaultOption = *code;
  }
  column.defaultValue = text(object, at, "defaultValue", false, what);
  column.comment = text(object, at, "comment", false, what);
  column.label = text(object, at, "label", false, what);
  // Most columns give only what the general page shows: their details are read when one is given.
  constexpr std::string_view general[] = {"name",  "type",    "length",       "precision", "scale",
                                          "nulls", "default", "defaultValue", "comment",   "label"};
  auto generalKey = [&](const std::string& key) {
    return std::find(std::begin(general), std::end(general), key) != std::end(general);
  };
  for (const auto& [key, member] : object.items()) {
    if (generalKey(key)) continue;
    column.details = columnDetails(object, at, what);
    break;
  }
  return column;
}

DesignImport::ForeignKey DesignImport::Reader::foreignKey(const json& value, const std::string& at,
                                                          const std::string& table,
                                                          const std::set<std::string>& columns) const {
  const json& object =
      this->object(value, at, "a foreign key", {"name", "columns", "references", "onDelete"});
  ForeignKey key;
  key.line = lineOf(at);
  key.name = name(object, at, "name", true, "a foreign key of table " + table, NameRule::plain);
  std::string what = "foreign key " + key.name + " of " + table;
  if (!object.contains("columns")) refuse(at, what + " has no \"columns\"");
  key.columns = names(object.at("columns"), at + "/columns", what, columns, "table " + table);
  key.references = text(object, at, "references", true, what);
  key.onDelete = text(object, at, "onDelete", false, what);
  if (key.onDelete.empty()) key.onDelete = "restrict";
  if (!DesignTerms::isDeleteRule(key.onDelete))
    refuse(at + "/onDelete", "unknown delete rule " + inQuotes(key.onDelete) + " of " + what +
                                 " (choices: " + DesignTerms::deleteRuleWords() + ")");
  return key;
}

DesignImport::Index DesignImport::Reader::index(const json& value, const std::string& at,
                                                const std::string& table,
                                                const std::set<std::string>& columns) const {
  const json& object = this->object(value, at, "an index", {"name", "columns", "partitions"});
  Index index;
  index.name = name(object, at, "name", true, "an index of table " + table, NameRule::plain);
  std::string what = "index " + index.name + " of " + table;
  if (!object.contains("columns")) refuse(at, what + " has no \"columns\"");
  index.columns = names(object.at("columns"), at + "/columns", what, columns, "table " + table);
  index.partitionLimitKeys = limitKeys(object, at, what);
  return index;
}

// ---- partitions ----

namespace {
// The most partitions a table or an index has, and range columns a partition.
constexpr std::size_t highestPartitionCount = 64;
constexpr std::size_t highestRangeColumnCount = 9;
// The description keys of the seven workload frequencies, each a level from 0 to 10.
constexpr const char* workloadFrequencyKeys[] = {"select",       "update", "delete",    "insert",
                                                 "unloadReload", "reorg",  "alterTable"};
constexpr long long highestFrequency = 10;
}  // namespace

template <class Code>
std::optional<Code> DesignImport::Reader::code(const json& object, const std::string& pointer,
                                               const char* key, const std::string& what,
                                               std::optional<Code> (*codeOf)(const std::string&),
                                               const std::string& words) const {
  if (!object.contains(key)) return std::nullopt;
  std::string word = text(object, pointer, key, false, what);
  std::optional<Code> found = codeOf(word);
  if (!found)
    refuse(pointer + "/" + key, "unknown " + std::string(key) + " " + inQuotes(word) + " of " + what +
                                    " (choices: " + words + ")");
  return found;
}

bool DesignImport::Reader::flag(const json& object, const std::string& pointer, const char* key,
                                const std::string& what) const {
  if (!object.contains(key)) return false;
  const json& value = object.at(key);
  if (!value.is_boolean())
    refuse(pointer + "/" + key, inQuotes(key) + " of " + what + " must be true or false");
  return value.get<bool>();
}

std::vector<DesignImport::Partition> DesignImport::Reader::partitions(
    const json& object, const std::string& at, const std::string& table,
    const std::set<std::string>& columns) const {
  const json& list = array(object, at, "partitions", false, "table " + table);
  if (list.size() > highestPartitionCount)
    refuse(at + "/partitions",
           "table " + table + " has more than " + std::to_string(highestPartitionCount) + " partitions");
  std::vector<Partition> partitions;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string what = "partition " + std::to_string(i + 1) + " of " + table;
    partitions.push_back(partition(list[i], at + "/partitions/" + std::to_string(i), what, columns));
  }
  return partitions;
}

DesignImport::Partition DesignImport::Reader::partition(const json& value, const std::string& at,
                                                        const std::string& what,
                                                        const std::set<std::string>& columns) const {
  const json& object = this->object(value, at, what, {"limitKey", "dataLoad", "workload"});
  Partition partition;
  const json& limitKey = array(object, at, "limitKey", false, what);
  if (limitKey.size() > highestRangeColumnCount)
    refuse(at + "/limitKey", "the limit key of " + what + " has more than " +
                                 std::to_string(highestRangeColumnCount) + " columns");
  for (std::size_t i = 0; i < limitKey.size(); ++i) {
    std::string place = at + "/limitKey/" + std::to_string(i);
    const json& entry = this->object(limitKey[i], place, "a limit value of " + what, {"column", "value"});
    LimitValue limit{text(entry, place, "column", true, "a limit value of " + what),
                     text(entry, place, "value", false, "a limit value of " + what)};
    if (!columns.count(limit.column))
      refuse(place + "/column",
             "column " + limit.column + " of the limit key of " + what + " is not a column of the table");
    for (const LimitValue& earlier : partition.limitKey) {
      if (earlier.column == limit.column)
        refuse(place + "/column", "column " + limit.column + " is given twice in the limit key of " + what);
    }
    partition.limitKey.push_back(limit);
  }
  if (object.contains("dataLoad")) dataLoad(object.at("dataLoad"), at + "/dataLoad", what, partition);
  if (object.contains("workload")) workload(object.at("workload"), at + "/workload", what, partition);
  return partition;
}

void DesignImport::Reader::dataLoad(const json& value, const std::string& at,
                                    const std::string& partitionWhat, Partition& partition) const {
  std::string what = "the data load of " + partitionWhat;
  const json& object = this->object(value, at, what,
                                    {"confidence", "maintenancePeriod", "security", "initialRows",
                                     "growthRate", "growthPeriod", "deleteRate", "deletePeriod"});
  auto optionalNumber = [&](const char* key, long long highest) -> std::optional<long long> {
    if (!object.contains(key)) return std::nullopt;
    return number(object, at, key, false, what, highest);
  };
  partition.confidence =
      code<ZEMTableEnum::ConfidenceFactor>(object, at, "confidence", what, &DesignPartitionTerms::confidence,
                                           DesignPartitionTerms::confidenceWords());
  partition.maintenancePeriod = optionalNumber("maintenancePeriod", 52);
  if (object.contains("security")) partition.security = flag(object, at, "security", what);
  partition.initialRows = optionalNumber("initialRows", 2147483647);
  partition.growthRate = optionalNumber("growthRate", 32767);
  partition.growthPeriod = code<ZEMTableEnum::Period>(
      object, at, "growthPeriod", what, &DesignPartitionTerms::period, DesignPartitionTerms::periodWords());
  partition.deleteRate = optionalNumber("deleteRate", 32767);
  partition.deletePeriod = code<ZEMTableEnum::Period>(
      object, at, "deletePeriod", what, &DesignPartitionTerms::period, DesignPartitionTerms::periodWords());
}

void DesignImport::Reader::workload(const json& value, const std::string& at,
                                    const std::string& partitionWhat, Partition& partition) const {
  std::string what = "the workload of " + partitionWhat;
  const json& object = this->object(
      value, at, what,
      {"concurrency", "select", "update", "delete", "insert", "unloadReload", "reorg", "alterTable"});
  partition.concurrency =
      code<ZEMTableEnum::Concurrency>(object, at, "concurrency", what, &DesignPartitionTerms::concurrency,
                                      DesignPartitionTerms::concurrencyWords());
  for (const char* key : workloadFrequencyKeys) {
    if (object.contains(key))
      partition.frequencies[key] = number(object, at, key, false, what, highestFrequency);
  }
}

std::vector<std::string> DesignImport::Reader::limitKeys(const json& object, const std::string& at,
                                                         const std::string& what) const {
  const json& list = array(object, at, "partitions", false, what);
  if (list.size() > highestPartitionCount)
    refuse(at + "/partitions",
           what + " has more than " + std::to_string(highestPartitionCount) + " partitions");
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string())
      refuse(at + "/partitions/" + std::to_string(i),
             "the partitions of " + what + " must be limit-key texts");
    keys.push_back(list[i].get<std::string>());
  }
  return keys;
}

// ---- what the column designer holds of a column, and shared data elements ----

namespace {
const char* const columnFrequencyKeys[] = {"updateFrequency", "joinFrequency", "whereFrequency",
                                           "rangeFrequency", "sortFrequency"};
constexpr long long largestCount = 0x7fffffff;
}  // namespace

ZEMColumnEnum::DataType DesignImport::Reader::typeOf(const json& object, const std::string& at,
                                                     const std::string& what) const {
  std::string type = text(object, at, "type", true, what);
  auto typeCode = DesignTerms::dataType(type);
  if (!typeCode)
    refuse(at + "/type", "unknown type " + inQuotes(type) + " of " + what +
                             " (types: " + DesignTerms::dataTypeWords() + ")");
  return *typeCode;
}

ZEMColumnEnum::KindOfData DesignImport::Reader::kindOf(const json& object, const std::string& at,
                                                       const std::string& what) const {
  if (!object.contains("kind")) return ZEMColumnEnum::NoKind;
  std::string word = text(object, at, "kind", false, what);
  auto kind = DesignTerms::kindOfData(word);
  if (!kind)
    refuse(at + "/kind", "unknown kind of data " + inQuotes(word) + " of " + what +
                             " (choices: " + DesignTerms::kindOfDataWords() + ")");
  return *kind;
}

DesignImport::ColumnDetails DesignImport::Reader::columnDetails(const json& object, const std::string& at,
                                                                const std::string& what) const {
  ColumnDetails details;
  details.dataElement = text(object, at, "dataElement", false, what);
  // Only a link to a data element is refused by its line, after the read.
  if (!details.dataElement.empty()) details.line = lineOf(at);
  details.kind = kindOf(object, at, what);
  details.description = text(object, at, "description", false, what);
  details.fieldProcedure = text(object, at, "fieldProcedure", false, what);
  details.fieldProcedureParameters = text(object, at, "fieldProcedureParameters", false, what);
  if (object.contains("distinctValues"))
    details.distinctValues = number(object, at, "distinctValues", false, what, largestCount);
  if (object.contains("averageLength"))
    details.averageLength = number(object, at, "averageLength", false, what, largestCount);
  for (std::size_t i = 0; i < details.frequencies.size(); ++i) {
    if (object.contains(columnFrequencyKeys[i]))
      details.frequencies[i] = number(object, at, columnFrequencyKeys[i], false, what, highestFrequency);
  }
  if (object.contains("statistics")) {
    std::string place = at + "/statistics";
    std::string of = "the statistics of " + what;
    const json& statistics =
        this->object(object.at("statistics"), place, of, {"cardinality", "low2Key", "high2Key"});
    details.hasStatistics = true;
    details.cardinality = number(statistics, place, "cardinality", true, of, largestCount);
    details.low2Key = text(statistics, place, "low2Key", false, of);
    details.high2Key = text(statistics, place, "high2Key", false, of);
  }
  return details;
}

DesignImport::DataElement DesignImport::Reader::dataElement(const json& value, const std::string& at) const {
  const json& object =
      this->object(value, at, "a data element", {"name", "type", "length", "precision", "scale", "kind"});
  DataElement element;
  element.line = lineOf(at);
  element.name = name(object, at, "name", true, "a data element", NameRule::plain);
  std::string what = "data element " + element.name;
  element.type = typeOf(object, at, what);
  element.length = number(object, at, "length", false, what, 32767);
  element.precision = number(object, at, "precision", false, what, 53);
  element.scale = number(object, at, "scale", false, what, 53);
  element.kind = kindOf(object, at, what);
  return element;
}
