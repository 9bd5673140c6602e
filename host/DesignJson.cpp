#include "host/DesignJson.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

DesignJson DesignJson::named(std::string name) {
  DesignJson described = object();
  described["name"] = std::move(name);
  return described;
}

DesignJson& DesignJson::operator[](std::string_view key) {
  if (kind_ == Kind::null) kind_ = Kind::object;
  if (members_.empty()) members_.reserve(reserved);
  auto at =
      std::lower_bound(members_.begin(), members_.end(), key,
                       [](const auto& member, std::string_view wanted) { return member.first < wanted; });
  if (at != members_.end() && at->first == key) return at->second;
  return members_.emplace(at, std::string(key), DesignJson())->second;
}

void DesignJson::push_back(DesignJson item) {
  if (kind_ == Kind::null) kind_ = Kind::array;
  if (items_.empty()) items_.reserve(reserved);
  items_.push_back(std::move(item));
}

const std::string& DesignJson::name() const {
  static const std::string none;
  auto at =
      std::lower_bound(members_.begin(), members_.end(), std::string_view("name"),
                       [](const auto& member, std::string_view wanted) { return member.first < wanted; });
  return at != members_.end() && at->first == "name" ? at->second.text_ : none;
}

void DesignJson::sortByName() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const DesignJson& a, const DesignJson& b) { return a.name() < b.name(); });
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
    case Kind::number:
      out += std::to_string(number_);
      return;
    case Kind::boolean:
      out += number_ != 0 ? "true" : "false";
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
  out += isObject ? "{\n" : "[\n";
  std::size_t count = isObject ? members_.size() : items_.size();
  for (std::size_t i = 0; i < count; ++i) {
    out.append(2 * (depth + 1), ' ');
    if (isObject) {
      writeText(out, members_[i].first);
      out += ": ";
      members_[i].second.write(out, depth + 1);
    } else {
      items_[i].write(out, depth + 1);
    }
    out += i + 1 < count ? ",\n" : "\n";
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
