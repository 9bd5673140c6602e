#pragma once
// A page data object holding one number (made only through its factory).

#include "qdrum/table_designer/shared/DataFactory.h"

class ZEMGRangePanelData;

class ZEMGRangePanelDataFactory : public qdr::DataFactory<ZEMGRangePanelData> {
 public:
  using qdr::DataFactory<ZEMGRangePanelData>::DataFactory;
};

class ZEMGRangePanelData : public KData {
 public:
  static ZEMGRangePanelDataFactory factory;

  ZEMGRangePanelData() = default;
  ZEMGRangePanelData(const ZEMGRangePanelData&) = default;
  ZEMGRangePanelData& operator=(const ZEMGRangePanelData&) = default;
  ~ZEMGRangePanelData() override = default;
  void init() override {}
  void save() override {}

  short value = 0;  // a 16-bit number
};
