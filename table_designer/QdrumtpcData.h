#pragma once
// A page data object holding one number (made only through its factory).

#include "pagekit/KData.h"
#include "pagekit/KDataFactory.h"

class QdrumtpcDataFactory : public KDataFactory {
 public:
  explicit QdrumtpcDataFactory(const GvString& name) : KDataFactory(name) {}
  KData* makeDataObject() const override;
  // Answers a fresh default object whatever it is given.
  KData* cloneDataObject(KData* original) const override;
};

class QdrumtpcData : public KData {
 public:
  static QdrumtpcDataFactory factory;

  QdrumtpcData() = default;
  QdrumtpcData(const QdrumtpcData&) = default;
  QdrumtpcData& operator=(const QdrumtpcData&) = default;
  ~QdrumtpcData() override = default;
  void init() override {}
  void save() override {}

  int value = 0;
};
