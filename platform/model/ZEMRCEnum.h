#pragma once
// The referential-constraint enumerations of the physical-design model.

class ZEMRCEnum {
 public:
  // What the database does with a child row when its parent row is deleted; 'A' is known only to
  // target version 259.
  enum DeleteOption : char { Restrict = 'R', Cascade = 'C', SetNull = 'N', NoAction = 'A' };
};
