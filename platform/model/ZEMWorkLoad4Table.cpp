/*
 * Reads and writes a partition's workload directly as attributes of its repository object, so
 * nothing is cached and two views of one partition see each other's changes. The named frequency
 * getters and setters differ only in the attribute they hand to frequency and setFrequency.
 * Concurrency has its own pair because it is an enumeration with a different default.
 */
#include "qdrum/model/ZEMWorkLoad4Table.h"

#include "qdrum/repository/YvHalvernObject.h"

short ZEMWorkLoad4Table::frequency(const char* name) const {
  // A missing attribute yields -1, so a stored -1 cannot be told from a frequency that was never
  // set. The cast loses nothing for values written by setFrequency, which takes a short.
  return static_cast<short>(partition_->attributeNumber(name, -1));
}

void ZEMWorkLoad4Table::setFrequency(const char* name, short frequency) {
  partition_->setAttributeNumber(name, frequency);
}

ZEMTableEnum::Concurrency ZEMWorkLoad4Table::get_Concurrency() const {
  // The stored number is cast without a range check.
  return static_cast<ZEMTableEnum::Concurrency>(
      partition_->attributeNumber(kConcurrency, ZEMTableEnum::ConcurrencyNone));
}

short ZEMWorkLoad4Table::get_Select() const {
  return frequency(kSelect);
}
short ZEMWorkLoad4Table::get_Update() const {
  return frequency(kUpdate);
}
short ZEMWorkLoad4Table::get_Delete() const {
  return frequency(kDelete);
}
short ZEMWorkLoad4Table::get_Insert() const {
  return frequency(kInsert);
}
short ZEMWorkLoad4Table::get_UnloadReload() const {
  return frequency(kUnloadReload);
}
short ZEMWorkLoad4Table::get_Reorg() const {
  return frequency(kReorg);
}
short ZEMWorkLoad4Table::get_AlterTable() const {
  return frequency(kAlterTable);
}

void ZEMWorkLoad4Table::set_Concurrency(ZEMTableEnum::Concurrency concurrency) {
  partition_->setAttributeNumber(kConcurrency, concurrency);
}

void ZEMWorkLoad4Table::set_Select(short value) {
  setFrequency(kSelect, value);
}
void ZEMWorkLoad4Table::set_Update(short value) {
  setFrequency(kUpdate, value);
}
void ZEMWorkLoad4Table::set_Delete(short value) {
  setFrequency(kDelete, value);
}
void ZEMWorkLoad4Table::set_Insert(short value) {
  setFrequency(kInsert, value);
}
void ZEMWorkLoad4Table::set_UnloadReload(short value) {
  setFrequency(kUnloadReload, value);
}
void ZEMWorkLoad4Table::set_Reorg(short value) {
  setFrequency(kReorg, value);
}
void ZEMWorkLoad4Table::set_AlterTable(short value) {
  setFrequency(kAlterTable, value);
}
