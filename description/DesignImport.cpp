#include "qdrum/description/DesignImport.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "qdrum/description/DesignError.h"
#include "qdrum/description/DesignPartitionTerms.h"
#include "qdrum/description/DesignTerms.h"
#include "qdrum/description/DesignText.h"
#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMCheckConstraint.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMDataLoad4Table.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMIndex.h"
#include "qdrum/model/ZEMKeyRange.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/model/ZEMPrimaryKey.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/model/ZEMUniqueKey.h"
#include "qdrum/model/ZEMWorkLoad4Table.h"
#include "qdrum/model/ZEMYvUserObjectName.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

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

// The system of a repository table, or null.
YvHalvernObject* systemOf(const YvHalvernObject* table) {
  YvHalvernObject* collection = table->firstRelated(YvRTRDTable::kInCollection);
  return collection ? collection->firstRelated("pOnSystem") : nullptr;
}

YvHalvernObject* tableOnSystem(const std::string& systemName, const std::string& fullName) {
  for (YvHalvernObject* table : YvRepository::current().objectsNamed(YvRTRDTable::kClassName, fullName)) {
    YvHalvernObject* system = systemOf(table);
    if (system && system->getFullName() == systemName) return table;
  }
  return nullptr;
}

// A column's type, as the foreign-keys page matches a child column to a parent-key column and as a
// column linked to a data element takes it from the element.
struct ColumnType {
  ZEMColumnEnum::DataType type = ZEMColumnEnum::UNDEFINED;
  long long length = 0;
  long long precision = 0;
  long long scale = 0;

  bool operator==(const ColumnType&) const = default;
  // Whether a child column of this type may stand for a parent-key column of type `parent`: the same
  // type code, and the same precision and scale (DECIMAL), precision (FLOAT) or length (the
  // character and graphic strings).
  bool matches(const ColumnType& parent) const {
    if (type != parent.type) return false;
    switch (type) {
      case ZEMColumnEnum::DECIMAL:
        return scale == parent.scale && precision == parent.precision;
      case ZEMColumnEnum::FLOAT:
        return precision == parent.precision;
      case ZEMColumnEnum::CHAR:
      case ZEMColumnEnum::VARCHAR:
      case ZEMColumnEnum::GRAPHIC:
      case ZEMColumnEnum::VARGRAPHIC:
        return length == parent.length;
      default:
        return true;
    }
  }
  // As the column designer shows a type: CHAR(8), DECIMAL(9,2), FLOAT(53), INTEGER.
  std::string words() const {
    std::string said = DesignTerms::dataTypeWord(type);
    long long shownLength = 0, shownPrecision = 0, shownScale = 0;
    switch (type) {
      case ZEMColumnEnum::DECIMAL:
        said += "(" + std::to_string(precision) + "," + std::to_string(scale) + ")";
        shownPrecision = precision;
        shownScale = scale;
        break;
      case ZEMColumnEnum::FLOAT:
        said += "(" + std::to_string(precision) + ")";
        shownPrecision = precision;
        break;
      case ZEMColumnEnum::CHAR:
      case ZEMColumnEnum::VARCHAR:
      case ZEMColumnEnum::GRAPHIC:
      case ZEMColumnEnum::VARGRAPHIC:
        said += "(" + std::to_string(length) + ")";
        shownLength = length;
        break;
      default:
        break;
    }
    // What the type's own form does not show.
    for (auto [name, value, shown] : {std::tuple{" length ", length, shownLength},
                                      {" precision ", precision, shownPrecision},
                                      {" scale ", scale, shownScale}})
      if (value != shown) said += name + std::to_string(value);
    return said;
  }
};

ColumnType typeOf(const ZEMColumn& column) {
  return {column.get_Type(), column.get_Length(), column.get_Precision(), column.get_Scale()};
}

// The type a table of the description gives its column `name`.
template <class Table>
ColumnType typeOf(const Table& table, const std::string& name) {
  for (const auto& column : table.columns)
    if (column.name == name) return {column.type, column.length, column.precision, column.scale};
  return {};
}

