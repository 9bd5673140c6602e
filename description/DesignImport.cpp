/*
 * Reads a design description and makes its data elements, systems, collections and tables in the
 * current repository, or refuses it. The constructor leaves the tables in the outline, and they
 * are read one at a time during the import. intoCurrentRepository() checks first, makes the shared
 * objects inside one transaction, and then makes, stores and lets go of the tables in turn.
 * Progress carries between them what must outlast a table: shared objects, primary keys, and
 * foreign keys still waiting for a parent. Those waiting keys are made last, when the described
 * tables all exist.
 */
#include "qdrum/description/DesignImport.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "qdrum/description/DesignError.h"
#include "qdrum/description/DesignImportReader.h"
#include "qdrum/description/DesignImportShared.h"
#include "qdrum/description/DesignTerms.h"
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
#include "qdrum/repository/YvRCollection.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

namespace {
// The system of a repository table, or null.
YvHalvernObject* systemOf(const YvHalvernObject* table) {
  // Null when the table is in no collection or the collection is on no system.
  YvHalvernObject* collection = table->firstRelated(YvRTRDTable::kInCollection);
  return collection ? collection->firstRelated("pOnSystem") : nullptr;
}

// Tables on different systems may share a full name, so the name alone does not settle it; a table
// without a system is passed over.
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
  // These defaults are also what typeOf() answers for a name that no described column has.
  ZEMColumnEnum::DataType type = ZEMColumnEnum::UNDEFINED;
  long long length = 0;
  long long precision = 0;
  long long scale = 0;

  // Compares all four fields, unlike matches(): an INTEGER with length 4 and one with length 0
  // match, but they are not equal.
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
    // The shown values record what the type's own form already tells, and the loop at the end adds
    // what is left. An INTEGER with length 4 reads INTEGER length 4, while a CHAR(8) with no
    // precision or scale stays CHAR(8). Without this, two types that checkColumnElements() finds
    // unequal could read the same in its message.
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
  // Kept in key order, since foreign-key columns are matched to these by position.
  for (const std::string& name : table.primaryKey) columns.emplace_back(name, typeOf(table, name));
  return columns;
}

// The columns of a stored table's primary key, by name with their types; none without a key.
std::vector<std::pair<std::string, ColumnType>> storedPrimaryKey(YvHalvernObject* table) {
  std::vector<std::pair<std::string, ColumnType>> columns;
  ZEMPrimaryKey key;
  // A table without a key gives an empty list, not a failure; Progress::check() then refuses a
  // foreign key that refers to it.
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
  // The key takes over the variation and revision of its table.
  ZEMYvUserObjectName tableName = table.get_UOName();
  return ZEMKeyUOName("", name, tableName.get_Variation(), tableName.get_Revision(), "", "", "", "");
}

// Names a unique key after its columns: A and B give A!B.
std::string joined(const std::vector<std::string>& names) {
  std::string identity;
  for (const std::string& name : names) identity += (identity.empty() ? "" : "!") + name;
  return identity;
}

// The list under `key` of an object the reader took, empty when it is missing.
const FlatJson::Value& listIn(const FlatJson::Value& object, std::string_view key) {
  // Static, so that the reference given back for a missing list stays valid after the call.
  static const FlatJson empty = FlatJson::parse("[]");
  const FlatJson::Value* found = object.find(key);
  return found ? *found : empty.value();
}

// The element at `index` of a list the reader took.
const FlatJson::Value& elementOf(const FlatJson::Value& list, std::size_t index) {
  // Walks from the start and needs an index below the list's size. The constructor fills systems_
  // in list order, so a position there is also the position in the outline.
  auto element = list.begin();
  std::advance(element, static_cast<std::ptrdiff_t>(index));
  return *element;
}

using KeyColumns = std::vector<std::pair<std::string, ColumnType>>;
using Kind = DesignImportShared::Kind;
}  // namespace

// What an import keeps while it goes through the tables: the objects they refer to, the primary keys
// of the tables described so far and of the stored ones referred to, by system and full name, and
// the foreign keys of the tables whose keys wait for a parent described further on.
struct DesignImport::Progress {
  // A table whose foreign keys are made later. The table itself has been let go by then, so its
  // name and the types of its child columns are kept here instead of a pointer to it.
  struct Waiting {
    std::string system;
    std::string table;  // full name
    std::vector<ForeignKey> keys;
    std::vector<std::vector<ColumnType>> columnTypes;  // each key's child columns'
  };

