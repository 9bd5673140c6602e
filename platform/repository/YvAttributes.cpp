#include "repository/YvAttributes.h"

#include <algorithm>

YvAttributes::const_iterator YvAttributes::lowerBound(std::string_view name) const {
  return std::lower_bound(entries_.begin(), entries_.end(), name,
                          [](const value_type& entry, std::string_view key) { return entry.first < key; });
}

YvAttributes::const_iterator YvAttributes::find(std::string_view name) const {
  auto at = lowerBound(name);
  return at != entries_.end() && at->first == name ? at : entries_.end();
}

YvAttributes::iterator YvAttributes::find(std::string_view name) {
  return entries_.begin() + (std::as_const(*this).find(name) - entries_.cbegin());
}

std::string& YvAttributes::operator[](std::string_view name) {
  auto at = entries_.begin() + (lowerBound(name) - entries_.cbegin());
  if (at != entries_.end() && at->first == name) return at->second;
  return entries_.emplace(at, std::string(name), std::string())->second;
}

void YvAttributes::set(std::string_view name, std::string value) {
  (*this)[name] = std::move(value);
}

std::size_t YvAttributes::erase(std::string_view name) {
  auto at = find(name);
  if (at == entries_.end()) return 0;
  entries_.erase(at);
  return 1;
}
