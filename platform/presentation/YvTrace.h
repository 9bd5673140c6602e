#pragma once

#include "qdrum/gavel/GvString.h"

// The presentation framework's trace services.
class YvTrace {
 public:
  // Writes what the repository cache holds for the object of that full name to the trace.
  static void yvDumpCache(const GvString& name, int level);
};
