#pragma once
// A physical design of the model: a handle on a repository grouping object (class
// "HalvernTRDPhysicalDesign") that contains tables. Its full name is its name, with
// "<VARIATION:REVISION>" when either is set. Tables name the designs that contain them.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMPDOList.h"
#include "qdrum/model/ZEMPhysicalDesignObject.h"

class ZEMPhysicalDesign : public ZEMPhysicalDesignObject {
 public:
  static constexpr const char* kClassName = "HalvernTRDPhysicalDesign";

  ZEMPhysicalDesign() = default;
  // A handle on an existing repository design (the flag is the model's own and is kept as given).
  ZEMPhysicalDesign(YvHalvernObject* object, int flag);
  // Creates a design in the current repository, in the default version; one of that full name in that
  // version exists already: RKException*.
  explicit ZEMPhysicalDesign(const ZEMYvUserObjectName& name);

  // The repository object of the design with that full name in that version, or null.
  static YvHalvernObject* findNamed(const GvString& versionString, const ZEMYvUserObjectName& name);
  // Every design of the current repository in that version, by full name.
  static ZEMPDOList<ZEMPhysicalDesign> allInVersion(const GvString& versionString);
};
