#pragma once
// The limit value of one partitioning column, the page data the limit-value panel shares through the
// data-object manager.

#include "qdrum/gavel/GvString.h"
#include "qdrum/table_designer/shared/DataFactory.h"

class ZEMKeyRange;

class Qdrumtda;

class QdrumtdaFactory : public qdr::DataFactory<Qdrumtda> {
 public:
  using qdr::DataFactory<Qdrumtda>::DataFactory;
};

class Qdrumtda : public KData {
 public:
  static QdrumtdaFactory factory;

  Qdrumtda() = default;
  Qdrumtda(const Qdrumtda&) = default;
  Qdrumtda& operator=(const Qdrumtda&) = default;
  ~Qdrumtda() override = default;
  void init() override {}
  void save() override {}

  ZEMKeyRange* range = nullptr;  // not owned
  GvString column;
  GvString limit;
};
