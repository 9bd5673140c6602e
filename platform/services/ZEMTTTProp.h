#pragma once
// The design adviser's proposal of a table space for a table. The adviser hands it to the table
// window with zemgSetAdviserData (kind "Table space") and keeps it: whoever takes the table space over
// takes a copy of the handle.

#include "qdrum/model/ZEMTablespace.h"

class ZEMTTTProp {
 public:
  explicit ZEMTTTProp(const ZEMTablespace& tablespace) : tablespace_(tablespace) {}

  ZEMTablespace* get_selectedtablespace() { return &tablespace_; }

 private:
  ZEMTablespace tablespace_;
};
