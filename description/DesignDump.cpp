/*
 * Turns the stored rows of a repository into one JSON text. A dump first reads the catalogue,
 * which stays for the whole run, and files each table's id and name under its system and
 * collection. Writing then walks those maps and, for each table, empties and refills a second row
 * cache from which the writers of columns, keys, indexes and partitions draw. Row pointers and
 * text views taken from that cache serve only until the next table is read. The place and column
 * being written are tracked alongside, so that a warning about bad bytes can say where they were.
 */
#include "qdrum/description/DesignDump.h"

#include <algorithm>
#include <array>
#include <utility>

#include "qdrum/description/DesignDumpStorage.h"
#include "qdrum/description/DesignPartitionTerms.h"
#include "qdrum/description/DesignTerms.h"
#include "qdrum/description/DesignText.h"
#include "qdrum/model/ZEMCheckConstraint.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMDataLoad4Table.h"
#include "qdrum/model/ZEMForeignKey.h"
#include "qdrum/model/ZEMIndex.h"
#include "qdrum/model/ZEMKey.h"
#include "qdrum/model/ZEMKeyRange.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/model/ZEMTablePartition.h"
#include "qdrum/model/ZEMWorkLoad4Table.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRCollection.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRDBSystem.h"
#include "qdrum/repository/YvRPersistentRelDef.h"
#include "qdrum/repository/YvRTRDIndex.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

using Object = DesignJson::Object;
using Array = DesignJson::Array;
using IfEmpty = DesignJson::IfEmpty;
using Row = DesignDumpRows::Row;

namespace {
// A null pointer stands for an attribute the row does not carry, as valuesOf leaves it, and writes
// no key.
void putIfSet(Object& description, const char* key, const std::string_view* text) {
  if (text) description.textIfSet(key, *text);
}

// Callers pass -1 as the fallback for a missing attribute, so a negative count means none was
// recorded. Zero is a recorded count and is written.
void putCount(Object& description, const char* key, long long count) {
  if (count >= 0) description.number(key, count);
}

// The word of a code, made the first time the code is met: a dump writes a type and a nulls word for
// every column. The view lives until the next word is made.
template <class Code, class Word>
std::string_view wordOnce(std::vector<std::pair<int, std::string>>& made, Code code, Word&& word) {
  // The codes in use are few, so a walk over the list does for a lookup. The first call for a code
  // appends it and later calls find it here.
  for (const auto& [known, text] : made) {
    if (known == static_cast<int>(code)) return text;
  }
  // Appending may move the strings already in the vector, and a short string keeps its characters
  // inside itself, so a view returned earlier may dangle after this. Use each view before asking
  // for another word from the same list.
  return made.emplace_back(static_cast<int>(code), word(code)).second;
}

// The parts of a named object's name as the model gives them: its attributes, or what its full name
// holds for one that has no name attribute.
struct NameParts {
  std::string name, variation, revision;
};

// All three parts come from one source. Once the name attribute is there, even empty, variation
// and revision are taken from their attributes too and the full name is not parsed.
NameParts namePartsOf(const Row& row) {
  if (const std::string_view* name = row.attribute(ZEMPhysicalDesignObject::kName)) {
    return {std::string(*name), std::string(row.text(ZEMPhysicalDesignObject::kVariation)),
            std::string(row.text(ZEMPhysicalDesignObject::kRevision))};
  }
  ZEMYvUserObjectName parsed{GvString(row.fullName())};
  return {parsed.get_Name().str(), parsed.get_Variation().str(), parsed.get_Revision().str()};
}

// ---- a column: its attributes picked out in one walk over them, written in the order of their keys ----

enum ColumnAttribute : std::size_t {
  // The enumerators are positions in ColumnValues, and columnAttributes, which must stay last, is
  // their count. A new attribute goes before it and also needs an entry in the table of
  // ColumnAttributeNames, or its slot stays null for every column.
  annotationText,
  averageLength,
  columnName,
  comment,
  dataType,
  defaultOption,
  fieldProcConstants,
  fieldProcName,
  initialValue,
  kindOfData,
  label,
  length,
  distinctValues,
  nullable,
  precision,
  scale,
  typeOrigin,
  updateFreq,
  sortFreq,
  rangeFreq,
  joinFreq,
  whereFreq,
  columnAttributes
};

using ColumnValues = std::array<const std::string_view*, columnAttributes>;

// The name is a view of one of the model's attribute name constants, which must outlive the lookup
// table built from it.
struct NamedAttribute {
  std::string_view name;
  ColumnAttribute slot;
};

// The attributes a column's description is made of, by the length of their names: an attribute is
// told by one or two comparisons.
class ColumnAttributeNames {
 public:
  // Sorts the known names into lists by their length, so that a lookup compares a name only with
  // those equally long.
  ColumnAttributeNames() {
    const NamedAttribute named[] = {{ZEMPhysicalDesignObject::kAnnotationText, annotationText},
                                    {ZEMColumn::kAverageLength, averageLength},
                                    {YvRColumnDefinition::kColumnName, columnName},
                                    {ZEMColumn::kComment, comment},
                                    {ZEMColumn::kDataType, dataType},
                                    {ZEMColumn::kDefaultOption, defaultOption},
                                    {ZEMColumn::kFieldProcConstants, fieldProcConstants},
                                    {ZEMColumn::kFieldProcName, fieldProcName},
                                    {ZEMColumn::kInitialValue, initialValue},
                                    {ZEMColumn::kKindOfData, kindOfData},
                                    {ZEMColumn::kLabel, label},
                                    {ZEMColumn::kLength, length},
                                    {ZEMColumn::kDistinctValues, distinctValues},
                                    {ZEMColumn::kNullable, nullable},
                                    {ZEMColumn::kPrecision, precision},
                                    {ZEMColumn::kScale, scale},
                                    {ZEMColumn::kTypeOrigin, typeOrigin},
                                    {ZEMColumn::kUpdateFreq, updateFreq},
                                    {ZEMColumn::kSortFreq, sortFreq},
                                    {ZEMColumn::kRangeFreq, rangeFreq},
                                    {ZEMColumn::kJoinFreq, joinFreq},
                                    {ZEMColumn::kWhereFreq, whereFreq}};
    for (const NamedAttribute& attribute : named) {
      // The length itself is the index, hence the one extra list: a name of 12 characters needs
      // lists 0 to 12, which makes 13.
      if (attribute.name.size() >= byLength_.size()) byLength_.resize(attribute.name.size() + 1);
      byLength_[attribute.name.size()].push_back(attribute);
    }
  }

