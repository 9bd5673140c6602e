#pragma once
// What the backing store keeps of one repository object: its identity, attributes and relations (by
// object id, in relation order).

#include <map>
#include <string>
#include <vector>

struct YvObjectImage {
  long long id = 0;
  std::string className;
  std::string fullName;
  std::string versionString;
  std::string lastUpdate;
  std::map<std::string, std::string> attributes;
  std::map<std::string, std::vector<long long>> relations;
};
