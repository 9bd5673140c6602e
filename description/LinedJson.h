#pragma once
// A JSON text parsed into a value that remembers, for every value in it, the line it starts on, so
// that a check of the content can name the line it refuses. A key given twice in one object is
// refused, as a description that means two things at once, and so is a text nested deeper than any
// description is. Parsing takes time and memory in proportion to the text.
//
// A large text can be parsed in parts: objects set aside are left empty in the value, and each is
// parsed on its own when it is wanted, with the lines of the whole text. A part's refusal may then
// differ from the one the whole text's parse gives (another fault may come first): `check` gives that.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class LinedJson {
 public:
  // Deeper than this many arrays and objects inside each other is no description.
  static constexpr std::size_t maxDepth = 100;

  // An object of the text, from its '{' to past its '}'.
  struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  // Parses `text`; DesignError with the line and the reason when it is no JSON or nested too deep.
  static LinedJson parse(std::string_view text);
  // The same, leaving the objects at `asides` (in text order, none inside another) empty.
  static LinedJson parse(std::string_view text, std::vector<Span> asides);
  // Refuses the text as `parse` does, without making its value: DesignError, or nothing when `parse`
  // takes it.
  static void check(std::string_view text);

  const nlohmann::json& value() const { return value_; }
  // The line of the value at a JSON pointer ("/systems/0/name"); the nearest enclosing value's line
  // when that value is missing.
  int lineOf(const std::string& pointer) const;

  // The number of the object set aside at `pointer` (of those the parse met, in text order), or none.
  std::optional<std::size_t> asideAt(const std::string& pointer) const;
  // Parses `part`, an object set aside in a text, whose '{' stands on `line` inside `depth` lists
  // and objects of that text; its pointers are those inside it.
  static LinedJson parsePart(std::string_view part, int line, std::size_t depth);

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
  // An object set aside: where it lies, the number of its (empty) value, and how deep it stands.
  struct Aside {
    Span span;
    std::uint32_t entry = 0;
    std::uint32_t depth = 0;
  };
  // Where a part's first character stands in the whole text.
  struct Start {
    int line = 1;
    std::size_t depth = 0;  // the lists and objects around it
  };
  static LinedJson parse(std::string_view text, std::vector<Span> asides, const Start& start);
  // The number of the value inside `entry` that a pointer's token names; none: entries_.size().
  std::size_t insideAt(const Entry& entry, const std::string& token) const;
  // The number of the value at `pointer`, or entries_.size() when there is none; `nearest` takes
  // the nearest enclosing value's instead.
  std::size_t entryAt(const std::string& pointer, bool nearest) const;

  nlohmann::json value_;
  std::vector<Entry> entries_;
  // The values inside each list (by position) and each object (by key, sorted), one run per value.
  std::vector<std::uint32_t> inside_;
  std::vector<std::string> keys_;  // beside inside_: a member's key, empty in a list
  std::vector<Aside> asides_;      // in text order
};
