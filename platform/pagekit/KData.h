#pragma once
// A shared page data object: what a page hands to another window or keeps beyond its controls.

#include "qdrum/gavel/GvVBase.h"

class KData : public virtual GvVBase {
 public:
  virtual void init() {}
  virtual void save() {}
};