// The columns of a described table's primary key, by name with their types.
template <class Table>
std::vector<std::pair<std::string, ColumnType>> primaryKeyOf(const Table& table) {
  std::vector<std::pair<std::string, ColumnType>> columns;
  for (const std::string& name : table.primaryKey) columns.emplace_back(name, typeOf(table, name));
  return columns;
}

// The columns of a stored table's primary key, by name with their types; none without a key.
std::vector<std::pair<std::string, ColumnType>> storedPrimaryKey(YvHalvernObject* table) {
  std::vector<std::pair<std::string, ColumnType>> columns;
  ZEMPrimaryKey key;
  if (!ZEMTable(static_cast<YvRTRDTable*>(table), 1).get_PrimaryKey(key)) return columns;
  ZEMPDOList<ZEMColumn> list = key.get_ListOfColumns();
  for (ZEMColumn* column = list.first(); column; column = list.next())
    columns.emplace_back(column->get_SQLIdentifier().str(), typeOf(*column));
  return columns;
}

ZEMColumn columnNamed(const ZEMTable& table, const std::string& name) {
  ZEMPDOList<ZEMColumn> columns = table.get_Columns();
  for (ZEMColumn* column = columns.first(); column; column = columns.next())
    if (column->get_SQLIdentifier() == name) return *column;
  return ZEMColumn();
}

// A key's name: like the pages name what they make.
ZEMKeyUOName keyName(const std::string& name, const ZEMTable& table) {
  ZEMYvUserObjectName tableName = table.get_UOName();
  return ZEMKeyUOName("", name, tableName.get_Variation(), tableName.get_Revision(), "", "", "", "");
}

std::string joined(const std::vector<std::string>& names) {
  std::string identity;
  for (const std::string& name : names) identity += (identity.empty() ? "" : "!") + name;
  return identity;
}
}  // namespace

// Reads the parts of the description, refusing what does not fit with the line it stands on.
class DesignImport::Reader {
 public:
  explicit Reader(const LinedJson& json) : json_(json) {}

  [[noreturn]] void refuse(const std::string& pointer, const std::string& reason) const {
    throw DesignError(json_.lineOf(pointer), reason);
  }
  int lineOf(const std::string& pointer) const { return json_.lineOf(pointer); }

  // The object at `pointer`, with only the keys given.
  const json& object(const json& value, const std::string& pointer, const std::string& what,
                     std::initializer_list<const char*> keys) const {
    if (!value.is_object()) refuse(pointer, what + " must be an object");
    for (const auto& [key, member] : value.items()) {
      if (std::find_if(keys.begin(), keys.end(), [&](const char* known) { return key == known; }) ==
          keys.end())
        refuse(pointer + "/" + key,
               "unknown key " + inQuotes(key) + " in " + what + " (known: " + listOf(keys) + ")");
    }
    return value;
  }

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

