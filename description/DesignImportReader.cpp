/*
 * Turns parsed values of a design description into the plain structs of DesignImport and stops at
 * the first fault with a DesignError that carries its line. A method that reads an object first
 * has knownKeys turn away stray keys, then takes the members through small typed readers that
 * check kind and range. table() reads the columns before anything that names them, because keys,
 * indexes and partitions are checked against the names gathered there. It ends with checkKeys and
 * checkPartitions, which compare the finished parts with one another. The wording of a refusal
 * travels along as a What, in pieces that str() joins.
 */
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

using Value = FlatJson::Value;

namespace {
std::string inQuotes(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  return quoted + "\"";
}

// The element at `index` of a list, for the line of a refusal.
const Value& elementOf(const Value& list, std::size_t index) {
  // Walks the list from its start, so the cost grows with the index; it is used where a refusal is
  // about to be thrown. The index must be below the list's size, as nothing here checks it.
  auto element = list.begin();
  std::advance(element, static_cast<std::ptrdiff_t>(index));
  return *element;
}

// The value at `key` of `object`, or the object when it has none: the line a refusal names.
const Value& memberOr(const Value& object, std::string_view key) {
  const Value* member = object.find(key);
  return member ? *member : object;
}
}  // namespace

// Joins the two pieces of this What and then those of the What it points to, and so on down the
// chain. With "column ", "CITY" and a rest that reads " of table S.T" the result is "column CITY
// of table S.T". The rest is held by pointer, so it has to live as long as the What that refers to
// it.
std::string DesignImport::Reader::What::str() const {
  std::string words(first_);
  words += second_;
  if (rest_) words += rest_->str();
  return words;
}

// Lists the keys in the order of the set, each in quotes and parted by commas, for the "known:"
// part of a refusal.
std::string DesignImport::Reader::KeySet::words() const {
  std::string text;
  for (std::size_t i = 0; i < count_; ++i) text += (text.empty() ? "" : ", ") + inQuotes(keys_[i]);
  return text;
}

// Keeps the names sorted: lower_bound finds the first name not less than the new one, which is
// either the same name, answered with false and no change, or the place to insert. With CITY and
// NAME held, adding DATE puts it between them. The comparison is exact, so names that differ only
// in case are two names.
bool DesignImport::Reader::ColumnNames::add(std::string_view name) {
  auto at = std::lower_bound(names_.begin(), names_.end(), name);
  if (at != names_.end() && *at == name) return false;
  names_.insert(at, name);
  return true;
}

// The binary search relies on the order that add() keeps; a name put in by other means would break
// it.
bool DesignImport::Reader::ColumnNames::contains(std::string_view name) const {
  return std::binary_search(names_.begin(), names_.end(), name);
}

// Ends each check that fails. It throws in every case, so the code after a call may take the
// checked condition as given, such as a pointer that is not null.
void DesignImport::Reader::refuse(const Value& at, const std::string& reason) {
  throw DesignError(at.line(), reason);
}

// Checks the kind and the keys of a value and hands the same value back, so that a caller can do
// both in one initializer. Callers name their variable `object` too, and that name hides the
// method from its own declaration on; hence the calls through this->object.
const Value& DesignImport::Reader::object(const Value& value, const What& what,
                                          std::initializer_list<std::string_view> keys) const {
  knownKeys(value, what, KeySet(keys));
  return value;
}

// Answers a mask of the keys that are present: bit n stands for the key at position n of the set.
// A set passed here may therefore hold at most 64 keys, as a wider shift is undefined. The mask
// lets column() skip the lookup of keys that are not given; object() drops it.
std::uint64_t DesignImport::Reader::knownKeys(const Value& value, const What& what,
                                              const KeySet& keys) const {
  if (!value.isObject()) refuse(value, what.str() + " must be an object");
  std::uint64_t known = 0;
  const Value* unknown = nullptr;
  for (const Value& member : value) {
    std::size_t at = keys.find(member.key());
    // A position at or past the size means that the set does not hold the key.
    if (at < keys.size()) {
      known |= std::uint64_t{1} << at;
      continue;
    }
    // Of several unknown keys the first in the order of keys is told, whatever the text's order.
    if (!unknown || member.key() < unknown->key()) unknown = &member;
  }
  // Thrown after the loop and not inside it, as a later member may still hold a smaller unknown
  // key. With "zone" before "area" in the text, "area" is the one refused.
  if (unknown)
    refuse(*unknown, "unknown key " + inQuotes(unknown->key()) + " in " + what.str() +
                         " (known: " + keys.words() + ")");
  return known;
}

