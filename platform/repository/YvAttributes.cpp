#include "qdrum/repository/YvAttributes.h"

#include <algorithm>

#include "qdrum/repository/YvTextHash.h"

namespace {
// The order of std::string's comparison, byte by byte: names are short and mostly differ early.
bool before(std::string_view a, std::string_view b) {
  std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  }
  return a.size() < b.size();
}
}  // namespace

std::uint64_t YvAttributes::markOf(std::string_view name) {
  return std::uint64_t{1} << (YvTextHash::letters(name) & 63);
}

YvAttributes::const_iterator YvAttributes::lowerBound(std::string_view name) const {
  return std::lower_bound(
      entries_.begin(), entries_.end(), name,
      [](const value_type& entry, std::string_view key) { return before(entry.first, key); });
}

YvAttributes::const_iterator YvAttributes::find(std::string_view name) const {
  // Most look-ups are of attributes an object never had: its marks tell at once.
  if ((marks_ & markOf(name)) == 0) return entries_.end();
  // An object holds a handful: looking at each, its length first, is quicker than ordering names.
  if (entries_.size() <= scannedSize) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [name](const value_type& entry) { return std::string_view(entry.first) == name; });
  }
  auto at = lowerBound(name);
  return at != entries_.end() && std::string_view(at->first) == name ? at : entries_.end();
}

YvAttributes::iterator YvAttributes::find(std::string_view name) {
  return entries_.begin() + (std::as_const(*this).find(name) - entries_.cbegin());
}

std::string& YvAttributes::operator[](std::string_view name) {
  marks_ |= markOf(name);
  if (entries_.capacity() == 0) entries_.reserve(firstRoom);
  // Attributes mostly come in name order, as they are read.
  if (entries_.empty() || before(entries_.back().first, name))
    return entries_.emplace_back(std::string(name), std::string()).second;
  auto at = entries_.begin() + (lowerBound(name) - entries_.cbegin());
  if (at != entries_.end() && at->first == name) return at->second;
  return entries_.emplace(at, std::string(name), std::string())->second;
}

void YvAttributes::set(std::string_view name, std::string_view value) {
  marks_ |= markOf(name);
  if (entries_.capacity() == 0) entries_.reserve(firstRoom);
  // The entry is made in its place from the views, its texts copied once.
  if (entries_.empty() || before(entries_.back().first, name)) {
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(name),
                          std::forward_as_tuple(value));
    return;
  }
  auto at = entries_.begin() + (lowerBound(name) - entries_.cbegin());
  if (at != entries_.end() && at->first == name)
    at->second.assign(value);
  else
    entries_.emplace(at, std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(value));
}

void YvAttributes::append(std::string_view name, std::string_view value) {
  if (!entries_.empty() && !before(entries_.back().first, name)) {
    set(name, value);
    return;
  }
  marks_ |= markOf(name);
  entries_.emplace_back(std::string(name), std::string(value));
}

std::size_t YvAttributes::erase(std::string_view name) {
  auto at = find(name);
  if (at == entries_.end()) return 0;
  entries_.erase(at);
  marks_ = 0;
  for (const auto& [held, value] : entries_) marks_ |= markOf(held);
  return 1;
}
