#pragma once
// The relational-object presentor layer: the physical-design model object of the presentor and the
// target-version code.

#include "qdrum/presentation/QdrugWa.h"

using yvEnumRDBVersion = int;

class QdrurWa : public QdrugWa {
 public:
  QdrurWa(void* model, int releaseCode) : modelObject(model), rdbVersion(releaseCode) {}
  explicit QdrurWa(int releaseCode) : rdbVersion(releaseCode) {}

  void* modelObject = nullptr;
  yvEnumRDBVersion rdbVersion = 0;
};