  // Gives for each slot a pointer to the value held in the row, or null when the row lacks the
  // attribute. Nothing is copied, so the result must not outlive the row. Should a name occur
  // twice among the attributes, the later value takes the slot.
  ColumnValues valuesOf(const Row& column) const {
    ColumnValues values{};
    for (const auto& [name, value] : column.attributes()) {
      // A name longer than the longest known one has no list, and indexing with its length would
      // run past the end.
      if (name.size() >= byLength_.size()) continue;
      for (const NamedAttribute& known : byLength_[name.size()]) {
        // Comparing the first character rejects most names of equal length before the whole text
        // is compared.
        if (known.name.front() != name.front() || known.name != name) continue;
        values[known.slot] = &value;
        break;
      }
    }
    return values;
  }

 private:
  std::vector<std::vector<NamedAttribute>> byLength_;
};

// The table of names is built on the first call and only read afterwards, so one serves every
// column of every dump.
ColumnValues valuesOf(const Row& column) {
  static const ColumnAttributeNames names;
  return names.valuesOf(column);
}

// ---- partitions: only what differs from a fresh partition's ----

void putDataLoad(Object& description, const Row& partition) {
  using Load = ZEMDataLoad4Table;
  // Each fallback below is the value that is then left out, so a missing attribute and one stored
  // with its default give the same text.
  auto number = [&](const char* name, long long fallback) { return partition.number(name, fallback); };
  description.textIfSet("confidence",
                        DesignPartitionTerms::confidenceWord(static_cast<ZEMTableEnum::ConfidenceFactor>(
                            number(Load::kConfidenceFactor, ZEMTableEnum::NoConfidenceFactor))));
  // The value is narrowed before it is tested, here and below, so the number compared with the
  // default is the very one that is written.
  if (long period = static_cast<long>(number(Load::kMaintenancePeriod, 0)); period != 0)
    description.number("maintenancePeriod", period);
  if (static_cast<int>(number(Load::kSecurityOption, 0)) != 0) description.flag("security", true);
  if (long rows = static_cast<long>(number(Load::kInitialNoOfRows, 0)); rows != 0)
    description.number("initialRows", rows);
  if (short rate = static_cast<short>(number(Load::kGrowthRate, 0)); rate != 0)
    description.number("growthRate", rate);
  description.textIfSet("growthPeriod", DesignPartitionTerms::periodWord(static_cast<ZEMTableEnum::Period>(
                                            number(Load::kGrowthPeriod, ZEMTableEnum::NoPeriod))));
  if (short rate = static_cast<short>(number(Load::kDeleteRate, 0)); rate != 0)
    description.number("deleteRate", rate);
  description.textIfSet("deletePeriod", DesignPartitionTerms::periodWord(static_cast<ZEMTableEnum::Period>(
                                            number(Load::kDeletePeriod, ZEMTableEnum::NoPeriod))));
}

// Unlike the rates of the data load, a frequency of 0 is written: the fallback is -1, and only
// negative values are left out. A partition with no workload attributes therefore adds no
// frequency at all.
void putWorkload(Object& description, const Row& partition) {
  using Work = ZEMWorkLoad4Table;
  description.textIfSet("concurrency",
                        DesignPartitionTerms::concurrencyWord(static_cast<ZEMTableEnum::Concurrency>(
                            partition.number(Work::kConcurrency, ZEMTableEnum::ConcurrencyNone))));
  const std::pair<const char*, const char*> frequencies[] = {{"select", Work::kSelect},
                                                             {"update", Work::kUpdate},
                                                             {"delete", Work::kDelete},
                                                             {"insert", Work::kInsert},
                                                             {"unloadReload", Work::kUnloadReload},
                                                             {"reorg", Work::kReorg},
                                                             {"alterTable", Work::kAlterTable}};
  for (const auto& [key, attribute] : frequencies) {
    if (short frequency = static_cast<short>(partition.number(attribute, -1)); frequency >= 0)
      description.number(key, frequency);
  }
}

// The type is written even when it is undefined, while length, precision and scale are left out at
// 0 and the kind when there is none.
void putDataElement(Object& description, const Row& element) {
  auto type = static_cast<ZEMColumnEnum::DataType>(
      element.number(YvDataElement::kDataType, ZEMColumnEnum::UNDEFINED));
  description.text("type", DesignTerms::dataTypeWord(type));
  if (int length = static_cast<int>(element.number(YvDataElement::kLength, 0)); length != 0)
    description.number("length", length);
  if (short precision = static_cast<short>(element.number(YvDataElement::kPrecision, 0)); precision != 0)
    description.number("precision", precision);
  if (short scale = static_cast<short>(element.number(YvDataElement::kScale, 0)); scale != 0)
    description.number("scale", scale);
  // Kept as an int for the comparison with the data element's own constant for no kind, and cast
  // to the column's enumeration only to look up its word.
  int kind = static_cast<int>(element.number(YvDataElement::kKindOfData, YvDataElement::noKind));
  if (kind != YvDataElement::noKind)
    description.text("kind", DesignTerms::kindOfDataWord(static_cast<ZEMColumnEnum::KindOfData>(kind)));
}
}  // namespace