  // A name as the windows let a person type it: in one line, without control characters; not only
  // blanks, which is no name; and, for the names of the table window's general page (system,
  // collection, table, variation, revision), without a blank at either end, which that page drops
  // when it stores the table. A check constraint's name may be blanks, as its page takes them.
  enum class NameRule { constraint, plain, general };
  std::string name(const json& object, const std::string& pointer, const char* key, bool required,
                   const std::string& what, NameRule rule) const {
    std::string name = text(object, pointer, key, required, what);
    std::string at = pointer + "/" + key;
    std::string named = "the " + std::string(key) + " " + inQuotes(name) + " of " + what;
    if (DesignText::holdsControlCharacter(name))
      refuse(at, named + " holds a line end or another control character, which no name holds");
    if (name.empty() || rule == NameRule::constraint) return name;
    if (name.find_first_not_of(' ') == std::string::npos)
      refuse(at, "the " + std::string(key) + " of " + what + " is only blanks, which is no name");
    if (rule == NameRule::general && (name.front() == ' ' || name.back() == ' '))
      refuse(at,
             named + " begins or ends with a blank, which the table window drops when it stores the table");
    return name;
  }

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
    static const json empty = json::array();
    if (!object.contains(key)) {
      if (required) refuse(pointer, what + " has no " + inQuotes(key));
      return empty;
    }
    const json& value = object.at(key);
    if (!value.is_array()) refuse(pointer + "/" + key, inQuotes(key) + " of " + what + " must be a list");
    return value;
  }

  System system(const json& value, const std::string& at) const;
  Collection collection(const json& value, const std::string& at) const;
  Table table(const json& value, const std::string& at, const std::string& collection) const;
  Column column(const json& value, const std::string& at, const std::string& table) const;
  ColumnDetails columnDetails(const json& object, const std::string& at, const std::string& what) const;
  DataElement dataElement(const json& value, const std::string& at) const;
  ZEMColumnEnum::DataType typeOf(const json& object, const std::string& at, const std::string& what) const;
  ZEMColumnEnum::KindOfData kindOf(const json& object, const std::string& at, const std::string& what) const;
  ForeignKey foreignKey(const json& value, const std::string& at, const std::string& table,
                        const std::set<std::string>& columns) const;
  Index index(const json& value, const std::string& at, const std::string& table,
              const std::set<std::string>& columns) const;
  CheckConstraint checkConstraint(const json& value, const std::string& at, const std::string& table) const;
  std::vector<Partition> partitions(const json& object, const std::string& at, const std::string& table,
                                    const std::set<std::string>& columns) const;
  Partition partition(const json& value, const std::string& at, const std::string& what,
                      const std::set<std::string>& columns) const;
  void dataLoad(const json& value, const std::string& at, const std::string& what,
                Partition& partition) const;
  void workload(const json& value, const std::string& at, const std::string& what,
                Partition& partition) const;
  std::vector<std::string> limitKeys(const json& object, const std::string& at,
                                     const std::string& what) const;
  // What the key pages let a person make: keys of columns that are not null, no two unique keys of
  // the same columns, no two foreign keys of the same columns and parent.
  void checkKeys(const Table& table, const std::string& at) const;
  // What the partitions page keeps of a table's partitions when the table is stored: the range
  // columns of the first partition's limit key for all of them, or, without limit keys, as many
  // partitions as its partitioned index has.
  void checkPartitions(const Table& table, const std::string& at) const;
  bool flag(const json& object, const std::string& pointer, const char* key, const std::string& what) const;
  // A word of the description for a code, refused with the words it knows.
  template <class Code>
  std::optional<Code> code(const json& object, const std::string& pointer, const char* key,
                           const std::string& what, std::optional<Code> (*codeOf)(const std::string&),
                           const std::string& words) const {
    if (!object.contains(key)) return std::nullopt;
    std::string word = text(object, pointer, key, false, what);
    std::optional<Code> found = codeOf(word);
    if (!found)
      refuse(pointer + "/" + key, "unknown " + std::string(key) + " " + inQuotes(word) + " of " + what +
                                      " (choices: " + words + ")");
    return found;
  }

  // A list of names, none given twice and each one of `allowed`.
  std::vector<std::string> names(const json& list, const std::string& pointer, const std::string& what,
                                 const std::set<std::string>& allowed, const std::string& table) const {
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

 private:
  const LinedJson& json_;
};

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
  const json& tables = array(object, at, "tables", false, "collection " + collection.name);
  std::set<std::string> names;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    std::string place = at + "/tables/" + std::to_string(i);
    Table table = this->table(tables[i], place, collection.name);
    if (!names.insert(table.fullName).second)
      refuse(place, "table " + table.fullName + " is described twice");
    collection.tables.push_back(std::move(table));
  }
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
  column.details = columnDetails(object, at, what);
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

