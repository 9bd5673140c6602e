#include "qdrum/model/ZEMPhysicalDesignObject.h"

#include "qdrum/gavel/GvException.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/repository/YvRepository.h"

bool ZEMPhysicalDesignObject::isNull() const {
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
  object.setAttribute("prefix", prefix);
  object.setAttribute("name", name);
  object.setAttribute("variation", variation);
  object.setAttribute("revision", revision);
  refreshFullName(object);
}

void ZEMPhysicalDesignObject::refreshFullName(YvHalvernObject& object) {
  GvString name = object.attributeText("name");
  GvString qualifier = object.attributeText("qualifier");
  if (!qualifier.isEmpty()) name = qualifier + "." + name;
  object.setFullName(ZEMYvUserObjectName::compose(object.attributeText("prefix"), name,
                                                  object.attributeText("variation"),
                                                  object.attributeText("revision")));
}

GvString ZEMPhysicalDesignObject::get_Name() const {
  return get_UOName().get_Name();
}

ZEMYvUserObjectName ZEMPhysicalDesignObject::get_UOName() const {
  const YvHalvernObject& object = live();
  if (!object.attribute("name")) return ZEMYvUserObjectName(object.getFullName());
  return ZEMYvUserObjectName(object.attributeText("prefix"), object.attributeText("name"),
                             object.attributeText("variation"), object.attributeText("revision"));
}

GvString ZEMPhysicalDesignObject::get_AnnotationText() const {
  return live().attributeText("annotationText");
}

void ZEMPhysicalDesignObject::set_AnnotationText(const GvString& text) {
  live().setAttribute("annotationText", text);
}

void ZEMPhysicalDesignObject::deleteFromModel() {
  YvHalvernObject& object = live();
  object.repository().deleteFromModel(&object);
}