// ---- the catalogue: what the tables lie in, and which tables there are ----

DesignDump::DesignDump(const YvRepository& repository, std::vector<std::string>* warnings)
    : repository_(repository),
      warnings_(warnings),
      catalogue_(repository),
      rows_(repository, &catalogue_),
      storage_(catalogue_) {}

// The order matters. The collections' links to their systems must be read before a system can be
// looked up from a collection, and readTables comes last because it finds the tables' collections
// among the rows read here and places tables through those links.
void DesignDump::readCatalogue() {
  for (const Row* system : catalogue_.readClass(YvRDBSystem::kClassName))
    versions_[std::string(system->fullName())] = static_cast<int>(system->number(YvRDBSystem::kVersion, 0));
  std::vector<const Row*> collections = catalogue_.readClass(YvRCollection::kClassName);
  catalogue_.readMembers(collections, {YvRCollection::kOnSystem});
  for (const Row* collection : collections) {
    const Row* system = catalogue_.first(*collection, YvRCollection::kOnSystem, YvRDBSystem::kClassName);
    // The subscripts alone create the entries, so a collection without tables is still written.
    // Collections of one name on the same system share an entry, and their tables end up in one
    // list.
    if (system) tables_[std::string(system->fullName())][std::string(collection->fullName())];
  }
  elementRows_ = catalogue_.readClass(YvDataElement::kClassName);
  for (const Row* element : elementRows_) {
    // Keyed by id because a column reaches its data element through a relation and not by name.
    // The values follow the order in which Element declares its members; length, dataType and
    // kindOfData are all ints, so swapping two of them would still compile.
    elements_[element->id()] = {
        std::string(element->fullName()),
        static_cast<int>(element->number(YvDataElement::kDataType, ZEMColumnEnum::UNDEFINED)),
        static_cast<int>(element->number(YvDataElement::kLength, 0)),
        static_cast<int>(element->number(YvDataElement::kKindOfData, YvDataElement::noKind)),
        static_cast<short>(element->number(YvDataElement::kPrecision, 0)),
        static_cast<short>(element->number(YvDataElement::kScale, 0))};
  }
  storage_.read();
  readTables();
}

