#pragma once
// The limit value of one partitioning column, the page data the limit-value panel shares through the
// data-object manager.

#include "gavel/GvString.h"
#include "pagekit/KData.h"
#include "pagekit/KDataFactory.h"

class ZEMKeyRange;

class QdrumtdaFactory : public KDataFactory {
 public:
  explicit QdrumtdaFactory(const GvString& name) : KDataFactory(name) {}
  KData* makeDataObject() const override;
  // Answers a fresh default object whatever it is given.
  KData* cloneDataObject(KData* original) const override;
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
