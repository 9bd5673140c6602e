#pragma once
// Builds small repositories for tests: a relational system, a collection, tables with columns,
// indexes, shared data elements and column statistics. The constructor installs a fresh repository as
// the current one and resets the physical-design system; everything the sample builds is stored, so
// it stands for what the repository already held when the test starts.
//
//   SampleRepository sample;
//   ZEMTable employee = sample.table("EMPLOYEE", {{"ID", ZEMColumnEnum::INTEGER, 0, 0, 0,
//   ZEMColumnEnum::NotNull},
//                                                 {"NAME", ZEMColumnEnum::VARCHAR, 40}});
//   sample.index(employee, "EMPIX", {"ID"});

#include <initializer_list>
#include <string>

#include "qdrum/model/ZEMAuthorizationID.h"
#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMColumnEnum.h"
#include "qdrum/model/ZEMIndex.h"
#include "qdrum/model/ZEMRDBSystem.h"
#include "qdrum/model/ZEMTable.h"
#include "qdrum/repository/YvRepository.h"

class YvDataElement;

struct SampleColumn {
  const char* name;  // null: a column without a name
  ZEMColumnEnum::DataType type = ZEMColumnEnum::INTEGER;
  int length = 0;
  short precision = 0;
  short scale = 0;
  ZEMColumnEnum::Nullable nullable = ZEMColumnEnum::Null;
  ZEMColumnEnum::DefaultValue defaultOption = ZEMColumnEnum::NoDefault;
};

class SampleRepository {
 public:
  // A fresh in-memory repository.
  SampleRepository();
  // The repository file at `path` (created when missing).
  explicit SampleRepository(const std::string& path);

  YvRepository& repository() const { return YvRepository::current(); }

  // The system later collections go on (made on first use; default "PRODSYS", version 258). The
  // system and collection in use become the physical-design system's defaults for new tables.
  ZEMRDBSystem system(const GvString& name = "PRODSYS", int version = 258);
  // The collection later tables go into (made on first use; default "SYSADM").
  ZEMAuthorizationID collection(const GvString& name = "SYSADM");

  ZEMTable table(const GvString& name, std::initializer_list<SampleColumn> columns);
  ZEMTable tableWithoutDefinition(const GvString& name);
  ZEMTable tableWithEmptyDefinition(const GvString& name);
  // Appends a column whose name is `name` as given: null (no name at all) or empty.
  ZEMColumn addUnnamedColumn(ZEMTable& table, const char* name);
  ZEMIndex index(ZEMTable& table, const GvString& name, std::initializer_list<const char*> columnNames);
  YvDataElement* dataElement(const GvString& fullName, ZEMColumnEnum::DataType type, int length,
                             short precision = 0, short scale = 0);
  void statistics(ZEMTable& table, const GvString& columnName, int cardinality, const GvString& low2Key,
                  const GvString& high2Key);

  // The table's column of that name (a null handle when there is none).
  static ZEMColumn column(const ZEMTable& table, const GvString& name);

 private:
  ZEMTable newTable(const GvString& name);
  void store(const ZEMPhysicalDesignObject& object);

  ZEMRDBSystem system_;
  ZEMAuthorizationID collection_;
};
