#pragma once
// What the backing store keeps of one repository object: its identity, the revision it was stored at,
// its attributes and its relations (by object id and class, in relation order).

#include <map>
#include <string>
#include <vector>

#include "repository/YvAttributes.h"

// A related object as the store names it: enough to stand for the object until it is read.
struct YvObjectRef {
  long long id = 0;
  std::string className;
  friend bool operator==(const YvObjectRef&, const YvObjectRef&) = default;
};

struct YvObjectImage {
  long long id = 0;
  std::string className;
  std::string fullName;
  std::string versionString;
  std::string lastUpdate;
  long long revision = 0;  // counts the stores of the object; 1 after the first
  YvAttributes attributes;
  std::map<std::string, std::vector<YvObjectRef>> relations;
};
