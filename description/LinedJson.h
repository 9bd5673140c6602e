#pragma once
// A JSON text parsed into a value that remembers, for every value in it, the line it starts on, so
// that a check of the content can name the line it refuses. A key given twice in one object is
// refused, as a description that means two things at once, and so is a text nested deeper than any
// description is. Parsing takes time and memory in proportion to the text.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class LinedJson {
 public:
  // Deeper than this many arrays and objects inside each other is no description.
  static constexpr std::size_t maxDepth = 100;

  // Parses `text`; DesignError with the line and the reason when it is no JSON or nested too deep.
  static LinedJson parse(const std::string& text);

  const nlohmann::json& value() const { return value_; }
  // The line of the value at a JSON pointer ("/systems/0/name"); the nearest enclosing value's line
  // when that value is missing.
  int lineOf(const std::string& pointer) const;

 private:
  class Builder;
  // Each value of the text by its number (in the order the values start; the whole text's value is 0):
  // its line and, for a list or an object, where the numbers of the values inside it are.
  struct Entry {
    int line = 1;
    std::uint32_t firstInside = 0;  // into inside_
    std::uint32_t countInside = 0;
    bool object = false;
  };
  // The number of the value inside `entry` that a pointer's token names; none: entries_.size().
  std::size_t insideAt(const Entry& entry, const std::string& token) const;

  nlohmann::json value_;
  std::vector<Entry> entries_;
  // The values inside each list (by position) and each object (by key, sorted), one run per value.
  std::vector<std::uint32_t> inside_;
  std::vector<std::string> keys_;  // beside inside_: a member's key, empty in a list
};
