#pragma once
// A page data object holding one number (the physical-designs page keeps one).

#include "pagekit/KData.h"
#include "pagekit/KDataFactory.h"

class QdrumtpfDataFactory : public KDataFactory {
 public:
  explicit QdrumtpfDataFactory(const GvString& name) : KDataFactory(name) {}
  KData* makeDataObject() const override;
  // Answers a fresh default object whatever it is given.
  KData* cloneDataObject(KData* original) const override;
};

class QdrumtpfData : public KData {
 public:
  static QdrumtpfDataFactory factory;

  QdrumtpfData() = default;
  QdrumtpfData(const QdrumtpfData&) = default;
  QdrumtpfData& operator=(const QdrumtpfData&) = default;
  ~QdrumtpfData() override = default;
  void init() override {}
  void save() override {}

  int value = 0;
};
