#pragma once
// The base of the model classes: a handle on a repository object. Copying a handle gives a second
// handle on the same object; destroying a handle leaves the object alone. A handle that wraps no
// object, or one whose object was deleted from the model, is null. Operations on a null handle throw
// GvInvalidRequest; repository failures arrive as RKException*.

#include "qdrum/gavel/GvString.h"
#include "qdrum/model/ZEMYvUserObjectName.h"

class YvHalvernObject;

class ZEMPhysicalDesignObject {
 public:
  // The attributes of a named object in the repository: the parts of its name, the qualifier its full
  // name starts with, and its annotation.
  static constexpr const char* kPrefix = "prefix";
  static constexpr const char* kName = "name";
  static constexpr const char* kVariation = "variation";
  static constexpr const char* kRevision = "revision";
  static constexpr const char* kQualifier = "qualifier";
  static constexpr const char* kAnnotationText = "annotationText";

  ZEMPhysicalDesignObject() = default;
  explicit ZEMPhysicalDesignObject(YvHalvernObject* object) : object_(object) {}
  virtual ~ZEMPhysicalDesignObject() = default;
  ZEMPhysicalDesignObject(const ZEMPhysicalDesignObject&) = default;
  ZEMPhysicalDesignObject& operator=(const ZEMPhysicalDesignObject&) = default;

  bool isNull() const;
  // The wrapped repository object (still answered after the object was deleted from the model).
  YvHalvernObject* getCacheObject() const { return object_; }

  GvString get_FullName() const;
  // Names the object; the full name follows the format of ZEMYvUserObjectName.
  void set_FullName(const GvString& prefix, const GvString& name, const GvString& variation,
                    const GvString& revision);
  GvString get_Name() const;
  ZEMYvUserObjectName get_UOName() const;
  GvString get_AnnotationText() const;
  void set_AnnotationText(const GvString& text);
  // Removes the object (and its parts) from the model; the next store deletes it from the repository.
  void deleteFromModel();

  friend bool operator==(const ZEMPhysicalDesignObject& a, const ZEMPhysicalDesignObject& b) {
    return a.object_ == b.object_;
  }

 protected:
  // The wrapped object; throws GvInvalidRequest for a null handle.
  YvHalvernObject& live() const;
  // Recomputes the repository full name from the name parts and the qualifier.
  static void refreshFullName(YvHalvernObject& object);

  YvHalvernObject* object_ = nullptr;
};