DesignImport::DesignImport(const std::string& text) : json_(LinedJson::parse(text)) {
  Reader reader(json_);
  const json& root = reader.object(json_.value(), "", "the description",
                                   {"dataElements", "systems", DesignImportStorage::designsKey});
  const json& elements = reader.array(root, "", "dataElements", false, "the description");
  std::set<std::string> elementNames;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    std::string place = "/dataElements/" + std::to_string(i);
    DataElement element = reader.dataElement(elements[i], place);
    if (!elementNames.insert(element.name).second)
      reader.refuse(place, "data element " + element.name + " is described twice");
    dataElements_.push_back(std::move(element));
  }
  const json& systems = reader.array(root, "", "systems", true, "the description");
  std::set<std::string> names;
  for (std::size_t i = 0; i < systems.size(); ++i) {
    std::string place = "/systems/" + std::to_string(i);
    System system = reader.system(systems[i], place);
    if (!names.insert(system.name).second)
      reader.refuse(place, "system " + system.name + " is described twice");
    systems_.push_back(std::move(system));
  }
  storage_ = std::make_unique<DesignImportStorage>(json_);
}

// ---- making it ----

std::size_t DesignImport::tableCount() const {
  std::size_t count = 0;
  for (const System& system : systems_)
    for (const Collection& collection : system.collections) count += collection.tables.size();
  return count;
}

void DesignImport::checkForeignKeys() const {
  for (const System& system : systems_) {
    std::map<std::string, const Table*> described;
    for (const Collection& collection : system.collections)
      for (const Table& table : collection.tables) described[table.fullName] = &table;
    for (const Collection& collection : system.collections) {
      for (const Table& table : collection.tables) {
        for (const ForeignKey& key : table.foreignKeys) {
          std::string keyWhat = "foreign key " + key.name + " of " + table.fullName;
          std::vector<std::pair<std::string, ColumnType>> parentKey;
          if (auto found = described.find(key.references); found != described.end()) {
            parentKey = primaryKeyOf(*found->second);
          } else if (YvHalvernObject* stored = tableOnSystem(system.name, key.references)) {
            parentKey = storedPrimaryKey(stored);
          } else {
            throw DesignError(key.line, keyWhat + " refers to " + key.references +
                                            ", which is neither described nor stored on system " +
                                            system.name);
          }
          if (parentKey.empty())
            throw DesignError(key.line,
                              keyWhat + " refers to " + key.references + ", which has no primary key");
          if (parentKey.size() != key.columns.size())
            throw DesignError(key.line, keyWhat + " has " + std::to_string(key.columns.size()) +
                                            " columns, the primary key of " + key.references + " has " +
                                            std::to_string(parentKey.size()));
          // The page offers a parent-key column only the child columns of its type.
          for (std::size_t i = 0; i < key.columns.size(); ++i) {
            ColumnType child = typeOf(table, key.columns[i]);
            const auto& [parentName, parent] = parentKey[i];
            if (child.matches(parent)) continue;
            throw DesignError(key.line, "column " + key.columns[i] + " of " + keyWhat + " is " +
                                            child.words() + ", but column " + parentName +
                                            " of the primary key of " + key.references +
                                            ", for which it stands, is " + parent.words() +
                                            ": a child column has the type of its parent-key column");
          }
        }
      }
    }
  }
}

void DesignImport::checkAgainstRepository() const {
  for (const System& system : systems_) {
    std::unique_ptr<ZEMRDBSystem> stored{ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(system.name))};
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
  // Data elements first: a column linked to one has its type, which the foreign keys are matched by.
  checkDataElements();
  checkForeignKeys();
  storage_->checkAgainstRepository();
}

void DesignImport::makeKeys(const Table& plan, ZEMTable& table) {
  if (!plan.primaryKey.empty()) {
    ZEMPrimaryKey key(keyName(table.get_Name().str() + "_primKey", table), &table);
    for (const std::string& name : plan.primaryKey) key.addColumn(columnNamed(table, name));
  }
  for (const auto& columns : plan.uniqueKeys) {
    ZEMUniqueKey key(keyName(joined(columns), table), &table);
    for (const std::string& name : columns) key.addColumn(columnNamed(table, name));
  }
  for (const CheckConstraint& planned : plan.checkConstraints) {
    ZEMCheckConstraint constraint(planned.name, &table);
    constraint.set_SearchCondition(planned.condition);
  }
}

