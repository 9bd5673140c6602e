#pragma once
// What the backing store keeps of one repository object: its identity, the revision it was stored at,
// its attributes and its relations (by object id and class, in relation order).

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qdrum/repository/YvAttributes.h"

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

// The same as a view of texts that someone else holds: what a store reads out of a row or writes
// from an object in memory, without copying every text into an image of its own. Valid only while
// what it looks at is unchanged.
struct YvObjectRow {
  struct Member {
    std::string_view relation;
    long long id = 0;
    std::string_view className;
  };

  long long id = 0;
  std::string_view className;
  std::string_view fullName;
  std::string_view versionString;
  std::string_view lastUpdate;
  long long revision = 0;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;  // in name order
  std::vector<Member> members;  // those of one relation together, in relation order; relations in name order

  // Keeps the room of the arrays, for the next row.
  void clear() {
    attributes.clear();
    members.clear();
  }
  static YvObjectRow of(const YvObjectImage& image);
  YvObjectImage image() const;
};
