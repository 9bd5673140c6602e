/*
 * Implements the shared handle operations on the attributes of a repository object, reached
 * through live(), which throws for a null handle. A name is kept twice, as separate parts and as a
 * composed full name. set_FullName therefore writes the parts first and then lets refreshFullName
 * derive the full name from them.
 */
#include "qdrum/model/ZEMPhysicalDesignObject.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/repository/YvRepository.h"

bool ZEMPhysicalDesignObject::isNull() const {
  // A handle keeps its pointer after a deletion, so the object itself is asked too. Deleting it
  // makes all handles on it null at once.
  return !object_ || object_->isDeleted();
}

YvHalvernObject& ZEMPhysicalDesignObject::live() const {
  if (isNull()) throw GvInvalidRequest("The model object is null");
  return *object_;
}

GvString ZEMPhysicalDesignObject::get_FullName() const {
  return live().getFullName();
}

void ZEMPhysicalDesignObject::set_FullName(const GvString& prefix, const GvString& name,
                                           const GvString& variation, const GvString& revision) {
  YvHalvernObject& object = live();
  object.setAttribute(kPrefix, prefix);
  object.setAttribute(kName, name);
  object.setAttribute(kVariation, variation);
  object.setAttribute(kRevision, revision);
  refreshFullName(object);
}

// Whoever changes the qualifier or a name part directly must call this afterwards, or the full
// name goes on showing the old text.
void ZEMPhysicalDesignObject::refreshFullName(YvHalvernObject& object) {
  GvString name = object.attributeText(kName);
  GvString qualifier = object.attributeText(kQualifier);
  // Qualifier "PROD" and name "ORDERS" give "PROD.ORDERS" as the name passed to compose; the
  // stored name attribute stays "ORDERS".
  if (!qualifier.isEmpty()) name = qualifier + "." + name;
  object.setFullName(ZEMYvUserObjectName::compose(object.attributeText(kPrefix), name,
                                                  object.attributeText(kVariation),
                                                  object.attributeText(kRevision)));
}

GvString ZEMPhysicalDesignObject::get_Name() const {
  return get_UOName().get_Name();
}

ZEMYvUserObjectName ZEMPhysicalDesignObject::get_UOName() const {
  const YvHalvernObject& object = live();
  // An object without a name attribute has its parts read out of its full name instead.
  if (!object.attribute(kName)) return ZEMYvUserObjectName(object.getFullName());
  return ZEMYvUserObjectName(object.attributeText(kPrefix), object.attributeText(kName),
                             object.attributeText(kVariation), object.attributeText(kRevision));
}

GvString ZEMPhysicalDesignObject::get_AnnotationText() const {
  return live().attributeText(kAnnotationText);
}

void ZEMPhysicalDesignObject::set_AnnotationText(const GvString& text) {
  live().setAttribute(kAnnotationText, text);
}

void ZEMPhysicalDesignObject::deleteFromModel() {
  YvHalvernObject& object = live();
  object.repository().deleteFromModel(&object);
}