void DesignImport::makeForeignKey(const ForeignKey& plan, ZEMTable& child, ZEMTable& parent) {
  ZEMForeignKey key(keyName(plan.name, child), &child, &parent);
  key.set_ConstraintName(plan.name);
  key.set_DeleteOption(ZEMForeignKey::deleteRuleOf(plan.onDelete));
  ZEMPrimaryKey parentKey;
  parent.get_PrimaryKey(parentKey);
  ZEMPDOList<ZEMColumn> parentColumns = parentKey.get_ListOfColumns();
  ZEMColumn* parentColumn = parentColumns.first();
  for (const std::string& name : plan.columns) {
    key.addColumn(columnNamed(child, name), parentColumn ? *parentColumn : ZEMColumn());
    parentColumn = parentColumns.next();
  }
}

YvHalvernObject* DesignImport::makeTable(const Table& plan, const ZEMAuthorizationID& collection) const {
  ZEMRDBSystem system = collection.get_RDBSystem();
  ZEMTableUOName name("", plan.name, plan.variation, plan.revision, "", "", collection.get_FullName(),
                      system.get_FullName());
  ZEMTable table(name, collection);
  if (!plan.annotation.empty()) table.set_AnnotationText(plan.annotation);
  if (!plan.component.empty()) table.set_Component(plan.component);
  for (const Column& planned : plan.columns) {
    ZEMColumn column(planned.name, table);
    column.set_Type(planned.type, ZEMColumnEnum::NoKind);
    column.set_StrLength(static_cast<int>(planned.length));
    column.set_Precision(static_cast<short>(planned.precision));
    column.set_Scale(static_cast<short>(planned.scale));
    column.set_Nullable(planned.nulls);
    column.set_defaultOption(planned.defaultOption);
    if (!planned.defaultValue.empty()) column.set_initialValue(planned.defaultValue);
    if (!planned.comment.empty()) column.set_Comment(planned.comment);
    if (!planned.label.empty()) column.set_Label(planned.label);
    writeColumnDetails(column, table, planned.details);
  }
  for (const Index& planned : plan.indexes) {
    ZEMIndex index(planned.name, table);
    ZEMPDOList<ZEMColumn> columns = table.get_Columns();
    for (const std::string& columnName : planned.columns) {
      for (ZEMColumn* column = columns.first(); column; column = columns.next()) {
        if (column->get_SQLIdentifier() == columnName) index.addColumn(*column);
      }
    }
    makeIndexPartitions(planned, index);
  }
  makePartitions(plan, table);
  makeKeys(plan, table);
  return table.getCacheObject();
}

void DesignImport::makeIndexPartitions(const Index& plan, ZEMIndex& index) {
  if (plan.partitionLimitKeys.empty()) return;
  index.set_NUMPARTS(static_cast<short>(plan.partitionLimitKeys.size()));
  for (std::size_t i = 0; i < plan.partitionLimitKeys.size(); ++i)
    index.set_Values(static_cast<int>(i + 1), plan.partitionLimitKeys[i]);
}

