#pragma once
// The user-object name of a key or constraint: eight parts in this order: prefix, name, variation,
// revision and four parts that callers leave empty. Its full name is that of ZEMYvUserObjectName.

#include "qdrum/gavel/GvString.h"

class ZEMKeyUOName {
 public:
  ZEMKeyUOName() = default;
  ZEMKeyUOName(const GvString& prefix, const GvString& name, const GvString& variation,
               const GvString& revision, const GvString& reserved1, const GvString& reserved2,
               const GvString& reserved3, const GvString& reserved4)
      : prefix_(prefix),
        name_(name),
        variation_(variation),
        revision_(revision),
        reserved1_(reserved1),
        reserved2_(reserved2),
        reserved3_(reserved3),
        reserved4_(reserved4) {}

  const GvString& get_Prefix() const { return prefix_; }
  const GvString& get_Name() const { return name_; }
  const GvString& get_Variation() const { return variation_; }
  const GvString& get_Revision() const { return revision_; }

 private:
  GvString prefix_, name_, variation_, revision_, reserved1_, reserved2_, reserved3_, reserved4_;
};
