#pragma once
// The user-object name of a table: eight parts in this order: prefix, name, variation, revision, two
// parts that callers leave empty, the authorization-ID text (the collection's full name) and the
// relational-system text (the system's full name).

#include "qdrum/gavel/GvString.h"

class ZEMTableUOName {
 public:
  ZEMTableUOName() = default;
  ZEMTableUOName(const GvString& prefix, const GvString& name, const GvString& variation,
                 const GvString& revision, const GvString& reserved1, const GvString& reserved2,
                 const GvString& authIDText, const GvString& rdbSystemText)
      : prefix_(prefix),
        name_(name),
        variation_(variation),
        revision_(revision),
        reserved1_(reserved1),
        reserved2_(reserved2),
        authID_(authIDText),
        system_(rdbSystemText) {}

  const GvString& get_Prefix() const { return prefix_; }
  const GvString& get_Name() const { return name_; }
  const GvString& get_Variation() const { return variation_; }
  const GvString& get_Revision() const { return revision_; }
  const GvString& get_Reserved1() const { return reserved1_; }
  const GvString& get_Reserved2() const { return reserved2_; }
  const GvString& get_AuthIDText() const { return authID_; }
  const GvString& get_RDBSystemText() const { return system_; }

 private:
  GvString prefix_, name_, variation_, revision_, reserved1_, reserved2_, authID_, system_;
};