void DesignImport::makePartitions(const Table& plan, ZEMTable& table) {
  if (plan.randomUpdate) table.set_randomUpdate(1);
  ZEMPDOList<ZEMColumn> columns = table.get_Columns();
  for (const Partition& planned : plan.partitions) {
    ZEMTablePartition partition(&table);
    for (const LimitValue& limit : planned.limitKey) {
      for (ZEMColumn* column = columns.first(); column; column = columns.next()) {
        if (column->get_SQLIdentifier() != limit.column) continue;
        ZEMKeyRange range(column, &partition);
        range.set_ToValue(limit.value);
      }
    }
    ZEMDataLoad4Table& load = *partition.get_DataLoad();
    if (planned.confidence) load.set_ConfidenceFactor(*planned.confidence);
    if (planned.maintenancePeriod) load.set_MaintenancePeriod(static_cast<long>(*planned.maintenancePeriod));
    if (planned.security) load.set_SecurityOption(*planned.security ? 1 : 0);
    if (planned.initialRows) load.set_InitialNoOfRows(static_cast<long>(*planned.initialRows));
    if (planned.growthRate) load.set_GrowthRate(static_cast<short>(*planned.growthRate));
    if (planned.growthPeriod) load.set_GrowthPeriod(*planned.growthPeriod);
    if (planned.deleteRate) load.set_DeleteRate(static_cast<short>(*planned.deleteRate));
    if (planned.deletePeriod) load.set_DeletePeriod(*planned.deletePeriod);
    ZEMWorkLoad4Table& work = *partition.get_WorkLoad();
    if (planned.concurrency) work.set_Concurrency(*planned.concurrency);
    const std::map<std::string, void (ZEMWorkLoad4Table::*)(short)> setters = {
        {"select", &ZEMWorkLoad4Table::set_Select},
        {"update", &ZEMWorkLoad4Table::set_Update},
        {"delete", &ZEMWorkLoad4Table::set_Delete},
        {"insert", &ZEMWorkLoad4Table::set_Insert},
        {"unloadReload", &ZEMWorkLoad4Table::set_UnloadReload},
        {"reorg", &ZEMWorkLoad4Table::set_Reorg},
        {"alterTable", &ZEMWorkLoad4Table::set_AlterTable}};
    for (const auto& [key, frequency] : planned.frequencies)
      (work.*setters.at(key))(static_cast<short>(frequency));
  }
}

void DesignImport::intoCurrentRepository() const {
  checkAgainstRepository();
  YvRepository& repository = YvRepository::current();
  std::vector<YvHalvernObject*> roots;
  // Elements first: columns take their type from them.
  makeDataElements(roots);
  std::map<std::pair<std::string, std::string>, YvHalvernObject*> made;  // by system and full name
  for (const System& plan : systems_) {
    std::unique_ptr<ZEMRDBSystem> found{ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(plan.name))};
    ZEMRDBSystem system = found ? *found : ZEMRDBSystem(ZEMRDBSystemUOName(plan.name));
    if (!found) system.set_Version(static_cast<int>(plan.version));
    roots.push_back(system.getCacheObject());
    for (const Collection& collectionPlan : plan.collections) {
      ZEMRCollUOName collectionName("", collectionPlan.name, "", "");
      std::unique_ptr<ZEMAuthorizationID> existing{
          ZEMAuthorizationID::retrieveByName(collectionName, system)};
      ZEMAuthorizationID collection = existing ? *existing : ZEMAuthorizationID(collectionName, system);
      roots.push_back(collection.getCacheObject());
      for (const Table& table : collectionPlan.tables)
        made[{plan.name, table.fullName}] = makeTable(table, collection);
    }
  }
  // Foreign keys last: their parents may come later in the description.
  for (const System& plan : systems_) {
    for (const Collection& collection : plan.collections) {
      for (const Table& tablePlan : collection.tables) {
        YvHalvernObject* child = made.at({plan.name, tablePlan.fullName});
        roots.push_back(child);
        ZEMTable table(static_cast<YvRTRDTable*>(child), 1);
        for (const ForeignKey& planned : tablePlan.foreignKeys) {
          auto madeParent = made.find({plan.name, planned.references});
          YvHalvernObject* parentObject =
              madeParent != made.end() ? madeParent->second : tableOnSystem(plan.name, planned.references);
          ZEMTable parent(static_cast<YvRTRDTable*>(parentObject), 1);
          makeForeignKey(planned, table, parent);
        }
      }
    }
  }
  storage_->intoCurrentRepository(roots);
  // One transaction: all of the description or nothing of it.
  repository.store(roots);
}

// ---- shared data elements and what the column designer holds of a column ----

