#pragma once
// The user-object name of a relational system: its name.

#include "qdrum/gavel/GvString.h"

class ZEMRDBSystemUOName {
 public:
  ZEMRDBSystemUOName() = default;
  explicit ZEMRDBSystemUOName(const GvString& name) : name_(name) {}

  const GvString& get_Name() const { return name_; }

 private:
  GvString name_;
};
