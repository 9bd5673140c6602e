#pragma once
// What every page-data factory of the library does: make a default object of its data class, also when
// asked for a clone.

#include "qdrum/pagekit/KData.h"
#include "qdrum/pagekit/KDataFactory.h"

namespace qdr {
template <class Data>
class DataFactory : public KDataFactory {
 public:
  explicit DataFactory(const GvString& name) : KDataFactory(name) {}
  KData* makeDataObject() const override { return new Data(); }
  // Answers a fresh default object whatever it is given.
  KData* cloneDataObject(KData*) const override { return new Data(); }
};
}  // namespace qdr
