#pragma once
// A key-range row whose limit values come from the limit-key text of one partition of a partitioned
// index: the values in the text's order (the order of the index's key columns) fill slots 1, 2, 3 ...
// A comma ends a value unless it stands within quotes; an apostrophe and a double quote both open and
// close the quotes. Values keep their quotes and blanks.

#include "qdrum/storage_pages/QdrumtcrObject.h"

class QdrumicrObject : public QdrumtcrObject {
 public:
  QdrumicrObject(GvString limitKey, int number);

  const GvString& limitKey() const { return limitKey_; }
  void init(ZEMGPartitionInfoBag* infos) override;
  // The value that starts at the 1-based character `position`, which moves past it and its comma;
  // false when the position lies beyond the end of the text.
  bool getNextValue(GvString& value, int& position) const;

 private:
  GvString limitKey_;
};
