#pragma once
// The expected workload of a partition: a view of the partition's repository object. A partition that
// was never given a value reads concurrency 'N' (none) and -1 (none) for every frequency.

#include "qdrum/model/ZEMTableEnum.h"

class YvHalvernObject;

class ZEMWorkLoad4Table {
 public:
  // The attributes of the partition that keep its workload.
  static constexpr const char* kConcurrency = "concurrency";
  static constexpr const char* kSelect = "selectFrequency";
  static constexpr const char* kUpdate = "updateFrequency";
  static constexpr const char* kDelete = "deleteFrequency";
  static constexpr const char* kInsert = "insertFrequency";
  static constexpr const char* kUnloadReload = "unloadReloadFrequency";
  static constexpr const char* kReorg = "reorgFrequency";
  static constexpr const char* kAlterTable = "alterTableFrequency";

  explicit ZEMWorkLoad4Table(YvHalvernObject* partition) : partition_(partition) {}

  ZEMTableEnum::Concurrency get_Concurrency() const;
  short get_Select() const;
  short get_Update() const;
  short get_Delete() const;
  short get_Insert() const;
  short get_UnloadReload() const;
  short get_Reorg() const;
  short get_AlterTable() const;

  void set_Concurrency(ZEMTableEnum::Concurrency concurrency);
  void set_Select(short frequency);
  void set_Update(short frequency);
  void set_Delete(short frequency);
  void set_Insert(short frequency);
  void set_UnloadReload(short frequency);
  void set_Reorg(short frequency);
  void set_AlterTable(short frequency);

 private:
  short frequency(const char* name) const;
  void setFrequency(const char* name, short frequency);

  YvHalvernObject* partition_;
};