namespace {
YvDataElement* storedDataElement(const std::string& name) {
  for (YvHalvernObject* object : YvRepository::current().objectsOfClass(YvDataElement::kClassName)) {
    if (object->getFullName() == name) return static_cast<YvDataElement*>(object);
  }
  return nullptr;
}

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
  details.line = lineOf(at);
  details.dataElement = text(object, at, "dataElement", false, what);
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

void DesignImport::checkDataElements() const {
  for (const DataElement& element : dataElements_) {
    if (storedDataElement(element.name))
      throw DesignError(element.line, "data element " + element.name + " exists already in the repository");
  }
  auto dataElementType = [&](const std::string& name) -> std::optional<ColumnType> {
    for (const DataElement& element : dataElements_)
      if (element.name == name)
        return ColumnType{element.type, element.length, element.precision, element.scale};
    if (const YvDataElement* stored = storedDataElement(name))
      return ColumnType{static_cast<ZEMColumnEnum::DataType>(stored->dataType()), stored->length(),
                        stored->precision(), stored->scale()};
    return std::nullopt;
  };
  for (const System& system : systems_) {
    for (const Collection& collection : system.collections) {
      for (const Table& table : collection.tables) {
        for (const Column& column : table.columns) {
          const std::string& name = column.details.dataElement;
          if (name.empty()) continue;
          std::optional<ColumnType> elementType = dataElementType(name);
          std::string columnWhat = "column " + column.name + " of table " + table.fullName;
          if (!elementType)
            throw DesignError(column.details.line, columnWhat + " takes its type from data element " + name +
                                                       ", which is neither described nor stored");
          // The column shows and stores the element's type: another of its own would be lost.
          ColumnType own = typeOf(table, column.name);
          if (own != *elementType)
            throw DesignError(column.details.line,
                              columnWhat + " is " + own.words() + ", but takes its type from data element " +
                                  name + ", which is " + elementType->words() +
                                  ": a column linked to a data element has the element's type");
        }
      }
    }
  }
}

void DesignImport::makeDataElements(std::vector<YvHalvernObject*>& roots) const {
  for (const DataElement& planned : dataElements_) {
    auto* element = YvRepository::current().create<YvDataElement>(ZEMPDDSystem::getDefaultVersion());
    element->setFullName(planned.name);
    element->setType(planned.type, static_cast<int>(planned.length), static_cast<short>(planned.precision),
                     static_cast<short>(planned.scale));
    if (planned.kind != ZEMColumnEnum::NoKind) element->setKindOfData(planned.kind);
    roots.push_back(element);
  }
}

void DesignImport::writeColumnDetails(ZEMColumn& column, ZEMTable& table, const ColumnDetails& details) {
  if (details.kind != ZEMColumnEnum::NoKind) column.set_Type(column.get_Type(), details.kind);
  if (!details.description.empty()) column.set_AnnotationText(details.description);
  if (!details.fieldProcedure.empty()) column.set_FieldProcName("", details.fieldProcedure, "", "");
  if (!details.fieldProcedureParameters.empty())
    column.set_FieldProcConstants(details.fieldProcedureParameters);
  if (details.distinctValues >= 0) column.set_NoOfDistinctValues(static_cast<int>(details.distinctValues));
  if (details.averageLength >= 0) column.set_AverageLength(static_cast<int>(details.averageLength));
  const auto& f = details.frequencies;
  if (f[0] >= 0) column.set_UpdateFreq(static_cast<short>(f[0]));
  if (f[1] >= 0) column.set_UsedAsJoinColFreq(static_cast<short>(f[1]));
  if (f[2] >= 0) column.set_UsedInWhereClauseFreq(static_cast<short>(f[2]));
  if (f[3] >= 0) column.set_UsageWithRangePredicateFreq(static_cast<short>(f[3]));
  if (f[4] >= 0) column.set_UsageInSortingClauseFreq(static_cast<short>(f[4]));
  if (!details.dataElement.empty()) column.set_SharedDataElement(storedDataElement(details.dataElement));
  if (details.hasStatistics)
    table.set_ColumnStatistics(column, static_cast<int>(details.cardinality), details.low2Key,
                               details.high2Key);
}
