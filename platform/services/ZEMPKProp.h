#pragma once
// The design adviser's proposal of a primary key: the columns it proposes, in key order. The adviser
// hands it to the table window with zemgSetAdviserData (kind "Primary key").

#include "qdrum/model/ZEMColumn.h"
#include "qdrum/model/ZEMPDOList.h"

class ZEMPKProp {
 public:
  explicit ZEMPKProp(ZEMPDOList<ZEMColumn> columns) : columns_(std::move(columns)) {}

  const ZEMPDOList<ZEMColumn>& get_listOfPKColumns() const { return columns_; }

 private:
  ZEMPDOList<ZEMColumn> columns_;
};
