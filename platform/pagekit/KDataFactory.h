#pragma once
// Makes page data objects of one class, by name. A factory is also the key under which the data-object
// manager keeps that class's shared object.

#include <vector>

#include "qdrum/gavel/GvString.h"
#include "qdrum/gavel/GvVBase.h"

class KData;

class KDataFactory : public virtual GvVBase {
 public:
  explicit KDataFactory(const GvString& name);
  // The manager drops the shared object of a factory that goes away.
  ~KDataFactory() override;
  KDataFactory(const KDataFactory&) = delete;
  KDataFactory& operator=(const KDataFactory&) = delete;

  // The caller owns the object returned.
  virtual KData* makeDataObject() const = 0;
  virtual KData* cloneDataObject(KData* original) const = 0;
  const GvString& name() const { return name_; }

  // The factories that exist now, by name in the order they were built, and every construction
  // ("+name") and destruction ("-name") in this process: a library's factories live from its load to
  // its unload.
  static std::vector<GvString> liveFactories();
  static const std::vector<GvString>& history();

 private:
  GvString name_;
};
