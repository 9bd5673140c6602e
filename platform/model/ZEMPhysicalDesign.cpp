/*
 * Creates and finds physical designs by scanning the current repository's objects of one class.
 * Version text and full name together identify a design, so the same name can exist in two
 * versions. The creating constructor looks for a clash, makes the object and then writes the name
 * parts, from which the base class composes the full name that findNamed compares.
 */
#include "qdrum/model/ZEMPhysicalDesign.h"

#include <algorithm>
#include <vector>

#include "qdrum/gavel/GvException.h"
#include "qdrum/model/ZEMPDDSystem.h"
#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvRepository.h"

ZEMPhysicalDesign::ZEMPhysicalDesign(YvHalvernObject* object, int) : ZEMPhysicalDesignObject(object) {}

ZEMPhysicalDesign::ZEMPhysicalDesign(const ZEMYvUserObjectName& name) {
  // This refusal and the next come before create, so a failed check adds no object to the
  // repository.
  if (name.get_Name().isEmpty()) throw GvInvalidRequest("A physical design needs a name");
  GvString version = ZEMPDDSystem::getDefaultVersion();
  if (findNamed(version, name))
    throw new RKException("A physical design named " + name.get_FullName() + " exists already");
  object_ = YvRepository::current().create(kClassName, version);
  set_FullName(name.get_Prefix(), name.get_Name(), name.get_Variation(), name.get_Revision());
}

YvHalvernObject* ZEMPhysicalDesign::findNamed(const GvString& versionString,
                                              const ZEMYvUserObjectName& name) {
  GvString fullName = name.get_FullName();
  for (YvHalvernObject* object : YvRepository::current().objectsOfClass(kClassName)) {
    if (object->versionString() == versionString && object->getFullName() == fullName) return object;
  }
  return nullptr;
}

ZEMPDOList<ZEMPhysicalDesign> ZEMPhysicalDesign::allInVersion(const GvString& versionString) {
  std::vector<YvHalvernObject*> designs;
  for (YvHalvernObject* object : YvRepository::current().objectsOfClass(kClassName)) {
    if (object->versionString() == versionString) designs.push_back(object);
  }
  // The repository pointers are sorted before handles are made from them, because ZEMPDOList has
  // no way to reorder its elements.
  std::sort(designs.begin(), designs.end(), [](const YvHalvernObject* a, const YvHalvernObject* b) {
    return a->getFullName() < b->getFullName();
  });
  ZEMPDOList<ZEMPhysicalDesign> list;
  for (YvHalvernObject* object : designs) list.add(ZEMPhysicalDesign(object, 0));
  return list;
}