  explicit Progress(YvRepository& repository) : repository(repository) {}

  // The primary key of the parent a foreign key refers to, when it was described before or is stored.
  const KeyColumns* parentKey(const std::string& system, const std::string& fullName) {
    // Null means the parent is not known yet, and that answer is not remembered: a later call
    // finds the key once importTable() has entered it. A stored table without a primary key gives
    // an empty list, not null. A stored key is read once and then answered from the map, whose
    // entries stay in place as it grows.
    auto found = primaryKeys.find({system, fullName});
    if (found != primaryKeys.end()) return &found->second;
    YvHalvernObject* stored = tableOnSystem(system, fullName);
    if (!stored) return nullptr;
    return &primaryKeys.emplace(std::pair{system, fullName}, storedPrimaryKey(stored)).first->second;
  }
  static std::vector<ColumnType> columnTypes(const Table& table, const ForeignKey& key) {
    std::vector<ColumnType> types;
    for (const std::string& name : key.columns) types.push_back(typeOf(table, name));
    return types;
  }
  // Refuses a key that the foreign-keys page would not let a person make on that parent key.
  static void check(const std::string& table, const ForeignKey& key,
                    const std::vector<ColumnType>& columnTypes, const KeyColumns& parentKey) {
    // A missing primary key is tested first to get its own reason, and the counts must agree
    // before the loop may index parentKey by a child column's position. Columns are paired by
    // position: with a child key (A, B) and a parent key (X, Y), A is held against X and B against
    // Y.
    std::string keyWhat = "foreign key " + key.name + " of " + table;
    if (parentKey.empty())
      throw DesignError(key.line, keyWhat + " refers to " + key.references + ", which has no primary key");
    if (parentKey.size() != key.columns.size())
      throw DesignError(key.line, keyWhat + " has " + std::to_string(key.columns.size()) +
                                      " columns, the primary key of " + key.references + " has " +
                                      std::to_string(parentKey.size()));
    // The page offers a parent-key column only the child columns of its type.
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
      const ColumnType& child = columnTypes[i];
      const auto& [parentName, parent] = parentKey[i];
      if (child.matches(parent)) continue;
      throw DesignError(key.line, "column " + key.columns[i] + " of " + keyWhat + " is " + child.words() +
                                      ", but column " + parentName + " of the primary key of " +
                                      key.references + ", for which it stands, is " + parent.words() +
                                      ": a child column has the type of its parent-key column");
    }
  }
  [[noreturn]] static void refuseUnknownParent(const std::string& system, const std::string& table,
                                               const ForeignKey& key) {
    throw DesignError(key.line, "foreign key " + key.name + " of " + table + " refers to " + key.references +
                                    ", which is neither described nor stored on system " + system);
  }

  YvRepository& repository;
  DesignImportShared shared;
  // Keyed by system as well as name, since two systems may each have a table of the same full
  // name.
  std::map<std::pair<std::string, std::string>, KeyColumns> primaryKeys;
  std::vector<Waiting> waiting;
};

// The two sets serve to refuse a second data element or system of the same name. The systems list
// is required, the data elements are not. Tables are not read here: their contents are taken up by
// importTable(), when the import has already begun.
DesignImport::DesignImport(std::string text) : outline_(std::move(text)) {
  const FlatJson& outline = outline_.json();
  Reader reader;
  const FlatJson::Value& root = reader.object(outline.value(), "the description",
                                              {"dataElements", "systems", DesignImportStorage::designsKey});
  std::set<std::string> elementNames;
  for (const FlatJson::Value& value : reader.array(root, "dataElements", false, "the description")) {
    DataElement element = reader.dataElement(value);
    if (!elementNames.insert(element.name).second)
      reader.refuse(value, "data element " + element.name + " is described twice");
    dataElements_.push_back(std::move(element));
  }
  std::set<std::string> names;
  for (const FlatJson::Value& value : reader.array(root, "systems", true, "the description")) {
    System system = reader.system(value);
    if (!names.insert(system.name).second)
      reader.refuse(value, "system " + system.name + " is described twice");
    systems_.push_back(std::move(system));
  }
  storage_ = std::make_unique<DesignImportStorage>(outline);
}

