#pragma once
// A page data object holding one number (the physical-designs page keeps one).

#include "qdrum/table_designer/shared/DataFactory.h"

class QdrumtpfData;

class QdrumtpfDataFactory : public qdr::DataFactory<QdrumtpfData> {
 public:
  using qdr::DataFactory<QdrumtpfData>::DataFactory;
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
