#pragma once
// What the table and index presentors do alike when they open: bring a window already open for the
// object forward, and initialise the physical-design system from a repository version string.

class YvHalvernObject;

namespace qdr {
class PresentorOpening {
 public:
  // Answers whether a window for the object was brought forward.
  static bool bringForward(YvHalvernObject* model);
  static void initializeSystemFrom(YvHalvernObject* object);
};
}  // namespace qdr
