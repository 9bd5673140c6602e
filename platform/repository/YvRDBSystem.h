#pragma once
// A relational database system (class "HalvernRDBSystem") with the target-version code of its
// database release.

#include "qdrum/repository/YvHalvernObject.h"

class YvRDBSystem : public YvHalvernObject {
 public:
  static constexpr const char* kClassName = "HalvernRDBSystem";
  static constexpr const char* kVersion = "version";

  int version() const { return static_cast<int>(attributeNumber(kVersion, 0)); }
  void setVersion(int version) { setAttributeNumber(kVersion, version); }

 private:
  friend class YvRepository;
  using YvHalvernObject::YvHalvernObject;
};