// The tables' own rows are read once here for their names and collections, and let go.
void DesignDump::readTables() {
  // Ids of tables with a collection link that the catalogue could not resolve. They are settled
  // after the pass over the class, one by one.
  std::vector<long long> doubtful;
  repository_.readStoredClass(YvRTRDTable::kClassName, [&](const YvObjectRow& row) {
    // Every table's id is noted before it is known whether the table can be placed: a table that
    // is never written still marks where the rows of the one before it end.
    tableIds_.push_back(row.id);
    // The model's collection of a table is the first of its collections the store still holds; one
    // that is not among the collections is read on its own below.
    for (const YvObjectRow::Member& member : row.members) {
      if (member.relation != YvRTRDTable::kInCollection) continue;
      const Row* collection = catalogue_.find(member.id);
      if (!collection) {
        // The search stops at the first link that is not in the catalogue, even if a later one is,
        // because only a read can tell whether this one still counts as the table's first
        // collection.
        doubtful.push_back(row.id);
        return;
      }
      // A link to a catalogue row of another class also ends the search, and the table is not
      // placed.
      if (collection->className() != YvRCollection::kClassName) return;
      // The same choice as in namePartsOf, made on the stored row since there is no Row for it
      // here: the name attribute if present, else the name parsed out of the full name.
      auto name = std::find_if(row.attributes.begin(), row.attributes.end(), [](const auto& attribute) {
        return attribute.first == ZEMPhysicalDesignObject::kName;
      });
      placeTable(row.id,
                 name != row.attributes.end() ? std::string(name->second)
                                              : ZEMYvUserObjectName(GvString(row.fullName)).get_Name().str(),
                 *collection);
      // Only the first collection counts, so a table linked to two collections is written once.
      return;
    }
  });
  // The returns above let an id into this list at most once, so no table is placed twice. The
  // cache is emptied on each turn and holds the rows of one table at a time.
  for (long long id : doubtful) {
    rows_.clear();
    rows_.read({{id, YvRTRDTable::kClassName}});
    const Row* table = rows_.find(id);
    if (!table) continue;
    const Row* one[] = {table};
    rows_.readMembers(one, {YvRTRDTable::kInCollection});
    if (const Row* collection = rows_.first(*table, YvRTRDTable::kInCollection, YvRCollection::kClassName))
      placeTable(id, namePartsOf(*table).name, *collection);
  }
  rows_.clear();
  // The binary search in table() for the next table's id relies on this order.
  std::sort(tableIds_.begin(), tableIds_.end());
  // In name order, those of one name as they were made.
  for (auto& [system, collections] : tables_) {
    for (auto& [collection, tables] : collections) {
      // The id breaks ties, which makes the order of equal names fixed: of two tables named ORDERS
      // with ids 40 and 12, the one with id 12 comes first.
      auto byName = [](const Table& a, const Table& b) {
        return a.name != b.name ? a.name < b.name : a.id < b.id;
      };
      // They mostly come in order already, by their full names.
      if (!std::is_sorted(tables.begin(), tables.end(), byName))
        std::sort(tables.begin(), tables.end(), byName);
    }
  }
}

// A collection that lies on no system has no place in the description, so its tables are dropped
// here. The collection's link to its system must already have been read by readCatalogue.
void DesignDump::placeTable(long long id, std::string name, const Row& collection) {
  const Row* system = catalogue_.first(collection, YvRCollection::kOnSystem, YvRDBSystem::kClassName);
  if (!system) return;
  tables_[std::string(system->fullName())][std::string(collection.fullName())].push_back(
      {id, std::move(name)});
}

// ---- writing ----

std::string DesignDump::text(const YvRepository& repository, std::vector<std::string>* warnings) {
  // Every read sees one state of the file.
  YvRepository::ReadScope reading(repository);
  // Made after the read scope and so destroyed before it, which keeps the scope open for as long
  // as the dump exists.
  DesignDump dump(repository, warnings);
  dump.readCatalogue();
  return DesignJson::document([&](std::string_view key, std::string_view bytes) { dump.badText(key, bytes); },
                              [&](Object& description) { dump.write(description); });
}

// Builds the message from the place at the moment of writing. For a label of column C in table T
// of system S it starts: table T of system S, column C: "label" is not UTF-8. Without a list to
// add to, the replacement goes unreported.
void DesignDump::badText(std::string_view key, std::string_view bytes) {
  if (!warnings_) return;
  std::string place = place_;
  if (column_) place += ", column " + std::string(*column_);
  warnings_->push_back(place + ": \"" + std::string(key) + "\" is not UTF-8; its bytes " +
                       DesignText::bytesWritten(bytes) + " are written as U+FFFD");
}