// Answers null only for an optional key that is missing. A required key is refused when it is
// missing or its text is empty, so callers that pass true may use the pointer without a test. An
// optional key with an empty text comes back as a value, and the caller decides what that means.
const Value* DesignImport::Reader::textMember(const Value& object, std::string_view key, bool required,
                                              const What& what) const {
  const Value* value = object.find(key);
  if (!value) {
    if (required) refuse(object, what.str() + " has no " + inQuotes(key));
    return nullptr;
  }
  if (!value->isText()) refuse(*value, inQuotes(key) + " of " + what.str() + " must be a text");
  if (required && value->text().empty()) refuse(*value, inQuotes(key) + " of " + what.str() + " is empty");
  return value;
}

// Makes a missing optional key and an empty text look the same, both as an empty view. Callers
// that must tell them apart use textMember. The result is a view and no copy; the structs copy it
// into strings of their own.
std::string_view DesignImport::Reader::text(const Value& object, std::string_view key, bool required,
                                            const What& what) const {
  const Value* value = textMember(object, key, required, what);
  return value ? value->text() : std::string_view();
}

// Applies the rules from the loosest to the strictest. Control characters are refused under every
// rule; a constraint name is held to nothing more. The other rules also refuse a name of blanks
// only, and the general rule a blank at either end. So " A" passes as a plain name and is refused
// as a general one.
std::string_view DesignImport::Reader::name(const Value& object, std::string_view key, bool required,
                                            const What& what, NameRule rule) const {
  const Value* value = textMember(object, key, required, what);
  if (!value) return std::string_view();
  std::string_view name = value->text();
  // The words of a refusal are made only for one.
  auto named = [&] { return "the " + std::string(key) + " " + inQuotes(name) + " of " + what.str(); };
  if (DesignText::holdsControlCharacter(name))
    refuse(*value, named() + " holds a line end or another control character, which no name holds");
  // An empty name gets here only when the key is optional, since textMember refuses an empty
  // required one. Leaving now also keeps front() and back() below from being called on an empty
  // view.
  if (name.empty() || rule == NameRule::constraint) return name;
  if (name.find_first_not_of(' ') == std::string_view::npos)
    refuse(*value, "the " + std::string(key) + " of " + what.str() + " is only blanks, which is no name");
  if (rule == NameRule::general && (name.front() == ' ' || name.back() == ' '))
    refuse(*value,
           named() + " begins or ends with a blank, which the table window drops when it stores the table");
  return name;
}

// Accepts whole numbers from 0 to `highest`, both included. A missing optional key gives 0, just
// as a written 0 does, so callers for which the two differ look the key up before they call.
long long DesignImport::Reader::number(const Value& object, std::string_view key, bool required,
                                       const What& what, long long highest) const {
  const Value* value = object.find(key);
  if (!value) {
    if (required) refuse(object, what.str() + " has no " + inQuotes(key));
    return 0;
  }
  // The kind is tested first, so that integer() is asked only of a value that is an integer.
  if (!value->isInteger() || value->integer() < 0 || value->integer() > highest)
    refuse(*value, inQuotes(key) + " of " + what.str() + " must be a whole number from 0 to " +
                       std::to_string(highest));
  return value->integer();
}

// Gives a missing optional list as an empty one, so that callers can loop over the result without
// a test.
const Value& DesignImport::Reader::array(const Value& object, std::string_view key, bool required,
                                         const What& what) const {
  // Static because a reference into it is returned: a local value would be gone by the time the
  // caller loops over it.
  static const FlatJson empty = FlatJson::parse("[]");
  const Value* value = object.find(key);
  if (!value) {
    if (required) refuse(object, what.str() + " has no " + inQuotes(key));
    return empty.value();
  }
  if (!value->isList()) refuse(*value, inQuotes(key) + " of " + what.str() + " must be a list");
  return *value;
}

// Reads a list of column names in the order given, which matters for keys and indexes. The list
// must name at least one column, each of them one of the table's and none twice. The result has
// one name per element, so position i of it is element i of the list; checkKeys counts on that to
// find the line of a column.
std::vector<std::string> DesignImport::Reader::names(const Value& list, const What& what,
                                                     const ColumnNames& allowed,
                                                     const std::string& table) const {
  if (!list.isList()) refuse(list, what.str() + " must be a list of column names");
  if (list.empty()) refuse(list, what.str() + " names no column");
  std::vector<std::string> names;
  names.reserve(list.size());
  for (const Value& element : list) {
    if (!element.isText()) refuse(element, what.str() + " must be a list of column names");
    std::string_view name = element.text();
    if (!allowed.contains(name))
      refuse(element, "column " + std::string(name) + " of " + what.str() + " is not a column of " + table);
    if (std::find(names.begin(), names.end(), name) != names.end())
      refuse(element, "column " + std::string(name) + " is given twice in " + what.str());
    names.emplace_back(name);
  }
  return names;
}

// ---- reading the description ----

