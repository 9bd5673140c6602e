#pragma once
// An object's attributes by name, in name order: a sorted array, as an object holds a handful and
// every read of a page or a dump looks them up by name.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

class YvAttributes {
 public:
  using value_type = std::pair<std::string, std::string>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(std::size_t count) { entries_.reserve(count); }

  iterator find(std::string_view name);
  const_iterator find(std::string_view name) const;
  std::size_t count(std::string_view name) const { return find(name) == end() ? 0 : 1; }
  // The value of `name`, made empty when there was none.
  std::string& operator[](std::string_view name);
  void set(std::string_view name, std::string_view value);
  // The same for names given in name order, as a stored object's come: each goes at the end.
  void append(std::string_view name, std::string_view value);
  std::size_t erase(std::string_view name);

  friend bool operator==(const YvAttributes&, const YvAttributes&) = default;

 private:
  // Room made at the first attribute set, for the dozen a column made by the model holds.
  static constexpr std::size_t firstRoom = 12;
  // Up to this many attributes are looked through one by one rather than halved.
  static constexpr std::size_t scannedSize = 16;
  const_iterator lowerBound(std::string_view name) const;
  // One of 64 marks that a name sets in `marks_`.
  static std::uint64_t markOf(std::string_view name);

  std::vector<value_type> entries_;
  std::uint64_t marks_ = 0;  // the marks of the names held
};