// The outermost object and each system put their members in the order of their keys, and each
// collection its tables in name order, so that the tables, most of the text, are never moved.
void DesignDump::write(Object& description) {
  description.array(
      "dataElements",
      [&](Array& elements) {
        for (const Row* element : elementRows_) {
          // The place is set before each part is written, because badText can be called at any
          // point while its text goes out.
          place_ = "data element " + std::string(element->fullName());
          elements.named(element->fullName(),
                         [&](Object& described) { putDataElement(described, *element); });
        }
      },
      IfEmpty::drop);
  place_ = "the physical designs";
  storage_.putPhysicalDesigns(description);
  description.array("systems", [&](Array& systems) {
    // The versions map holds each system once by name and in name order, and leads the walk. A
    // system without collections gets an empty entry from the subscript below, and its empty array
    // is dropped.
    for (const auto& [systemName, version] : versions_) {
      place_ = "system " + systemName;
      // table() puts its own name in front of the place, so the system's place is kept and
      // restored after each table. Otherwise the second table would be reported as table B of
      // table A of system S.
      std::string systemPlace = place_;
      systems.object([&](Object& system) {
        system.array(
            "collections",
            [&](Array& collections) {
              for (const auto& [collectionName, list] : tables_[systemName]) {
                collections.object([&](Object& collection) {
                  collection.text("name", collectionName);
                  collection.array(
                      "tables",
                      [&](Array& described) {
                        for (const Table& entry : list) {
                          table(described, entry);
                          place_ = systemPlace;
                        }
                      },
                      IfEmpty::drop);
                });
              }
            },
            IfEmpty::drop);
        storage_.putDatabases(system, systemName);
        system.text("name", systemName);
        system.number("version", version);
      });
    }
  });
}

// ---- a table ----

// The rows a table's description is made of: its parts, their columns and what they name, and the
// data elements of its columns.
void DesignDump::readTableRows(const Row& table) {
  // Works in three steps, each needing the rows of the one before: the members of the table, then
  // the members of its parts, then the data elements of the columns found through the definition.
  // The writers below only look rows up, so a relation they follow has to be read here.
  const Row* self[] = {&table};
  rows_.readMembers(
      self, {YvRTRDTable::kHasTDefinition, YvRTRDTable::kHasColumnStatistics, YvRTRDTable::kHasIndexes,
             YvRTRDTable::kHasPrimaryKey, YvRTRDTable::kHasUniqueKeys, YvRTRDTable::kHasForeignKeys,
             YvRTRDTable::kHasCheckConstraints, YvRTRDTable::kHasPartitions, ZEMTable::kInTablespace,
             ZEMTable::kInDatabase, ZEMTable::kInPhysicalDesigns});
  std::vector<const Row*> parts;
  // The check constraints are not among the parts, since checkConstraints uses only their own
  // attributes and follows no relation from them.
  for (const char* relation :
       {YvRTRDTable::kHasTDefinition, YvRTRDTable::kHasColumnStatistics, YvRTRDTable::kHasIndexes,
        YvRTRDTable::kHasPrimaryKey, YvRTRDTable::kHasUniqueKeys, YvRTRDTable::kHasForeignKeys,
        YvRTRDTable::kHasPartitions}) {
    for (const Row* part : rows_.members(table, relation)) parts.push_back(part);
  }
  // The parts of all kinds are asked for together with the relations of all kinds, which takes one
  // call instead of one for each kind.
  rows_.readMembers(
      parts, {YvRPersistentRelDef::kHasColumns, ZEMTable::kForColumn, YvRTRDIndex::kHasIndexColumns,
              ZEMKey::kHasKeyColumns, ZEMForeignKey::kReferencesTable, ZEMTablePartition::kHasColumns});
  if (const Row* definition =
          rows_.first(table, YvRTRDTable::kHasTDefinition, YvRPersistentRelDef::kClassName)) {
    std::vector<const Row*> columns = rows_.members(*definition, YvRPersistentRelDef::kHasColumns);
    rows_.readMembers(columns, {YvRColumnDefinition::kUsesDataElement});
  }
}

