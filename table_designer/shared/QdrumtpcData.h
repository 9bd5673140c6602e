#pragma once
// A page data object holding one number (made only through its factory).

#include "qdrum/table_designer/shared/DataFactory.h"

class QdrumtpcData;

class QdrumtpcDataFactory : public qdr::DataFactory<QdrumtpcData> {
 public:
  using qdr::DataFactory<QdrumtpcData>::DataFactory;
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