DesignImport::~DesignImport() = default;
DesignImport::DesignImport(DesignImport&&) noexcept = default;

std::size_t DesignImport::tableCount() const {
  std::size_t count = 0;
  // The constructor required the systems list, so find() is not checked here. Lists of collections
  // or tables may be missing and count as empty: a system with one collection of 3 tables and one
  // without a list gives 3.
  for (const FlatJson::Value& system : *outline_.json().value().find("systems")) {
    for (const FlatJson::Value& collection : listIn(system, "collections"))
      count += listIn(collection, "tables").size();
  }
  return count;
}

// ---- checking it against the repository ----

void DesignImport::checkAgainstRepository() const {
  // A system that is not stored passes, as makeSystems() will make it. A stored one must have the
  // described version, because makeSystems() takes it as it is. Tables are not looked at here but
  // one by one in importTable().
  for (const System& system : systems_) {
    std::unique_ptr<ZEMRDBSystem> stored{ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(system.name))};
    if (stored && stored->get_Version() != system.version)
      throw DesignError(system.line, "system " + system.name + " has version " +
                                         std::to_string(stored->get_Version()) + " in the repository, not " +
                                         std::to_string(system.version));
  }
  checkDataElements();
  storage_->checkAgainstRepository();
}

// Checks the keys whose parent is known and tells whether the parent of another is not. One such
// key makes the whole table wait, yet the rest are checked now, so a wrong one is refused before
// the table is made.
bool DesignImport::checkForeignKeys(const std::string& system, const Table& table, Progress& progress) const {
  bool waits = false;
  for (const ForeignKey& key : table.foreignKeys) {
    const KeyColumns* parentKey = progress.parentKey(system, key.references);
    if (!parentKey) {
      waits = true;
      continue;
    }
    Progress::check(table.fullName, key, Progress::columnTypes(table, key), *parentKey);
  }
  return waits;
}

// ---- making it ----

void DesignImport::intoCurrentRepository() const {
  // Runs before the transaction opens, so a description refused here has not begun to store
  // anything.
  checkAgainstRepository();
  YvRepository& repository = YvRepository::current();
  // One transaction: all of the description or nothing of it.
  YvRepository::StoreScope scope(repository);
  Progress progress(repository);
  // Elements first: columns take their type from them.
  makeDataElements(progress.shared);
  // importTable() looks the collections up in progress.shared, so they must be kept there before
  // the first table is read.
  makeSystems(progress.shared);
  storage_->intoCurrentRepository(progress.shared);
  repository.store(progress.shared.objects());
  for (std::size_t s = 0; s < systems_.size(); ++s) {
    for (std::size_t c = 0; c < systems_[s].collections.size(); ++c) importTables(s, c, progress);
  }
  // A parent that is still unknown can be refused only now, when no more tables are to come.
  importWaitingForeignKeys(progress);
  scope.commit();
}

void DesignImport::makeSystems(DesignImportShared& shared) const {
  for (const System& plan : systems_) {
    // A system or collection already in the repository is taken over, and a missing one is made.
    // The version is set only on a new system; checkAgainstRepository() has made sure that a
    // stored one agrees.
    std::unique_ptr<ZEMRDBSystem> found{ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(plan.name))};
    ZEMRDBSystem system = found ? *found : ZEMRDBSystem(ZEMRDBSystemUOName(plan.name));
    if (!found) system.set_Version(static_cast<int>(plan.version));
    shared.keep(Kind::system, "", plan.name, system.getCacheObject());
    for (const Collection& collectionPlan : plan.collections) {
      ZEMRCollUOName collectionName("", collectionPlan.name, "", "");
      std::unique_ptr<ZEMAuthorizationID> existing{
          ZEMAuthorizationID::retrieveByName(collectionName, system)};
      ZEMAuthorizationID collection = existing ? *existing : ZEMAuthorizationID(collectionName, system);
      // The system's name is part of the key, so collections of the same name on two systems stay
      // apart.
      shared.keep(Kind::collection, plan.name, collectionPlan.name, collection.getCacheObject());
    }
  }
}

