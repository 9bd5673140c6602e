/*
 * Fills the current repository step by step, holding one system and one collection as the place
 * where the next objects go. Missing ones are made on demand: a table asks for a collection, which
 * asks for a system. Changing the system drops the collection, so a test picks the system first,
 * then the collection, then makes its tables.
 */
#include "support/SampleRepository.h"

#include <memory>

#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/repository/YvDataElement.h"
#include "qdrum/repository/YvRColumnDefinition.h"
#include "qdrum/repository/YvRPersistentRelDef.h"

SampleRepository::SampleRepository() {
  YvRepository::resetCurrent();
  ZEMPDDSystem::reset();
}

SampleRepository::SampleRepository(const std::string& path) {
  // The held handles start out null even when the file has content; system() and collection() look
  // for stored objects by name before making new ones.
  YvRepository::setCurrent(YvRepository::openFile(path));
  ZEMPDDSystem::reset();
}

ZEMRDBSystem SampleRepository::system(const GvString& name, int version) {
  // The same name keeps the system and its collection and updates just the version. Another name
  // looks the system up, creates it if absent, and drops the collection, which belongs to the
  // previous system.
  if (system_.isNull() || system_.get_FullName() != name) {
    std::unique_ptr<ZEMRDBSystem> found{ZEMRDBSystem::retrieveByName(ZEMRDBSystemUOName(name))};
    system_ = found ? *found : ZEMRDBSystem(ZEMRDBSystemUOName(name));
    collection_ = ZEMAuthorizationID();
  }
  // Applies to a found system too: system("S", 257) followed by system("S") leaves version 258,
  // the default argument.
  system_.set_Version(version);
  store(system_);
  ZEMPDDSystem::set_vantrelTolvarSystem(name);
  return system_;
}

ZEMAuthorizationID SampleRepository::collection(const GvString& name) {
  if (system_.isNull()) system();
  if (collection_.isNull() || collection_.get_FullName() != name) {
    ZEMRCollUOName uoName("", name, "", "");
    std::unique_ptr<ZEMAuthorizationID> found{ZEMAuthorizationID::retrieveByName(uoName, system_)};
    collection_ = found ? *found : ZEMAuthorizationID(uoName, system_);
    store(collection_);
  }
  ZEMPDDSystem::set_vantrelTolvarCollection(name);
  return collection_;
}

ZEMTable SampleRepository::newTable(const GvString& name) {
  if (collection_.isNull()) collection();
  ZEMTableUOName uoName("", name, "", "", "", "", collection_.get_FullName(), system_.get_FullName());
  return ZEMTable(uoName, collection_);
}

ZEMTable SampleRepository::table(const GvString& name, std::initializer_list<SampleColumn> columns) {
  ZEMTable table = newTable(name);
  for (const SampleColumn& spec : columns) {
    // A null name takes the path that clears the name attribute. That path stores the table before
    // the type is set, so the store after the loop is needed for the settings below.
    ZEMColumn column = spec.name ? ZEMColumn(spec.name, table) : addUnnamedColumn(table, nullptr);
    column.set_Type(spec.type, ZEMColumnEnum::NoKind);
    column.set_StrLength(spec.length);
    column.set_Precision(spec.precision);
    column.set_Scale(spec.scale);
    column.set_Nullable(spec.nullable);
    column.set_defaultOption(spec.defaultOption);
  }
  store(table);
  return table;
}

ZEMTable SampleRepository::tableWithoutDefinition(const GvString& name) {
  ZEMTable table = newTable(name);
  store(table);
  return table;
}

ZEMTable SampleRepository::tableWithEmptyDefinition(const GvString& name) {
  ZEMTable table = newTable(name);
  // Attaches a definition without columns, where tableWithoutDefinition attaches none; it takes
  // the table's own version and full name.
  auto* definition = repository().create<YvRPersistentRelDef>(table.getCacheObject()->versionString());
  definition->setFullName(table.get_FullName());
  table.set_TableDefinition(definition);
  store(table);
  return table;
}

ZEMColumn SampleRepository::addUnnamedColumn(ZEMTable& table, const char* name) {
  ZEMColumn column(name ? name : "", table);
  // The constructor gets "" for a null name as well; clearing the attribute makes the name absent
  // rather than empty.
  if (!name) column.getCacheObject()->clearAttribute(YvRColumnDefinition::kColumnName);
  store(table);
  return column;
}

ZEMIndex SampleRepository::index(ZEMTable& table, const GvString& name,
                                 std::initializer_list<const char*> columnNames) {
  ZEMIndex index(name, table);
  // The names must be columns the table already has, since column() answers a null handle for an
  // unknown one.
  for (const char* columnName : columnNames) index.addColumn(column(table, columnName));
  store(table);
  return index;
}

YvDataElement* SampleRepository::dataElement(const GvString& fullName, ZEMColumnEnum::DataType type,
                                             int length, short precision, short scale) {
  auto* element = repository().create<YvDataElement>(ZEMPDDSystem::getDefaultVersion());
  element->setFullName(fullName);
  element->setType(type, length, precision, scale);
  repository().store(element);
  return element;
}

void SampleRepository::statistics(ZEMTable& table, const GvString& columnName, int cardinality,
                                  const GvString& low2Key, const GvString& high2Key) {
  table.set_ColumnStatistics(column(table, columnName), cardinality, low2Key, high2Key);
  store(table);
}

ZEMColumn SampleRepository::column(const ZEMTable& table, const GvString& name) {
  ZEMPDOList<ZEMColumn> columns = table.get_Columns();
  for (ZEMColumn* column = columns.first(); column; column = columns.next()) {
    if (column->get_SQLIdentifier() == name) return *column;
  }
  return ZEMColumn();
}

void SampleRepository::store(const ZEMPhysicalDesignObject& object) {
  repository().store(object.getCacheObject());
}
