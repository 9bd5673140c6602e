#pragma once
// A design description being written: objects (their members kept in the order of their keys),
// arrays, texts, integers and booleans, written as JSON indented by two spaces a level, as
// DesignImport reads it. It holds only what a dump puts in, so that a description of thousands of
// tables is built and written at little more than the cost of its texts.

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DesignJson {
 public:
  static DesignJson object() { return DesignJson(Kind::object); }
  static DesignJson array() { return DesignJson(Kind::array); }
  // An object with a "name".
  static DesignJson named(std::string name);

  // Null until it is given a member (an object) or an item (an array).
  DesignJson() = default;
  DesignJson(std::string text) : kind_(Kind::text), text_(std::move(text)) {}      // NOLINT: a value
  DesignJson(const char* text) : DesignJson(std::string(text)) {}                  // NOLINT
  DesignJson(bool flag) : kind_(Kind::literal), text_(flag ? "true" : "false") {}  // NOLINT
  template <std::integral Number>
  requires(!std::same_as<Number, bool>) DesignJson(Number number)
      : kind_(Kind::literal), text_(std::to_string(static_cast<long long>(number))) {}  // NOLINT

  // The value written as it will stand at `depth` in the description, for putting in its place
  // later: a description of thousands of tables holds each as its text rather than as values.
  DesignJson writtenAt(std::size_t depth) const;

  // An object's member, made (null) when it has none of that key.
  DesignJson& operator[](std::string_view key);
  void push_back(DesignJson item);
  // An array of objects, put in the order of their names (those of one name as they came).
  void sortByName();
  // Null, or an object or array without members or items.
  bool empty() const { return members_.empty(); }

  // The value as JSON text, its nested levels indented by two spaces. Throws nlohmann's type error
  // for a text that is not UTF-8.
  std::string dump() const;

 private:
  // A literal is a number or a boolean, held as it is written; a written value is one that was
  // written whole (writtenAt), its name kept as a member for putting it in name order.
  enum class Kind { null, object, array, text, literal, written };
  struct Member;
  explicit DesignJson(Kind kind) : kind_(kind) {}
  const std::string& name() const;
  void write(std::string& out, std::size_t depth) const;
  static void writeText(std::string& out, const std::string& text);

  Kind kind_ = Kind::null;
  std::string text_;
  // An object's members as they were made (written in the order of their keys), or an array's
  // items (without keys).
  std::vector<Member> members_;
};

struct DesignJson::Member {
  std::string key;
  DesignJson value;
};
