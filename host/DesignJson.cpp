/*
 * Builds a tree of JSON values and writes it as indented text. operator[] and push_back grow a
 * single member list that serves objects and arrays alike, and the first of them called on a null
 * value settles its kind. write then walks the tree one depth deeper per level, with writeText
 * quoting keys and texts. writtenAt turns a subtree into text early, which write later copies as
 * it stands.
 */
#include "host/DesignJson.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace {
// Objects of up to this many members are put in key order without a list of their own.
constexpr std::size_t orderedInPlace = 32;
}  // namespace

DesignJson DesignJson::named(std::string name) {
  DesignJson described = object();
  described["name"] = std::move(name);
  return described;
}

DesignJson& DesignJson::operator[](std::string_view key) {
  if (kind_ == Kind::null) kind_ = Kind::object;
  for (Member& member : members_) {
    if (member.key == key) return member.value;
  }
  // The reference points into members_, so adding another member to the same value may move them
  // and leave it dangling.
  return members_.emplace_back(Member{std::string(key), DesignJson()}).value;
}

void DesignJson::push_back(DesignJson item) {
  if (kind_ == Kind::null) kind_ = Kind::array;
  members_.emplace_back(Member{std::string(), std::move(item)});
}

const std::string& DesignJson::name() const {
  static const std::string none;
  for (const Member& member : members_) {
    if (member.key == "name") return member.value.text_;
  }
  return none;
}

void DesignJson::sortByName() {
  // Items without a name compare as the empty string and so come first.
  std::stable_sort(members_.begin(), members_.end(),
                   [](const Member& a, const Member& b) { return a.value.name() < b.value.name(); });
}

DesignJson DesignJson::writtenAt(std::size_t depth) const {
  DesignJson written(Kind::written);
  // The indentation is fixed here, so the depth must be the one the value will really stand at. An
  // item of an array in the top object stands at depth 2: its members get 6 spaces, its closing
  // brace 4.
  write(written.text_, depth);
  // write returns after text_ for a written value, so this copy of the name serves name() alone
  // and is not output twice.
  if (kind_ == Kind::object) written.members_.push_back(Member{"name", DesignJson(name())});
  return written;
}

std::string DesignJson::dump() const {
  std::string out;
  write(out, 0);
  return out;
}

void DesignJson::write(std::string& out, std::size_t depth) const {
  switch (kind_) {
    case Kind::null:
      out += "null";
      return;
    case Kind::text:
      writeText(out, text_);
      return;
    case Kind::literal:
    case Kind::written:
      out += text_;
      return;
    case Kind::object:
    case Kind::array:
      break;
  }
  bool isObject = kind_ == Kind::object;
  if (empty()) {
    out += isObject ? "{}" : "[]";
    return;
  }
  // An object's members in the order of their keys; an array's items as they are.
  std::array<const Member*, orderedInPlace> few;
  std::vector<const Member*> many;
  const Member** order = few.data();
  // 32 members still fit the array on the stack; 33 take the vector.
  if (members_.size() > few.size()) {
    many.resize(members_.size());
    order = many.data();
  }
  for (std::size_t i = 0; i < members_.size(); ++i) order[i] = &members_[i];
  if (isObject) {
    // Only the pointers are sorted, so members_ keeps its own order and the method can stay const.
    // Keys compare byte by byte: "Z" comes before "a".
    std::sort(order, order + members_.size(),
              [](const Member* a, const Member* b) { return a->key < b->key; });
  }
  out += isObject ? "{\n" : "[\n";
  for (std::size_t i = 0; i < members_.size(); ++i) {
    out.append(2 * (depth + 1), ' ');
    if (isObject) {
      writeText(out, order[i]->key);
      out += ": ";
    }
    order[i]->value.write(out, depth + 1);
    out += i + 1 < members_.size() ? ",\n" : "\n";
  }
  out.append(2 * depth, ' ');
  out += isObject ? '}' : ']';
}

void DesignJson::writeText(std::string& out, const std::string& text) {
  // Text beyond ASCII is checked and written by the JSON library, which refuses what is not UTF-8.
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    out += nlohmann::json(text).dump();
    return;
  }
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}