void DesignDump::table(Array& tables, const Table& entry) {
  // The previous table's rows go here and not at the end of its writing. The row pointers and
  // views used for that table must not be kept beyond this point.
  rows_.clear();
  // A table's parts are mostly made with it, after it and before the next table: they are read in one
  // range, as the file holds them. What lies elsewhere is read below.
  auto next = std::upper_bound(tableIds_.begin(), tableIds_.end(), entry.id);
  long long last = entry.id + kRowsAhead;
  if (next != tableIds_.end()) last = std::min(last, *next - 1);
  rows_.readRange(entry.id, last);
  rows_.read({{entry.id, YvRTRDTable::kClassName}});
  const Row* table = rows_.find(entry.id);
  // A table whose row cannot be found is passed over, with the place left unchanged.
  if (!table) return;
  readTableRows(*table);
  // Extends the system's place, which write() restores once the table is done.
  place_ = "table " + std::string(table->fullName()) + " of " + place_;
  NameParts name = namePartsOf(*table);
  tables.named(name.name, [&](Object& description) {
    description.textIfSet("variation", name.variation);
    description.textIfSet("revision", name.revision);
    description.textIfSet("annotation", table->text(ZEMPhysicalDesignObject::kAnnotationText));
    description.textIfSet("component", table->text(ZEMTable::kComponent));
    description.array("columns", [&](Array& described) { columns(described, *table); });
    keys(description, *table);
    foreignKeys(description, *table);
    checkConstraints(description, *table);
    indexes(description, *table);
    DesignDumpStorage::addTableParts(description, *table, rows_);
    partitions(description, *table);
    if (static_cast<short>(table->number(ZEMTable::kRandomUpdate, 0)) != 0)
      description.flag("randomUpdate", true);
  });
}

void DesignDump::columns(Array& described, const Row& table) {
  const Row* definition = rows_.first(table, YvRTRDTable::kHasTDefinition, YvRPersistentRelDef::kClassName);
  // The columns hang on the table's definition, so without one the list stays empty.
  if (!definition) return;
  // A column's statistics are the first of the table's that are for it.
  std::vector<const Row*> statistics = rows_.members(table, YvRTRDTable::kHasColumnStatistics);
  // Maps a column's id to its statistics, so that each column finds its own without a walk over
  // all of them. try_emplace keeps the entry already there, which makes the first statistics of a
  // column win over later ones.
  std::unordered_map<long long, const Row*> statisticsOf;
  for (const Row* held : statistics) {
    if (const Row* column = rows_.first(*held, ZEMTable::kForColumn))
      statisticsOf.try_emplace(column->id(), held);
  }
  for (const Row* column : rows_.members(*definition, YvRPersistentRelDef::kHasColumns)) {
    auto found = statisticsOf.find(column->id());
    const Row* itsStatistics = found == statisticsOf.end() ? nullptr : found->second;
    described.object(
        [&](Object& description) { this->column(description, *column, itsStatistics, !statistics.empty()); });
  }
  // The keys, indexes and partitions written next belong to no column, and a warning about them
  // must not name the last one. It also drops the view of the column's name before the row it
  // points into is let go.
  column_.reset();
}