DesignImport::System DesignImport::Reader::system(const Value& value) const {
  // The databases key is let through as known, but its value is not read into the System here.
  const Value& object =
      this->object(value, "a system", {"name", "version", "collections", DesignImportStorage::databasesKey});
  System system;
  system.line = value.line();
  system.name = name(object, "name", true, "a system", NameRule::general);
  std::string what = "system " + system.name;
  // The version has to be given, and may be anything from 0 to 2147483647.
  system.version = number(object, "version", true, what, 0x7fffffff);
  std::vector<std::string_view> names;
  for (const Value& element : array(object, "collections", false, what)) {
    Collection collection = this->collection(element);
    if (std::find(names.begin(), names.end(), collection.name) != names.end())
      refuse(element, "collection " + collection.name + " is described twice on " + what);
    system.collections.push_back(std::move(collection));
    // The view is taken from the description's text and not from `collection`, whose name was just
    // moved into the system. A view of a string inside the vector would not do either: when the
    // vector grows, its strings move, and short ones usually carry their characters along.
    names.push_back(element.find("name")->text());
  }
  return system;
}

// Keeps only the name and the line. The call to array() is there for its check that "tables", when
// given, is a list; its result is dropped.
DesignImport::Collection DesignImport::Reader::collection(const Value& value) const {
  const Value& object = this->object(value, "a collection", {"name", "tables"});
  Collection collection;
  collection.line = value.line();
  collection.name = name(object, "name", true, "a collection", NameRule::general);
  // The tables are read one at a time as they are made.
  array(object, "tables", false, "collection " + collection.name);
  return collection;
}

// Reads one table and then checks it as a whole. Nothing is looked up outside the table here;
// whether the parent of a foreign key exists, for one, is not asked. The storage, options,
// statistics and designs keys are accepted as known, but their values are not read into the Table.
DesignImport::Table DesignImport::Reader::table(const Value& value, const std::string& collection) const {
  const Value& object = this->object(
      value, "a table",
      {"name", "variation", "revision", "annotation", "component", "columns", "primaryKey", "uniqueKeys",
       "foreignKeys", "indexes", "checkConstraints", "partitions", "randomUpdate",
       DesignImportStorage::tablespaceKey, DesignImportStorage::databaseKey, DesignImportStorage::optionsKey,
       DesignImportStorage::statisticsKey, DesignImportStorage::designsKey});
  Table table;
  table.line = value.line();
  table.name = name(object, "name", true, "a table", NameRule::general);
  // The full name needs the variation and the revision, so refusals about those two can only call
  // the table by its short name. From the composed name on, messages use the full one.
  What ofTable("table ", table.name);
  table.variation = name(object, "variation", false, ofTable, NameRule::general);
  table.revision = name(object, "revision", false, ofTable, NameRule::general);
  table.fullName =
      ZEMYvUserObjectName::compose("", collection + "." + table.name, table.variation, table.revision).str();
  std::string what = "table " + table.fullName;
  table.annotation = text(object, "annotation", false, what);
  table.component = text(object, "component", false, what);

  const Value& columns = array(object, "columns", false, what);
  // The size is known, so the columns are made without moving those already read. Each is filled
  // in place through the reference from emplace_back, which stays valid because nothing is
  // appended while column() runs.
  table.columns.reserve(columns.size());
  ColumnNames columnNames(columns.size());
  for (const Value& element : columns) {
    Column& column = table.columns.emplace_back();
    this->column(element, what, column);
    // Asked after the whole column was read, so a fault inside a repeated column is told before
    // the repetition.
    if (!columnNames.add(element.find("name")->text()))
      refuse(*element.find("name"), "column " + column.name + " is given twice in " + what);
  }

  // A primary key may be left out, but an empty list is refused by names(). For the unique keys an
  // empty outer list is fine, while each key inside it must name a column.
  if (const Value* primaryKey = object.find("primaryKey"))
    table.primaryKey = names(*primaryKey, What("the primary key of ", table.fullName), columnNames, what);
  for (const Value& key : array(object, "uniqueKeys", false, what))
    table.uniqueKeys.push_back(names(key, What("a unique key of ", table.fullName), columnNames, what));
  std::vector<std::string_view> keyNames;
  for (const Value& element : array(object, "foreignKeys", false, what)) {
    ForeignKey key = foreignKey(element, table.fullName, columnNames);
    if (std::find(keyNames.begin(), keyNames.end(), key.name) != keyNames.end())
      refuse(element, "foreign key " + key.name + " of " + table.fullName + " is described twice");
    table.foreignKeys.push_back(std::move(key));
    // As with collections, the view points into the description's text, since `key` has been moved
    // from. The index and check constraint names below are kept the same way.
    keyNames.push_back(element.find("name")->text());
  }
  std::vector<std::string_view> indexNames;
  for (const Value& element : array(object, "indexes", false, what)) {
    Index index = this->index(element, table.fullName, columnNames);
    if (std::find(indexNames.begin(), indexNames.end(), index.name) != indexNames.end())
      refuse(element, "index " + index.name + " of " + table.fullName + " is described twice");
    table.indexes.push_back(std::move(index));
    indexNames.push_back(element.find("name")->text());
  }
  std::vector<std::string_view> constraintNames;
  for (const Value& element : array(object, "checkConstraints", false, what)) {
    CheckConstraint constraint = checkConstraint(element, table.fullName);
    if (std::find(constraintNames.begin(), constraintNames.end(), constraint.name) != constraintNames.end())
      refuse(element,
             "check constraint " + constraint.name + " of " + table.fullName + " is described twice");
    table.checkConstraints.push_back(std::move(constraint));
    constraintNames.push_back(element.find("name")->text());
  }
  // Read with the column names at hand, because each limit value must be for a column of this
  // table.
  table.partitions = partitions(object, table.fullName, columnNames);
  table.randomUpdate = flag(object, "randomUpdate", what);
  // Both checks come last, as they compare parts that must all be there: keys with the nulls of
  // columns, and partitions with the indexes.
  checkKeys(table, object);
  checkPartitions(table, object);
  return table;
}

