#pragma once

// The common virtual base of the class library's data classes.
class GvVBase {
 public:
  virtual ~GvVBase() = default;
};