void DesignImport::importTables(std::size_t s, std::size_t c, Progress& progress) const {
  const System& system = systems_[s];
  const Collection& collection = system.collections[c];
  const FlatJson::Value& systemValue = elementOf(*outline_.json().value().find("systems"), s);
  const FlatJson::Value& tables = listIn(elementOf(listIn(systemValue, "collections"), c), "tables");
  std::set<std::string> names;
  for (const FlatJson::Value& value : tables) {
    // When the outline answers a part for the table, the table is read from that. The part lives
    // only until the end of this if, so importTable() must leave no reference into it in
    // `progress`.
    if (std::optional<FlatJson> part = outline_.table(value))
      importTable(part->value(), system, collection, names, progress);
    else
      importTable(value, system, collection, names, progress);
  }
}

// Takes one table from its description to the store. The checks come before makeTable(), and their
// order matters: the table's primary key is entered before its foreign keys are checked, as
// otherwise a key to the table itself would wait for a parent. `names` holds the tables read so
// far from this collection and grows with each call, which is how a second description of a table
// is noticed.
void DesignImport::importTable(const FlatJson::Value& value, const System& system,
                               const Collection& collection, std::set<std::string>& names,
                               Progress& progress) const {
  Reader reader;
  Table table = reader.table(value, collection.name);
  if (!names.insert(table.fullName).second)
    reader.refuse(value, "table " + table.fullName + " is described twice");
  std::optional<DesignImportStorage::Placement> placement =
      storage_->table(value, system.name, collection.name);

  if (tableOnSystem(system.name, table.fullName))
    throw DesignError(table.line, "table " + table.fullName + " exists already on system " + system.name);
  // A foreign key of the table may refer to it.
  progress.primaryKeys[{system.name, table.fullName}] = primaryKeyOf(table);
  // Data elements first: a column linked to one has its type, which the foreign keys are matched by.
  checkColumnElements(table, progress);
  bool waits = checkForeignKeys(system.name, table, progress);
  if (placement) storage_->checkAgainstRepository(*placement);

  auto* collectionObject =
      static_cast<YvRCollection*>(progress.shared.find(Kind::collection, system.name, collection.name));
  YvHalvernObject* made = makeTable(table, ZEMAuthorizationID(collectionObject), progress);
  ZEMTable child(static_cast<YvRTRDTable*>(made), 1);
  if (waits) {
    // All of them, so that the table keeps them in their order.
    Progress::Waiting waiting{system.name, table.fullName, table.foreignKeys, {}};
    for (const ForeignKey& key : table.foreignKeys)
      waiting.columnTypes.push_back(Progress::columnTypes(table, key));
    progress.waiting.push_back(std::move(waiting));
  } else {
    // No parent is missing here: checkForeignKeys() found each one among the described or stored
    // tables.
    for (const ForeignKey& key : table.foreignKeys) {
      ZEMTable parent(static_cast<YvRTRDTable*>(tableOnSystem(system.name, key.references)), 1);
      makeForeignKey(key, child, parent);
    }
  }
  if (placement) storage_->place(child, *placement, progress.shared);
  // The table is stored before the repository is told to forget it. The shared objects are passed
  // along because later tables still take them from progress.shared. Neither `made` nor `child`
  // may be used after this.
  progress.repository.store(made);
  progress.repository.forget({made}, progress.shared.objects());
}

// Works in two passes, checking all waiting keys before making one. Say CHILD is described before
// PARENT and refers to it: parentKey() gave null when CHILD was imported, and now finds the key
// that PARENT entered. A parent still unknown at this point is neither described nor stored.
void DesignImport::importWaitingForeignKeys(Progress& progress) const {
  for (const Progress::Waiting& waiting : progress.waiting) {
    for (std::size_t k = 0; k < waiting.keys.size(); ++k) {
      const ForeignKey& key = waiting.keys[k];
      const KeyColumns* parentKey = progress.parentKey(waiting.system, key.references);
      if (!parentKey) Progress::refuseUnknownParent(waiting.system, waiting.table, key);
      Progress::check(waiting.table, key, waiting.columnTypes[k], *parentKey);
    }
  }
  for (const Progress::Waiting& waiting : progress.waiting) {
    // The table was let go after it was stored, so it is looked up again by name.
    YvHalvernObject* made = tableOnSystem(waiting.system, waiting.table);
    ZEMTable child(static_cast<YvRTRDTable*>(made), 1);
    for (const ForeignKey& key : waiting.keys) {
      ZEMTable parent(static_cast<YvRTRDTable*>(tableOnSystem(waiting.system, key.references)), 1);
      makeForeignKey(key, child, parent);
    }
    progress.repository.store(made);
    progress.repository.forget({made}, progress.shared.objects());
  }
}

