/*
 * Carries the four name parts of a collection as one value, set together at construction and
 * replaced by assigning a whole object.
 */
#pragma once
// The user-object name of a collection (authorization ID): prefix, name, variation, revision.

#include "qdrum/gavel/GvString.h"

class ZEMRCollUOName {
 public:
  ZEMRCollUOName() = default;
  ZEMRCollUOName(const GvString& prefix, const GvString& name, const GvString& variation,
                 const GvString& revision)
      : prefix_(prefix), name_(name), variation_(variation), revision_(revision) {}

  // The getters answer references into this object, so text needed beyond its lifetime must be
  // copied.
  const GvString& get_Prefix() const { return prefix_; }
  const GvString& get_Name() const { return name_; }
  const GvString& get_Variation() const { return variation_; }
  const GvString& get_Revision() const { return revision_; }

 private:
  GvString prefix_, name_, variation_, revision_;
};