// A column's type, nulls and default, and what the column designer's pages hold of it beyond them, in
// the order of their keys: the description would put them in order, but a column is written thousands
// of times.
void DesignDump::column(Object& description, const Row& column, const Row* statistics,
                        bool tableHasStatistics) {
  // Pointers into the column's row, with null for what the column does not carry; the reads below
  // go through them instead of searching the attributes again for each key.
  ColumnValues values = valuesOf(column);
  // The warnings name the column from here on.
  column_ = values[columnName] ? *values[columnName] : std::string_view();
  auto number = [&](ColumnAttribute attribute, long long fallback) {
    return Row::numberOf(values[attribute], fallback);
  };
  // A column of a shared type takes it from its data element.
  const Element* element = nullptr;
  bool shared = static_cast<ZEMColumnEnum::TypeOrigin>(number(typeOrigin, ZEMColumnEnum::LOCAL)) ==
                ZEMColumnEnum::SHARED;
  if (shared) {
    const Row* held = rows_.first(column, YvRColumnDefinition::kUsesDataElement, YvDataElement::kClassName);
    if (auto found = held ? elements_.find(held->id()) : elements_.end(); found != elements_.end())
      element = &found->second;
  }

  // The fallback of -1 is what putCount leaves out, so an unrecorded length adds no key while a
  // recorded 0 does.
  putCount(description, "averageLength", static_cast<int>(number(averageLength, -1)));
  putIfSet(description, "comment", values[comment]);
  if (element) description.text("dataElement", element->fullName);
  if (auto option = static_cast<ZEMColumnEnum::DefaultValue>(number(defaultOption, ZEMColumnEnum::NoDefault));
      option != ZEMColumnEnum::NoDefault)
    description.text("default", DesignTerms::defaultOptionWord(option));
  putIfSet(description, "defaultValue", values[initialValue]);
  putIfSet(description, "description", values[annotationText]);
  putCount(description, "distinctValues", static_cast<int>(number(distinctValues, -1)));
  putIfSet(description, "fieldProcedure", values[fieldProcName]);
  putIfSet(description, "fieldProcedureParameters", values[fieldProcConstants]);
  putCount(description, "joinFrequency", static_cast<short>(number(joinFreq, -1)));
  if (auto kind = static_cast<ZEMColumnEnum::KindOfData>(number(kindOfData, ZEMColumnEnum::NoKind));
      kind != ZEMColumnEnum::NoKind)
    description.text("kind", DesignTerms::kindOfDataWord(kind));
  putIfSet(description, "label", values[label]);
  // With a data element its length decides, even when it is 0 and the column carries a length of
  // its own: the key is then left out. Precision and scale below follow the same rule.
  if (int itsLength = element ? element->length : static_cast<int>(number(length, 0)); itsLength != 0)
    description.number("length", itsLength);
  description.text("name", values[columnName] ? *values[columnName] : std::string_view());
  // Written for every column, and one without the attribute counts as allowing nulls. The word is
  // used up before the next is made, as wordOnce demands.
  description.text(
      "nulls",
      wordOnce(nullableWords_, static_cast<ZEMColumnEnum::Nullable>(number(nullable, ZEMColumnEnum::Null)),
               DesignTerms::nullableWord));
  if (short itsPrecision = element ? element->precision : static_cast<short>(number(precision, 0));
      itsPrecision != 0)
    description.number("precision", itsPrecision);
  putCount(description, "rangeFrequency", static_cast<short>(number(rangeFreq, -1)));
  if (short itsScale = element ? element->scale : static_cast<short>(number(scale, 0)); itsScale != 0)
    description.number("scale", itsScale);
  putCount(description, "sortFrequency", static_cast<short>(number(sortFreq, -1)));
  // The object appears when at least one of the three values is recorded. A column without
  // statistics of its own keeps -1 and two empty texts, and so gets none.
  if (tableHasStatistics) {
    int cardinality =
        statistics ? static_cast<int>(statistics->number(ZEMTable::kColumnCardinality, -1)) : -1;
    std::string_view low2Key = statistics ? statistics->text(ZEMTable::kLow2Key) : std::string_view();
    std::string_view high2Key = statistics ? statistics->text(ZEMTable::kHigh2Key) : std::string_view();
    if (cardinality >= 0 || !low2Key.empty() || !high2Key.empty()) {
      description.object("statistics", [&](Object& described) {
        // Once the object is written its cardinality is too, so an unrecorded one turns into 0: a
        // cardinality of -1 with a low2Key of A gives cardinality 0 and that key.
        described.number("cardinality", std::max(cardinality, 0));
        described.textIfSet("high2Key", high2Key);
        described.textIfSet("low2Key", low2Key);
      });
    }
  }
  // The element keeps its type as a plain int, so it is cast back here. The type is written for
  // every column, even when undefined.
  auto type = element ? static_cast<ZEMColumnEnum::DataType>(element->dataType)
                      : static_cast<ZEMColumnEnum::DataType>(number(dataType, ZEMColumnEnum::UNDEFINED));
  description.text("type", wordOnce(typeWords_, type, DesignTerms::dataTypeWord));
  putCount(description, "updateFrequency", static_cast<short>(number(updateFreq, -1)));
  putCount(description, "whereFrequency", static_cast<short>(number(whereFreq, -1)));
}

// Keeps the order in which the relation holds its members, which is the order of the key's
// columns. Members that are not column definitions are passed over without a trace.
void DesignDump::putColumnNames(Array& names, const Row& row, const char* relation) {
  for (const Row* column : rows_.members(row, relation)) {
    if (column->className() == YvRColumnDefinition::kClassName)
      names.text(column->text(YvRColumnDefinition::kColumnName));
  }
}

void DesignDump::keys(Object& description, const Row& table) {
  // Only the first primary key is taken. One that yields no column names leaves out the primaryKey
  // entry altogether.
  if (const Row* primaryKey = rows_.first(table, YvRTRDTable::kHasPrimaryKey)) {
    description.array(
        "primaryKey", [&](Array& names) { putColumnNames(names, *primaryKey, ZEMKey::kHasKeyColumns); },
        IfEmpty::drop);
  }
  description.array(
      "uniqueKeys",
      [&](Array& uniqueKeys) {
        for (const Row* key : rows_.members(table, YvRTRDTable::kHasUniqueKeys)) {
          // Each unique key is a bare list of column names; its own name is not written. A key
          // left without columns is dropped from the list.
          uniqueKeys.array([&](Array& names) { putColumnNames(names, *key, ZEMKey::kHasKeyColumns); },
                           IfEmpty::drop);
        }
      },
      IfEmpty::drop);
}