namespace {
std::string listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// Takes copies because it sorts them, which leaves the key order of the caller's lists alone. The
// columns A, B and B, A count as the same.
bool sameColumns(std::vector<std::string> one, std::vector<std::string> other) {
  std::sort(one.begin(), one.end());
  std::sort(other.begin(), other.end());
  return one == other;
}
}  // namespace

// Refuses key columns that allow nulls, unique keys that repeat an earlier one, and foreign keys
// that repeat an earlier one's parent and columns. The structs hold no lines for single columns,
// so the place of a fault is found again in `object` by position. This works only while `table`
// was read from that same object, in its order.
void DesignImport::Reader::checkKeys(const Table& table, const Value& object) const {
  // A column that gives no "nulls" has the default, Null, so it cannot be part of a primary or
  // unique key until the description says otherwise.
  auto allowsNulls = [&](const std::string& name) {
    return std::any_of(table.columns.begin(), table.columns.end(), [&](const Column& column) {
      return column.name == name && column.nulls == ZEMColumnEnum::Null;
    });
  };
  const std::string notNull = " allows nulls: a key takes only columns that are not null";
  for (std::size_t i = 0; i < table.primaryKey.size(); ++i) {
    if (allowsNulls(table.primaryKey[i]))
      refuse(elementOf(*object.find("primaryKey"), i),
             "column " + table.primaryKey[i] + " of the primary key of " + table.fullName + notNull);
  }
  for (std::size_t k = 0; k < table.uniqueKeys.size(); ++k) {
    const std::vector<std::string>& columns = table.uniqueKeys[k];
    // The return type is written out because a lambda would otherwise return a copy, and elementOf
    // would then answer a reference into a temporary value.
    auto place = [&]() -> const Value& { return elementOf(*object.find("uniqueKeys"), k); };
    auto key = [&] { return "unique key " + std::to_string(k + 1) + " of " + table.fullName; };
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (allowsNulls(columns[i]))
        refuse(elementOf(place(), i), "column " + columns[i] + " of " + key() + notNull);
    }
    // Each key is compared with those before it, so the later of two is refused and the message
    // names the earlier. Order does not count: with A, B as key 1 and B, A as key 2, key 2 is
    // refused.
    for (std::size_t earlier = 0; earlier < k; ++earlier) {
      if (sameColumns(table.uniqueKeys[earlier], columns))
        refuse(place(), key() + " has the columns of unique key " + std::to_string(earlier + 1) + " (" +
                            listed(columns) + "): a unique key with these columns exists already");
    }
  }
  for (std::size_t k = 0; k < table.foreignKeys.size(); ++k) {
    const ForeignKey& key = table.foreignKeys[k];
    for (std::size_t earlier = 0; earlier < k; ++earlier) {
      const ForeignKey& other = table.foreignKeys[earlier];
      // Unlike the unique keys, these columns are compared in their order, so A, B and B, A to the
      // same parent are both accepted. The parent is compared by the text of "references".
      if (other.references == key.references && other.columns == key.columns)
        refuse(elementOf(*object.find("foreignKeys"), k),
               "foreign key " + key.name + " of " + table.fullName +
                   " has the parent table and the columns of foreign key " + other.name +
                   ": a foreign key takes no other key's columns");
    }
  }
}

