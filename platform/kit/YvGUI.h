#pragma once
// The GUI kit's settings: the version context searches run in unless a window says otherwise.

#include "qdrum/gavel/GvString.h"

class YvGUI {
 public:
  static YvGUI& current();
  const GvString& defaultVersion() const { return defaultVersion_; }
  void setDefaultVersion(const GvString& version) { defaultVersion_ = version; }
  void reset() { defaultVersion_ = "QDR:R1:MAIN"; }

 private:
  GvString defaultVersion_ = "QDR:R1:MAIN";
};
