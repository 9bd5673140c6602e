#pragma once
// The expected data load of a partition: a view of the partition's repository object. A partition that
// was never given a value reads confidence factor 255 (none), no periods and 0 for the numbers.

#include "qdrum/model/ZEMTableEnum.h"

class YvHalvernObject;

class ZEMDataLoad4Table {
 public:
  // The attributes of the partition that keep its data load.
  static constexpr const char* kConfidenceFactor = "confidenceFactor";
  static constexpr const char* kMaintenancePeriod = "maintenancePeriod";
  static constexpr const char* kSecurityOption = "securityOption";
  static constexpr const char* kInitialNoOfRows = "initialNoOfRows";
  static constexpr const char* kGrowthRate = "growthRate";
  static constexpr const char* kGrowthPeriod = "growthPeriod";
  static constexpr const char* kDeleteRate = "deleteRate";
  static constexpr const char* kDeletePeriod = "deletePeriod";

  explicit ZEMDataLoad4Table(YvHalvernObject* partition) : partition_(partition) {}

  ZEMTableEnum::ConfidenceFactor get_ConfidenceFactor() const;
  long get_MaintenancePeriod() const;
  int get_SecurityOption() const;
  long get_InitialNoOfRows() const;
  short get_GrowthRate() const;
  ZEMTableEnum::Period get_GrowthPeriod() const;
  short get_DeleteRate() const;
  ZEMTableEnum::Period get_DeletePeriod() const;

  void set_ConfidenceFactor(ZEMTableEnum::ConfidenceFactor factor);
  void set_MaintenancePeriod(long weeks);
  void set_SecurityOption(int option);
  void set_InitialNoOfRows(long rows);
  void set_GrowthRate(short rate);
  void set_GrowthPeriod(ZEMTableEnum::Period period);
  void set_DeleteRate(short rate);
  void set_DeletePeriod(ZEMTableEnum::Period period);

 private:
  YvHalvernObject* partition_;
};
