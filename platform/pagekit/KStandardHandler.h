#pragma once
// The standard handler of the page protocol: fill controls, defaults, take over and store the shared
// page data, copy controls into the data and the two page checks. Defaults do nothing and answer false.

#include "qdrum/gavel/GvEvent.h"
#include "qdrum/gavel/GvHandler.h"

namespace KStandardEventId {
constexpr unsigned long setControls = 6071;
constexpr unsigned long setDefaults = 6072;
constexpr unsigned long queryControls = 6075;
constexpr unsigned long requiredControls = 6076;  // the second page check
constexpr unsigned long validateControls = 6077;  // the first page check
constexpr unsigned long actionComplete = 6078;
constexpr unsigned long clearControls = 6079;
constexpr unsigned long getData = 6080;
constexpr unsigned long setData = 6081;
}  // namespace KStandardEventId

class KStandardHandler : public GvHandler {
 public:
  bool dispatchHandlerEvent(GvEvent& event) override;

 protected:
  virtual bool setControls(GvEvent&) { return false; }
  virtual bool setDefaults(GvEvent&) { return false; }
  virtual bool getData(GvEvent&) { return false; }
  virtual bool setData(GvEvent&) { return false; }
  virtual bool queryControls(GvEvent&) { return false; }
  virtual bool requiredControls(GvEvent&) { return false; }
  virtual bool validateControls(GvEvent&) { return false; }
  virtual bool actionComplete(GvEvent&) { return false; }
  virtual bool clearControls(GvEvent&) { return false; }
};
