#pragma once
// A list of physical designs: handles kept as copies, in the order added.

#include "qdrum/gavel/GvSequence.h"
#include "qdrum/model/ZEMPhysicalDesign.h"

class ZEMGPhysicalDesignList : public GvSequence<ZEMPhysicalDesign> {
 public:
  ZEMGPhysicalDesignList() : GvSequence<ZEMPhysicalDesign>(10) {}
};
