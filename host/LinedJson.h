#pragma once
// A JSON text parsed into a value that remembers, for every value in it, the line it starts on, so
// that a check of the content can name the line it refuses. A key given twice in one object is
// refused, as a description that means two things at once.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

class LinedJson {
 public:
  // Parses `text`; DesignError with the line and the reason when it is no JSON.
  static LinedJson parse(const std::string& text);

  const nlohmann::json& value() const { return value_; }
  // The line of the value at a JSON pointer ("/systems/0/name"); the nearest enclosing value's line
  // when that value is missing.
  int lineOf(const std::string& pointer) const;

 private:
  class Builder;
  nlohmann::json value_;
  std::map<std::string, int> lines_;
};
