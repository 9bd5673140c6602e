#pragma once
// A relational database system (class "HalvernRDBSystem") with the target-version code of its
// database release.

#include "qdrum/repository/YvHalvernObject.h"

class YvRDBSystem : public YvHalvernObject {
 public:
  static constexpr const char* kClassName = "HalvernRDBSystem";

  int version() const { return static_cast<int>(attributeNumber("version", 0)); }
  void setVersion(int version) { setAttributeNumber("version", version); }

 private:
  friend class YvRepository;
  using YvHalvernObject::YvHalvernObject;
};
