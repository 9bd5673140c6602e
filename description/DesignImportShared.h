#pragma once
// The objects the tables of one import refer to, which the import holds while it lets go of each
// table once written: systems, collections, data elements, databases, table spaces and physical
// designs, each looked up or made once and found again by its kind, its system and its name.

#include <map>
#include <string>
#include <tuple>
#include <vector>

class YvHalvernObject;

class DesignImportShared {
 public:
  enum class Kind { system, collection, dataElement, database, tablespace, design };

  // The object kept under that kind, system and name, or null.
  YvHalvernObject* find(Kind kind, const std::string& system, const std::string& name) const {
    auto found = byName_.find({kind, system, name});
    return found == byName_.end() ? nullptr : found->second;
  }
  void keep(Kind kind, const std::string& system, const std::string& name, YvHalvernObject* object) {
    if (!object || !byName_.emplace(std::tuple{kind, system, name}, object).second) return;
    objects_.push_back(object);
  }
  // Every object kept, in the order kept: for the repository to store and to leave in memory.
  const std::vector<YvHalvernObject*>& objects() const { return objects_; }

 private:
  std::map<std::tuple<Kind, std::string, std::string>, YvHalvernObject*> byName_;
  std::vector<YvHalvernObject*> objects_;
};
