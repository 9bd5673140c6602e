#pragma once
// The catalog statistics of a table, as the last statistics run recorded them: the status of the
// table's primary key, the cardinality, the number of pages, the percentage of pages holding rows,
// the percentage of compressed rows, the record length and the timestamp of the run. They are kept
// with the table's repository object; a statistics object is a copy that the table fills
// (ZEMTable::get_TableStatistics) and that is written back with ZEMTable::set_TableStatistics.

#include "qdrum/gavel/GvString.h"

class YvHalvernObject;

class ZEMTableStatistics {
 public:
  // Status codes of the primary key.
  static constexpr char undefined = 0;
  static constexpr char noPrimaryKey = ' ';
  static constexpr char noPrimaryKeyIndex = 'I';
  static constexpr char hasPrimaryKeyIndex = 'X';

  ZEMTableStatistics() = default;
  // Statistics of the table whose repository object this is (not owned).
  explicit ZEMTableStatistics(YvHalvernObject* table) : table_(table) {}

  YvHalvernObject* tableObject() const { return table_; }

  char get_Status() const { return status_; }
  int get_Cardinality() const { return cardinality_; }
  int get_NPages() const { return nPages_; }
  short get_PCTPages() const { return pctPages_; }
  short get_PCTROWCOMP() const { return pctRowComp_; }
  short get_RecLength() const { return recLength_; }
  // The timestamp text of the run ("YYYY-MM-DD-HH.MM.SS.NNNNNN"), empty when unknown.
  void get_RUNSTATSDate(GvString& text) const { text = runstats_; }

  void set_Status(char status) { status_ = status; }
  void set_Cardinality(int cardinality) { cardinality_ = cardinality; }
  void set_NPages(int pages) { nPages_ = pages; }
  void set_PCTPages(short percent) { pctPages_ = percent; }
  void set_PCTROWCOMP(short percent) { pctRowComp_ = percent; }
  void set_RecLength(short length) { recLength_ = length; }
  void set_RUNSTATSDate(const GvString& text) { runstats_ = text; }

 private:
  YvHalvernObject* table_ = nullptr;
  char status_ = undefined;
  int cardinality_ = 0;
  int nPages_ = 0;
  short pctPages_ = 0;
  short pctRowComp_ = 0;
  short recLength_ = 0;
  GvString runstats_;
};
