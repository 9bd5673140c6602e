/*
 * Reads and writes the load figures straight through to the partition's attributes. Nothing is
 * cached here, so two views of one partition see each other's changes. Each getter hands the
 * repository the default to answer when the attribute is absent, then casts the number to its own
 * type. The view neither creates nor deletes the partition, which must be there for as long as the
 * view is used.
 */
#include "qdrum/model/ZEMDataLoad4Table.h"

#include "qdrum/repository/YvHalvernObject.h"

// The number is cast without a check against the enumerators; NoConfidenceFactor stands for a
// partition that has none.
ZEMTableEnum::ConfidenceFactor ZEMDataLoad4Table::get_ConfidenceFactor() const {
  return static_cast<ZEMTableEnum::ConfidenceFactor>(
      partition_->attributeNumber(kConfidenceFactor, ZEMTableEnum::NoConfidenceFactor));
}

long ZEMDataLoad4Table::get_MaintenancePeriod() const {
  return static_cast<long>(partition_->attributeNumber(kMaintenancePeriod, 0));
}

int ZEMDataLoad4Table::get_SecurityOption() const {
  return static_cast<int>(partition_->attributeNumber(kSecurityOption, 0));
}

long ZEMDataLoad4Table::get_InitialNoOfRows() const {
  return static_cast<long>(partition_->attributeNumber(kInitialNoOfRows, 0));
}

// The cast narrows the repository's number to a short; what set_GrowthRate stores fits, since it
// takes a short.
short ZEMDataLoad4Table::get_GrowthRate() const {
  return static_cast<short>(partition_->attributeNumber(kGrowthRate, 0));
}

ZEMTableEnum::Period ZEMDataLoad4Table::get_GrowthPeriod() const {
  return static_cast<ZEMTableEnum::Period>(
      partition_->attributeNumber(kGrowthPeriod, ZEMTableEnum::NoPeriod));
}

short ZEMDataLoad4Table::get_DeleteRate() const {
  return static_cast<short>(partition_->attributeNumber(kDeleteRate, 0));
}

ZEMTableEnum::Period ZEMDataLoad4Table::get_DeletePeriod() const {
  return static_cast<ZEMTableEnum::Period>(
      partition_->attributeNumber(kDeletePeriod, ZEMTableEnum::NoPeriod));
}

void ZEMDataLoad4Table::set_ConfidenceFactor(ZEMTableEnum::ConfidenceFactor factor) {
  partition_->setAttributeNumber(kConfidenceFactor, factor);
}

// The number is stored as given, without conversion, so get_MaintenancePeriod answers in the same
// unit.
void ZEMDataLoad4Table::set_MaintenancePeriod(long weeks) {
  partition_->setAttributeNumber(kMaintenancePeriod, weeks);
}

void ZEMDataLoad4Table::set_SecurityOption(int option) {
  partition_->setAttributeNumber(kSecurityOption, option);
}

void ZEMDataLoad4Table::set_InitialNoOfRows(long rows) {
  partition_->setAttributeNumber(kInitialNoOfRows, rows);
}

void ZEMDataLoad4Table::set_GrowthRate(short rate) {
  partition_->setAttributeNumber(kGrowthRate, rate);
}

// Stores the period alone; the growth rate is a separate attribute and keeps its value.
void ZEMDataLoad4Table::set_GrowthPeriod(ZEMTableEnum::Period period) {
  partition_->setAttributeNumber(kGrowthPeriod, period);
}

void ZEMDataLoad4Table::set_DeleteRate(short rate) {
  partition_->setAttributeNumber(kDeleteRate, rate);
}

void ZEMDataLoad4Table::set_DeletePeriod(ZEMTableEnum::Period period) {
  partition_->setAttributeNumber(kDeletePeriod, period);
}