// The table's columns must exist already, as the keys find theirs by name. A table ORDERS gets a
// primary key named ORDERS_primKey.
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

// Relies on Progress::check() having passed for this key. Child and parent columns are paired by
// position as the two lists are walked together, and the equal counts leave no child column
// without a partner.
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

// Builds the table and answers its object; storing it is the caller's part. Columns come first,
// since indexes, partitions and keys look them up by name. Empty texts such as a label or an
// annotation are not set at all, so what was not described is not stored as an empty value.
YvHalvernObject* DesignImport::makeTable(const Table& plan, const ZEMAuthorizationID& collection,
                                         Progress& progress) {
  ZEMRDBSystem system = collection.get_RDBSystem();
  ZEMTableUOName name("", plan.name, plan.variation, plan.revision, "", "", collection.get_FullName(),
                      system.get_FullName());
  ZEMTable table(name, collection);
  if (!plan.annotation.empty()) table.set_AnnotationText(plan.annotation);
  if (!plan.component.empty()) table.set_Component(plan.component);
  for (const Column& planned : plan.columns) {
    ZEMColumn column(planned.name, table);
    // Mostly in the order of the attributes' names: each then goes at the end of the column's
    // attributes, none moving the others.
    if (!planned.comment.empty()) column.set_Comment(planned.comment);
    // The kind is left open here; writeColumnDetails() sets it when one is described.
    column.set_Type(planned.type, ZEMColumnEnum::NoKind);
    column.set_defaultOption(planned.defaultOption);
    if (!planned.defaultValue.empty()) column.set_initialValue(planned.defaultValue);
    if (!planned.label.empty()) column.set_Label(planned.label);
    column.set_StrLength(static_cast<int>(planned.length));
    column.set_Nullable(planned.nulls);
    column.set_Precision(static_cast<short>(planned.precision));
    column.set_Scale(static_cast<short>(planned.scale));
    const std::string& element = planned.details.dataElement;
    // A named element is in progress.shared by now: checkColumnElements() found or put it there,
    // or refused the table.
    writeColumnDetails(column, table, planned.details,
                       element.empty() ? nullptr : progress.shared.find(Kind::dataElement, "", element));
  }
  for (const Index& planned : plan.indexes) {
    ZEMIndex index(planned.name, table);
    ZEMPDOList<ZEMColumn> columns = table.get_Columns();
    // The outer loop runs over the planned names and starts the column list afresh for each, so
    // the index gets its columns in the planned order and not the table's. With table columns A,
    // B, C and planned C, A, it gets C and then A.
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
  // Partitions count from 1: three limit keys set NUMPARTS to 3, and positions 0 to 2 of the plan
  // become values 1 to 3.
  index.set_NUMPARTS(static_cast<short>(plan.partitionLimitKeys.size()));
  for (std::size_t i = 0; i < plan.partitionLimitKeys.size(); ++i)
    index.set_Values(static_cast<int>(i + 1), plan.partitionLimitKeys[i]);
}

void DesignImport::makePartitions(const Table& plan, ZEMTable& table) {
  // Set before the return below, as it applies to a table without partitions too.
  if (plan.randomUpdate) table.set_randomUpdate(1);
  if (plan.partitions.empty()) return;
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
    // From here on an empty optional was not described, and its setter is not called. A described
    // false for security is different: it is written as 0.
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
    // These names must cover the frequencies the reader lets through, because at() throws
    // std::out_of_range for another one.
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

// ---- shared data elements and what the column designer holds of a column ----

namespace {
YvDataElement* storedDataElement(const std::string& name) {
  // Goes through the stored elements on each call, which is why checkColumnElements() keeps what
  // it finds.
  for (YvHalvernObject* object : YvRepository::current().objectsOfClass(YvDataElement::kClassName)) {
    if (object->getFullName() == name) return static_cast<YvDataElement*>(object);
  }
  return nullptr;
}
}  // namespace

void DesignImport::checkDataElements() const {
  // A described element is always made new and never merged with a stored one, so a name already
  // taken is refused.
  for (const DataElement& element : dataElements_) {
    if (storedDataElement(element.name))
      throw DesignError(element.line, "data element " + element.name + " exists already in the repository");
  }
}

// Makes sure that each linked column has its element in progress.shared, where makeTable() fetches
// it later, and that column and element have the same type.
void DesignImport::checkColumnElements(const Table& table, Progress& progress) const {
  for (const Column& column : table.columns) {
    const std::string& name = column.details.dataElement;
    if (name.empty()) continue;
    // The import made the described ones; a stored one is looked up once.
    auto* element = static_cast<YvDataElement*>(progress.shared.find(Kind::dataElement, "", name));
    if (!element) {
      element = storedDataElement(name);
      progress.shared.keep(Kind::dataElement, "", name, element);
    }
    std::string columnWhat = "column " + column.name + " of table " + table.fullName;
    if (!element)
      throw DesignError(column.details.line, columnWhat + " takes its type from data element " + name +
                                                 ", which is neither described nor stored");
    ColumnType elementType{static_cast<ZEMColumnEnum::DataType>(element->dataType()), element->length(),
                           element->precision(), element->scale()};
    // The column shows and stores the element's type: another of its own would be lost.
    ColumnType own = typeOf(table, column.name);
    // All four fields must agree, even those the type does not use: an INTEGER column with length
    // 4 is refused when its element is an INTEGER with length 0.
    if (own != elementType)
      throw DesignError(column.details.line,
                        columnWhat + " is " + own.words() + ", but takes its type from data element " + name +
                            ", which is " + elementType.words() +
                            ": a column linked to a data element has the element's type");
  }
}

void DesignImport::makeDataElements(DesignImportShared& shared) const {
  for (const DataElement& planned : dataElements_) {
    auto* element = YvRepository::current().create<YvDataElement>(ZEMPDDSystem::getDefaultVersion());
    element->setFullName(planned.name);
    // The numbers are narrowed to int for the length and short for precision and scale, so values
    // beyond those ranges must not get this far.
    element->setType(planned.type, static_cast<int>(planned.length), static_cast<short>(planned.precision),
                     static_cast<short>(planned.scale));
    if (planned.kind != ZEMColumnEnum::NoKind) element->setKindOfData(planned.kind);
    shared.keep(Kind::dataElement, "", planned.name, element);
  }
}

// Writes only what was described: an empty text, a negative number, no kind or a null element each
// leave the column as it is. Zero counts as described and is written. The table is passed because
// the statistics are set through it and not on the column.
void DesignImport::writeColumnDetails(ZEMColumn& column, ZEMTable& table, const ColumnDetails& details,
                                      YvHalvernObject* element) {
  // set_Type() takes type and kind together, so the type that makeTable() has set is passed again.
  if (details.kind != ZEMColumnEnum::NoKind) column.set_Type(column.get_Type(), details.kind);
  if (!details.description.empty()) column.set_AnnotationText(details.description);
  if (!details.fieldProcedure.empty()) column.set_FieldProcName("", details.fieldProcedure, "", "");
  if (!details.fieldProcedureParameters.empty())
    column.set_FieldProcConstants(details.fieldProcedureParameters);
  if (details.distinctValues >= 0) column.set_NoOfDistinctValues(static_cast<int>(details.distinctValues));
  if (details.averageLength >= 0) column.set_AverageLength(static_cast<int>(details.averageLength));
  // The meaning of each position is fixed by this order: update, join, where clause, range
  // predicate, sorting clause. Whatever fills the array must keep to it.
  const auto& f = details.frequencies;
  if (f[0] >= 0) column.set_UpdateFreq(static_cast<short>(f[0]));
  if (f[1] >= 0) column.set_UsedAsJoinColFreq(static_cast<short>(f[1]));
  if (f[2] >= 0) column.set_UsedInWhereClauseFreq(static_cast<short>(f[2]));
  if (f[3] >= 0) column.set_UsageWithRangePredicateFreq(static_cast<short>(f[3]));
  if (f[4] >= 0) column.set_UsageInSortingClauseFreq(static_cast<short>(f[4]));
  if (element) column.set_SharedDataElement(static_cast<YvDataElement*>(element));
  if (details.hasStatistics)
    table.set_ColumnStatistics(column, static_cast<int>(details.cardinality), details.low2Key,
                               details.high2Key);
}