void DesignDump::foreignKeys(Object& description, const Row& table) {
  description.array(
      "foreignKeys",
      [&](Array& foreignKeys) {
        for (const Row* key : rows_.members(table, YvRTRDTable::kHasForeignKeys)) {
          // The class is asked for as well, so a reference to something other than a table counts
          // as no parent.
          const Row* parent = rows_.first(*key, ZEMForeignKey::kReferencesTable, YvRTRDTable::kClassName);
          // Applies the same class test as putColumnNames, so a key that passes writes at least
          // one entry in its columns.
          bool hasColumns = false;
          for (const Row* column : rows_.members(*key, ZEMKey::kHasKeyColumns))
            hasColumns = hasColumns || column->className() == YvRColumnDefinition::kClassName;
          // A key whose parent went, or that lost its columns, is no key of the design.
          if (!parent || !hasColumns) continue;
          // The constraint name wins whenever the attribute is present, even if its text is empty.
          // Only without it is the name taken from the key's own name parts.
          const std::string_view* constraintName = key->attribute(ZEMForeignKey::kConstraintName);
          std::string name = constraintName ? std::string(*constraintName) : namePartsOf(*key).name;
          char option = ZEMForeignKey::deleteRuleOf(GvString(key->text(ZEMForeignKey::kDeleteRule)));
          foreignKeys.named(name, [&](Object& foreignKey) {
            foreignKey.array("columns",
                             [&](Array& names) { putColumnNames(names, *key, ZEMKey::kHasKeyColumns); });
            foreignKey.text("references", parent->fullName());
            // deleteRuleOf may give 0 for the stored text; Restrict is written then, so the rule
            // is stated for every foreign key.
            foreignKey.text("onDelete", ZEMForeignKey::deleteRuleWord(
                                            option ? option : static_cast<char>(ZEMRCEnum::Restrict)));
          });
        }
      },
      IfEmpty::drop);
}

void DesignDump::checkConstraints(Object& description, const Row& table) {
  description.array(
      "checkConstraints",
      [&](Array& constraints) {
        for (const Row* constraint : rows_.members(table, YvRTRDTable::kHasCheckConstraints)) {
          // The view points into the constraint's row, which stays in the cache until the next
          // table is read.
          std::string_view condition = constraint->text(ZEMCheckConstraint::kSearchCondition);
          constraints.named(constraint->text(ZEMCheckConstraint::kConstraintName),
                            [&](Object& described) { described.text("condition", condition); });
        }
      },
      IfEmpty::drop);
}

void DesignDump::indexes(Object& description, const Row& table) {
  description.array(
      "indexes",
      [&](Array& indexes) {
        for (const Row* index : rows_.members(table, YvRTRDTable::kHasIndexes)) {
          // The relation may hold members of other classes, and only those of the index class are
          // described.
          if (index->className() != YvRTRDIndex::kClassName) continue;
          indexes.named(namePartsOf(*index).name, [&](Object& described) {
            described.array("columns", [&](Array& names) {
              putColumnNames(names, *index, YvRTRDIndex::kHasIndexColumns);
            });
            described.array(
                "partitions",
                [&](Array& keys) {
                  // A missing, zero or negative count runs the loop no times, and the partitions
                  // key is dropped.
                  auto count = static_cast<short>(index->number(ZEMIndex::kNumParts, 0));
                  // Partition numbers start at 1, and each number selects its own attribute: a
                  // count of 3 reads the limit keys of 1, 2 and 3 in turn. The counter is an int
                  // so that it can step past even the largest short.
                  for (int partition = 1; partition <= count; ++partition)
                    keys.text(index->text(ZEMIndex::limitKeyAttribute(partition)));
                },
                IfEmpty::drop);
          });
        }
      },
      IfEmpty::drop);
}

void DesignDump::partitions(Object& description, const Row& table) {
  description.array(
      "partitions",
      [&](Array& partitions) {
        for (const Row* partition : rows_.members(table, YvRTRDTable::kHasPartitions)) {
          partitions.object([&](Object& described) {
            described.array(
                "limitKey",
                [&](Array& limitKey) {
                  // The order of the partition's columns is the order of the parts of its limit
                  // key, so it is kept as the relation gives it.
                  for (const Row* column : rows_.members(*partition, ZEMTablePartition::kHasColumns)) {
                    limitKey.object([&](Object& bound) {
                      bound.text("column", column->text(YvRColumnDefinition::kColumnName));
                      // The bound is stored on the partition and not on the column, in an
                      // attribute whose name is made from the column's id. Two partitions can thus
                      // hold different values for the same column.
                      bound.text("value", partition->text(ZEMKeyRange::valueAttribute(column->id())));
                    });
                  }
                },
                IfEmpty::drop);
            // Both helpers write only what differs from the defaults, so a partition with nothing
            // recorded leaves these objects empty and they are dropped.
            described.object(
                "dataLoad", [&](Object& load) { putDataLoad(load, *partition); }, IfEmpty::drop);
            described.object(
                "workload", [&](Object& work) { putWorkload(work, *partition); }, IfEmpty::drop);
          });
        }
      },
      IfEmpty::drop);
}
