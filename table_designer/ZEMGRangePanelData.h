#pragma once
// A page data object holding one number (made only through its factory).

#include "pagekit/KData.h"
#include "pagekit/KDataFactory.h"

class ZEMGRangePanelDataFactory : public KDataFactory {
 public:
  explicit ZEMGRangePanelDataFactory(const GvString& name) : KDataFactory(name) {}
  KData* makeDataObject() const override;
  // Answers a fresh default object whatever it is given.
  KData* cloneDataObject(KData* original) const override;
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
