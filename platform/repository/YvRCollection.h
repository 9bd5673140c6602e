#pragma once
// A collection (authorization ID, class "HalvernRCollection") on a relational system; tables lie in
// collections.

#include "qdrum/repository/YvHalvernObject.h"

class YvRDBSystem;

class YvRCollection : public YvHalvernObject {
 public:
  static constexpr const char* kClassName = "HalvernRCollection";
  static constexpr const char* kOnSystem = "pOnSystem";

  YvRDBSystem* system() const;

 private:
  friend class YvRepository;
  using YvHalvernObject::YvHalvernObject;
};
