#pragma once
// A user-object name and its full-name text. Full names read
//   [PREFIX:]NAME[<VARIATION:REVISION>]
// the suffix present when the variation or the revision is set. A table's NAME is qualified by its
// collection ("SYSADM.EMPLOYEE<TEST:2>"); systems and collections stand alone ("PRODSYS", "SYSADM").

#include "qdrum/gavel/GvString.h"

class ZEMYvUserObjectName {
 public:
  ZEMYvUserObjectName() = default;
  // Parses a full name; text that does not fit the pattern is taken as a plain name.
  explicit ZEMYvUserObjectName(const GvString& fullName);
  ZEMYvUserObjectName(const GvString& prefix, const GvString& name, const GvString& variation,
                      const GvString& revision);

  const GvString& get_Prefix() const { return prefix_; }
  const GvString& get_Name() const { return name_; }
  const GvString& get_Variation() const { return variation_; }
  const GvString& get_Revision() const { return revision_; }
  GvString get_FullName() const { return compose(prefix_, name_, variation_, revision_); }

  static GvString compose(const GvString& prefix, const GvString& name, const GvString& variation,
                          const GvString& revision);

 private:
  GvString prefix_;
  GvString name_;
  GvString variation_;
  GvString revision_;
};
