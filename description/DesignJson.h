#pragma once
// A design description written as it is made: JSON indented by two spaces a level, as DesignImport
// reads it, straight into its text. Whatever order a dump puts them in, an object's members are
// written in the order of their keys and an array's named objects in the order of their names (those
// of one name as they were put): only what is out of order is moved, once, when its object or array
// ends. So a description of thousands of tables costs little more than writing its texts.
//
// A member's key is one of the description's own words (a literal), each put once an object.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DesignJson {
 public:
  class Object;
  class Array;
  // What becomes of an object or an array that is given nothing: written empty, or left out.
  enum class IfEmpty { write, drop };

  // Told of a text that is no UTF-8, as it is written: the key of the member it is (or is in) and
  // the bytes that were written as U+FFFD.
  using BadText = std::function<void(std::string_view key, std::string_view bytes)>;

  // The description whose members `fill` puts into its outermost object, with a line end after it.
  // A text that is no UTF-8 is written with each byte that is no part of a character replaced by
  // U+FFFD, and `badText` is told.
  template <class Fill>
  static std::string document(const BadText& badText, Fill&& fill);
  template <class Fill>
  static std::string document(Fill&& fill) {
    return document(BadText(), fill);
  }

 private:
  // A member of an object or an item of an array as it stands in the text: from the comma or line end
  // before it, its indent, to the end of its value. A named item's name is kept in `names_`.
  struct Entry {
    std::string_view key;
    std::size_t nameAt = 0, nameSize = 0;
    std::size_t start = 0, begin = 0, end = 0;
  };

  DesignJson() = default;
  std::string_view nameOf(const Entry& entry) const { return {names_.data() + entry.nameAt, entry.nameSize}; }
  // Starts an entry of the object or array whose entries start at `base`, `depth` levels in.
  void beginEntry(std::size_t base, std::size_t depth, std::string_view key);
  void endEntry() { entries_.back().end = out_.size(); }
  // Ends the object or array whose entries start at `base`, putting its entries in order; answers
  // whether it had any.
  bool close(std::size_t base, std::size_t depth, char closing, bool byKey);
  // Leaves out the entry just ended.
  void dropEntry();
  void putInOrder(std::size_t base, bool byKey);
  void writeText(std::string_view text);
  // The key of the member being written, or of the member the array being written is.
  std::string_view currentKey() const;
  void writeNumber(long long number);
  template <class Container, class Fill>
  void nest(std::size_t depth, IfEmpty ifEmpty, Fill&& fill);

  std::string out_;
  BadText badText_;
  // The entries of the objects and arrays being written, the innermost last.
  std::vector<Entry> entries_;
  std::string names_;
  // Room for putting entries in order.
  std::string moved_;
};

class DesignJson::Object {
 public:
  void text(const char* key, std::string_view value) {
    json_.beginEntry(base_, depth_, key);
    json_.writeText(value);
    json_.endEntry();
  }
  // A text the description leaves out when it is empty, as the reader takes a missing one.
  void textIfSet(const char* key, std::string_view value) {
    if (!value.empty()) text(key, value);
  }
  void number(const char* key, long long value) {
    json_.beginEntry(base_, depth_, key);
    json_.writeNumber(value);
    json_.endEntry();
  }
  void flag(const char* key, bool value) {
    json_.beginEntry(base_, depth_, key);
    json_.out_ += value ? "true" : "false";
    json_.endEntry();
  }
  // A member that is an object or an array, its members or items put by `fill`.
  template <class Fill>
  void object(const char* key, Fill&& fill, IfEmpty ifEmpty = IfEmpty::write) {
    json_.beginEntry(base_, depth_, key);
    json_.nest<Object>(depth_ + 1, ifEmpty, fill);
  }
  template <class Fill>
  void array(const char* key, Fill&& fill, IfEmpty ifEmpty = IfEmpty::write) {
    json_.beginEntry(base_, depth_, key);
    json_.nest<Array>(depth_ + 1, ifEmpty, fill);
  }

 private:
  friend class DesignJson;
  static constexpr char opening = '{', closing = '}';
  static constexpr bool byKey = true;
  Object(DesignJson& json, std::size_t depth) : json_(json), depth_(depth), base_(json.entries_.size()) {}

  DesignJson& json_;
  std::size_t depth_;
  std::size_t base_;
};

class DesignJson::Array {
 public:
  void text(std::string_view value) {
    json_.beginEntry(base_, depth_, {});
    json_.writeText(value);
    json_.endEntry();
  }
  template <class Fill>
  void object(Fill&& fill) {
    json_.beginEntry(base_, depth_, {});
    json_.nest<Object>(depth_ + 1, IfEmpty::write, fill);
  }
  // An object with a "name", put among the array's items in name order.
  template <class Fill>
  void named(std::string_view name, Fill&& fill) {
    json_.beginEntry(base_, depth_, {});
    json_.entries_.back().nameSize = name.size();
    json_.names_ += name;
    json_.nest<Object>(depth_ + 1, IfEmpty::write, [&](Object& described) {
      described.text("name", name);
      fill(described);
    });
  }
  template <class Fill>
  void array(Fill&& fill, IfEmpty ifEmpty = IfEmpty::write) {
    json_.beginEntry(base_, depth_, {});
    json_.nest<Array>(depth_ + 1, ifEmpty, fill);
  }

 private:
  friend class DesignJson;
  static constexpr char opening = '[', closing = ']';
  static constexpr bool byKey = false;
  Array(DesignJson& json, std::size_t depth) : json_(json), depth_(depth), base_(json.entries_.size()) {}

  DesignJson& json_;
  std::size_t depth_;
  std::size_t base_;
};

template <class Container, class Fill>
void DesignJson::nest(std::size_t depth, IfEmpty ifEmpty, Fill&& fill) {
  out_ += Container::opening;
  Container inner(*this, depth);
  fill(inner);
  bool any = close(inner.base_, depth, Container::closing, Container::byKey);
  endEntry();
  if (!any && ifEmpty == IfEmpty::drop) dropEntry();
}

template <class Fill>
std::string DesignJson::document(const BadText& badText, Fill&& fill) {
  DesignJson json;
  json.badText_ = badText;
  json.out_ += Object::opening;
  Object outermost(json, 0);
  fill(outermost);
  json.close(0, 0, Object::closing, true);
  json.out_ += '\n';
  return std::move(json.out_);
}
