#pragma once
// The status area of a product frame: the version of the object it shows.

#include "qdrum/gavel/GvString.h"

class YvHalvernObject;

class FLRStatusArea {
 public:
  // The version string of the object's repository key.
  void setVersionText(YvHalvernObject* object);
  void setVersionText(const GvString& text) { versionText_ = text; }
  const GvString& versionText() const { return versionText_; }
  // A frame may do without its status area.
  void setShown(bool shown) { shown_ = shown; }
  bool isShown() const { return shown_; }

 private:
  GvString versionText_;
  bool shown_ = true;
};
