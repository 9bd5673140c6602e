#pragma once
// A shared data element (class "HalvernDataElement"): a type definition that columns of type origin
// SHARED use instead of their own.

#include "repository/YvHalvernObject.h"

class YvDataElement : public YvHalvernObject {
 public:
  static constexpr const char* kClassName = "HalvernDataElement";

  int dataType() const;  // a ZEMColumnEnum::DataType code; 13 (undefined) when not set
  int length() const;
  short precision() const;
  short scale() const;
  void setType(int dataType, int length, short precision, short scale);

 private:
  friend class YvRepository;
  using YvHalvernObject::YvHalvernObject;
};