// Handles two cases. When partition 1 has a limit key, its columns are the range columns and every
// other partition must repeat them in that order. When it has none, no other partition may have
// one, and the number of partitions is held against the first partitioned index.
void DesignImport::Reader::checkPartitions(const Table& table, const Value& object) const {
  if (table.partitions.empty()) return;
  // The page takes the range columns from the first partition and writes every partition's limit key
  // for those, in their order: any other column's value, or a range column left out, would be lost.
  auto columnsOf = [](const Partition& partition) {
    std::vector<std::string> columns;
    for (const LimitValue& limit : partition.limitKey) columns.push_back(limit.column);
    return columns;
  };
  std::vector<std::string> range = columnsOf(table.partitions.front());
  for (std::size_t i = 1; i < table.partitions.size(); ++i) {
    std::vector<std::string> columns = columnsOf(table.partitions[i]);
    // Vectors are equal only with the same columns in the same order. If partition 1 gives A, B,
    // then a partition 2 with B, A, with A alone or with no limit key is refused.
    if (columns == range) continue;
    std::string rangeWords =
        range.empty() ? "none, as partition 1 has no limit key" : listed(range) + ", those of partition 1";
    refuse(memberOr(elementOf(*object.find("partitions"), i), "limitKey"),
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
  // With no partitioned index there is nothing to compare with. An index with one limit key does
  // not count as partitioned. For an index with 4 limit keys, 3 or 4 table partitions pass and 5
  // are refused.
  if (partitioned == table.indexes.end() || table.partitions.size() <= partitioned->partitionLimitKeys.size())
    return;
  refuse(*object.find("partitions"),
         "table " + table.fullName + " gives its " + std::to_string(table.partitions.size()) +
             " partitions no limit keys, so it takes them from its partitioned index " + partitioned->name +
             ", which has only " + std::to_string(partitioned->partitionLimitKeys.size()) +
             " partitions: give the partitions limit keys, or the table no more partitions than the index");
}

DesignImport::CheckConstraint DesignImport::Reader::checkConstraint(const Value& value,
                                                                    const std::string& table) const {
  const Value& object = this->object(value, "a check constraint", {"name", "condition"});
  CheckConstraint constraint;
  constraint.name =
      name(object, "name", true, What("a check constraint of table ", table), NameRule::constraint);
  // This What is a variable of its own because the next one keeps a pointer to it.
  What ofTable(" of ", table);
  constraint.condition =
      text(object, "condition", true, What("check constraint ", constraint.name, &ofTable));
  return constraint;
}

namespace {
// A column's keys: those the general page shows first.
constexpr std::string_view columnKeys[] = {
    "name",           "type",          "length",          "precision",      "scale",
    "nulls",          "default",       "defaultValue",    "comment",        "label",
    "dataElement",    "kind",          "description",     "fieldProcedure", "fieldProcedureParameters",
    "distinctValues", "averageLength", "updateFrequency", "joinFrequency",  "whereFrequency",
    "rangeFrequency", "sortFrequency", "statistics"};
// The first ten entries of columnKeys, "name" to "label", are read by column() itself; those from
// "dataElement" on belong to columnDetails. A key added to the first group has to raise this
// number, or its presence alone would not be told apart from a detail.
constexpr std::size_t generalColumnKeys = 10;

// The bit knownKeys answers for a column's key: a key the column does not give is not looked up.
consteval std::uint64_t columnBit(std::string_view key) {
  // Evaluated by the compiler, so it costs nothing when columns are read. A key that is not in
  // columnKeys does not compile, as the loop would read past the array. "nulls" is at position 5
  // and gives 32.
  std::size_t at = 0;
  while (columnKeys[at] != key) ++at;
  return std::uint64_t{1} << at;
}
}  // namespace

// Fills a column that already holds its defaults: a key that is not given leaves the default as it
// is. Only the name and the type are required. It calls knownKeys and not object(), because it
// needs the mask of the keys present.
void DesignImport::Reader::column(const Value& value, const What& table, Column& column) const {
  // Made from columnKeys itself, so that the bits knownKeys sets and those columnBit computes
  // follow one order.
  static constexpr KeySet columnKeySet(columnKeys);
  std::uint64_t keys = knownKeys(value, "a column", columnKeySet);
  const Value& object = value;
  column.name = name(object, "name", true, What("a column of ", "", &table), NameRule::plain);
  // The chain is built of two variables since a What takes two pieces and a pointer to the rest.
  // The middle piece is empty here, and the table's words follow. Both variables must stay in
  // scope while `what` is used.
  What of(" of ", "", &table);
  What what("column ", column.name, &of);
  column.type = typeOf(object, what);
  if (keys & columnBit("length")) column.length = number(object, "length", false, what, 32767);
  if (keys & columnBit("precision")) column.precision = number(object, "precision", false, what, 53);
  if (keys & columnBit("scale")) column.scale = number(object, "scale", false, what, 53);
  if (const Value* nulls = keys & columnBit("nulls") ? textMember(object, "nulls", false, what) : nullptr) {
    auto code = DesignTerms::nullable(nulls->text());
    if (!code)
      refuse(*nulls, "unknown nulls " + inQuotes(nulls->text()) + " of " + what.str() +
                         " (choices: " + DesignTerms::nullableWords() + ")");
    column.nulls = *code;
  }
  if (const Value* option =
          keys & columnBit("default") ? textMember(object, "default", false, what) : nullptr) {
    auto code = DesignTerms::defaultOption(option->text());
    if (!code)
      refuse(*option, "unknown default " + inQuotes(option->text()) + " of " + what.str() +
                          " (choices: " + DesignTerms::defaultOptionWords() + ")");
    column.defaultOption = *code;
  }
  if (keys & columnBit("defaultValue")) column.defaultValue = text(object, "defaultValue", false, what);
  if (keys & columnBit("comment")) column.comment = text(object, "comment", false, what);
  if (keys & columnBit("label")) column.label = text(object, "label", false, what);
  // Most columns give only what the general page shows: their details are read when one is given.
  if (keys >> generalColumnKeys) column.details = columnDetails(object, what);
}

// The columns must be given and be columns of this table. The parent is kept as the text in the
// description, and neither its form nor its existence is checked here.
DesignImport::ForeignKey DesignImport::Reader::foreignKey(const Value& value, const std::string& table,
                                                          const ColumnNames& columns) const {
  const Value& object = this->object(value, "a foreign key", {"name", "columns", "references", "onDelete"});
  ForeignKey key;
  key.line = value.line();
  key.name = name(object, "name", true, What("a foreign key of table ", table), NameRule::plain);
  std::string what = "foreign key " + key.name + " of " + table;
  const Value* list = object.find("columns");
  if (!list) refuse(object, what + " has no \"columns\"");
  key.columns = names(*list, what, columns, "table " + table);
  key.references = text(object, "references", true, what);
  key.onDelete = text(object, "onDelete", false, what);
  // A missing rule and an empty one both become "restrict". The test that follows is made on the
  // result, and its refusal uses memberOr because the key may not be there to give a line.
  if (key.onDelete.empty()) key.onDelete = "restrict";
  if (!DesignTerms::isDeleteRule(key.onDelete))
    refuse(memberOr(object, "onDelete"), "unknown delete rule " + inQuotes(key.onDelete) + " of " + what +
                                             " (choices: " + DesignTerms::deleteRuleWords() + ")");
  return key;
}

// An index's partitions are plain limit-key texts, one each, whereas a table's are objects. An
// index without them ends up with an empty list.
DesignImport::Index DesignImport::Reader::index(const Value& value, const std::string& table,
                                                const ColumnNames& columns) const {
  const Value& object = this->object(value, "an index", {"name", "columns", "partitions"});
  Index index;
  index.name = name(object, "name", true, What("an index of table ", table), NameRule::plain);
  std::string what = "index " + index.name + " of " + table;
  const Value* list = object.find("columns");
  if (!list) refuse(object, what + " has no \"columns\"");
  index.columns = names(*list, what, columns, "table " + table);
  index.partitionLimitKeys = limitKeys(object, what);
  return index;
}

// ---- partitions ----

namespace {
// The most partitions a table or an index has, and range columns a partition.
constexpr std::size_t highestPartitionCount = 64;
// Used for the length of a limit key: nine columns pass and ten are refused.
constexpr std::size_t highestRangeColumnCount = 9;
// The description keys of the seven workload frequencies, each a level from 0 to 10.
constexpr const char* workloadFrequencyKeys[] = {"select",       "update", "delete",    "insert",
                                                 "unloadReload", "reorg",  "alterTable"};
// Also the upper bound of the five frequencies of a column, which columnDetails reads.
constexpr long long highestFrequency = 10;
}  // namespace

template <class Code>
std::optional<Code> DesignImport::Reader::code(const Value& object, std::string_view key, const What& what,
                                               std::optional<Code> (*codeOf)(std::string_view),
                                               const std::string& words) const {
  // A missing key gives nullopt, which leaves the field unset. A word that codeOf does not know is
  // refused with the list of choices and so never passes for a missing one. As the template is
  // defined in a source file, a use from another one would need an explicit instantiation here to
  // link.
  const Value* word = textMember(object, key, false, what);
  if (!word) return std::nullopt;
  std::optional<Code> found = codeOf(word->text());
  if (!found)
    refuse(*word, "unknown " + std::string(key) + " " + inQuotes(word->text()) + " of " + what.str() +
                      " (choices: " + words + ")");
  return found;
}

// A missing key reads as false. Where false and not given must differ, as for "security" of a data
// load, the caller looks for the key first.
bool DesignImport::Reader::flag(const Value& object, std::string_view key, const What& what) const {
  const Value* value = object.find(key);
  if (!value) return false;
  if (!value->isBoolean()) refuse(*value, inQuotes(key) + " of " + what.str() + " must be true or false");
  return value->flag();
}

std::vector<DesignImport::Partition> DesignImport::Reader::partitions(const Value& object,
                                                                      const std::string& table,
                                                                      const ColumnNames& columns) const {
  const Value& list = array(object, "partitions", false, What("table ", table));
  // Tested before any partition is read, so too long a list is refused as a whole: 64 partitions
  // pass, 65 do not.
  if (list.size() > highestPartitionCount)
    refuse(list,
           "table " + table + " has more than " + std::to_string(highestPartitionCount) + " partitions");
  std::vector<Partition> partitions;
  for (const Value& element : list) {
    // The number in the messages starts at 1 and is one more than the partitions read so far, as
    // each is appended only after it was read.
    std::string what = "partition " + std::to_string(partitions.size() + 1) + " of " + table;
    partitions.push_back(partition(element, what, columns));
  }
  return partitions;
}

// Every part of a partition is optional. Whether its limit key fits those of the other partitions
// is left to checkPartitions, which needs them all.
DesignImport::Partition DesignImport::Reader::partition(const Value& value, const std::string& what,
                                                        const ColumnNames& columns) const {
  const Value& object = this->object(value, what, {"limitKey", "dataLoad", "workload"});
  Partition partition;
  const Value& limitKey = array(object, "limitKey", false, what);
  if (limitKey.size() > highestRangeColumnCount)
    refuse(limitKey, "the limit key of " + what + " has more than " +
                         std::to_string(highestRangeColumnCount) + " columns");
  std::string limitWhat = "a limit value of " + what;
  for (const Value& element : limitKey) {
    const Value& entry = this->object(element, limitWhat, {"column", "value"});
    // The column must be named, but the value may be missing or empty; both are kept as an empty
    // text. The values themselves are not compared with the type of the column.
    LimitValue limit{std::string(text(entry, "column", true, limitWhat)),
                     std::string(text(entry, "value", false, limitWhat))};
    if (!columns.contains(limit.column))
      refuse(*entry.find("column"),
             "column " + limit.column + " of the limit key of " + what + " is not a column of the table");
    // A plain search through the earlier limit values is enough, as the list was held to nine
    // entries above.
    for (const LimitValue& earlier : partition.limitKey) {
      if (earlier.column == limit.column)
        refuse(*entry.find("column"),
               "column " + limit.column + " is given twice in the limit key of " + what);
    }
    partition.limitKey.push_back(limit);
  }
  if (const Value* load = object.find("dataLoad")) dataLoad(*load, what, partition);
  if (const Value* work = object.find("workload")) workload(*work, what, partition);
  return partition;
}

// Sets only those fields of the partition that the description gives. The others stay unset, which
// is not the same as 0 or false.
void DesignImport::Reader::dataLoad(const Value& value, const std::string& partitionWhat,
                                    Partition& partition) const {
  std::string what = "the data load of " + partitionWhat;
  const Value& object = this->object(value, what,
                                     {"confidence", "maintenancePeriod", "security", "initialRows",
                                      "growthRate", "growthPeriod", "deleteRate", "deletePeriod"});
  // number() answers 0 for a missing key, so the key is looked up first. With "growthRate" given
  // as 0 the field holds 0; without the key it holds nothing.
  auto optionalNumber = [&](std::string_view key, long long highest) -> std::optional<long long> {
    if (!object.find(key)) return std::nullopt;
    return number(object, key, false, what, highest);
  };
  partition.confidence = code<ZEMTableEnum::ConfidenceFactor>(
      object, "confidence", what, &DesignPartitionTerms::confidence, DesignPartitionTerms::confidenceWords());
  partition.maintenancePeriod = optionalNumber("maintenancePeriod", 52);
  if (object.find("security")) partition.security = flag(object, "security", what);
  partition.initialRows = optionalNumber("initialRows", 2147483647);
  partition.growthRate = optionalNumber("growthRate", 32767);
  partition.growthPeriod = code<ZEMTableEnum::Period>(
      object, "growthPeriod", what, &DesignPartitionTerms::period, DesignPartitionTerms::periodWords());
  partition.deleteRate = optionalNumber("deleteRate", 32767);
  partition.deletePeriod = code<ZEMTableEnum::Period>(
      object, "deletePeriod", what, &DesignPartitionTerms::period, DesignPartitionTerms::periodWords());
}

// The keys accepted here and those in workloadFrequencyKeys must agree. A key only in the first
// list would be accepted and then dropped without a word; one only in the second would be refused
// as unknown before the loop reaches it.
void DesignImport::Reader::workload(const Value& value, const std::string& partitionWhat,
                                    Partition& partition) const {
  std::string what = "the workload of " + partitionWhat;
  const Value& object = this->object(
      value, what,
      {"concurrency", "select", "update", "delete", "insert", "unloadReload", "reorg", "alterTable"});
  partition.concurrency =
      code<ZEMTableEnum::Concurrency>(object, "concurrency", what, &DesignPartitionTerms::concurrency,
                                      DesignPartitionTerms::concurrencyWords());
  // Only a frequency that is given gets an entry in the map, so a missing one can be told from a
  // 0.
  for (const char* key : workloadFrequencyKeys) {
    if (object.find(key)) partition.frequencies[key] = number(object, key, false, what, highestFrequency);
  }
}

// Reads the limit keys of an index in their order, without looking into the texts; an empty text
// is kept and counts as a partition. checkPartitions compares the length of this list with the
// number of table partitions.
std::vector<std::string> DesignImport::Reader::limitKeys(const Value& object, const std::string& what) const {
  const Value& list = array(object, "partitions", false, what);
  if (list.size() > highestPartitionCount)
    refuse(list, what + " has more than " + std::to_string(highestPartitionCount) + " partitions");
  std::vector<std::string> keys;
  for (const Value& element : list) {
    if (!element.isText()) refuse(element, "the partitions of " + what + " must be limit-key texts");
    keys.emplace_back(element.text());
  }
  return keys;
}

// ---- what the column designer holds of a column, and shared data elements ----

namespace {
// In the order of ColumnDetails::frequencies, which is filled by the same index: position 0 is the
// update frequency and position 4 the sort frequency. Changing the order of one without the other
// would store levels under the wrong meaning.
const char* const columnFrequencyKeys[] = {"updateFrequency", "joinFrequency", "whereFrequency",
                                           "rangeFrequency", "sortFrequency"};
constexpr long long largestCount = 0x7fffffff;
}  // namespace

// Serves columns and data elements alike. The type is required, so textMember has refused a
// missing one by the time the pointer is used. Whether length, precision and scale suit the type
// is not checked here.
ZEMColumnEnum::DataType DesignImport::Reader::typeOf(const Value& object, const What& what) const {
  const Value* type = textMember(object, "type", true, what);
  auto typeCode = DesignTerms::dataType(type->text());
  if (!typeCode)
    refuse(*type, "unknown type " + inQuotes(type->text()) + " of " + what.str() +
                      " (types: " + DesignTerms::dataTypeWords() + ")");
  return *typeCode;
}

// A missing key gives NoKind, which is also the default in the structs, while an unknown word is
// refused.
ZEMColumnEnum::KindOfData DesignImport::Reader::kindOf(const Value& object, const What& what) const {
  const Value* word = textMember(object, "kind", false, what);
  if (!word) return ZEMColumnEnum::NoKind;
  auto kind = DesignTerms::kindOfData(word->text());
  if (!kind)
    refuse(*word, "unknown kind of data " + inQuotes(word->text()) + " of " + what.str() +
                      " (choices: " + DesignTerms::kindOfDataWords() + ")");
  return *kind;
}

// Called when at least one detail key is present, so each single key may still be missing. Texts
// that are missing become empty; numbers that are missing keep the -1 that means unset.
DesignImport::ColumnDetails DesignImport::Reader::columnDetails(const Value& object, const What& what) const {
  ColumnDetails details;
  details.dataElement = text(object, "dataElement", false, what);
  // Only a link to a data element is refused by its line, after the read.
  if (!details.dataElement.empty()) details.line = object.line();
  details.kind = kindOf(object, what);
  details.description = text(object, "description", false, what);
  details.fieldProcedure = text(object, "fieldProcedure", false, what);
  details.fieldProcedureParameters = text(object, "fieldProcedureParameters", false, what);
  // Looked up first because number() would answer 0 for a missing key and so overwrite the -1 of
  // an unset value.
  if (object.find("distinctValues"))
    details.distinctValues = number(object, "distinctValues", false, what, largestCount);
  if (object.find("averageLength"))
    details.averageLength = number(object, "averageLength", false, what, largestCount);
  for (std::size_t i = 0; i < details.frequencies.size(); ++i) {
    if (object.find(columnFrequencyKeys[i]))
      details.frequencies[i] = number(object, columnFrequencyKeys[i], false, what, highestFrequency);
  }
  // Once "statistics" is given it must hold a cardinality, so an empty object is refused. The two
  // keys may be left out and are then empty. hasStatistics records that the object was there.
  if (const Value* member = object.find("statistics")) {
    std::string of = "the statistics of " + what.str();
    const Value& statistics = this->object(*member, of, {"cardinality", "low2Key", "high2Key"});
    details.hasStatistics = true;
    details.cardinality = number(statistics, "cardinality", true, of, largestCount);
    details.low2Key = text(statistics, "low2Key", false, of);
    details.high2Key = text(statistics, "high2Key", false, of);
  }
  return details;
}

// Takes the same type, length, precision, scale and kind as a column, within the same limits. A
// missing number is stored as 0, so it cannot be told from a written 0 later on. Whether two data
// elements share a name is not seen here, as each is read on its own.
DesignImport::DataElement DesignImport::Reader::dataElement(const Value& value) const {
  const Value& object =
      this->object(value, "a data element", {"name", "type", "length", "precision", "scale", "kind"});
  DataElement element;
  element.line = value.line();
  element.name = name(object, "name", true, "a data element", NameRule::plain);
  std::string what = "data element " + element.name;
  element.type = typeOf(object, what);
  element.length = number(object, "length", false, what, 32767);
  element.precision = number(object, "precision", false, what, 53);
  element.scale = number(object, "scale", false, what, 53);
  element.kind = kindOf(object, what);
  return element;
}
