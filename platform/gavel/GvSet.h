#pragma once
// The class library's set: each element at most once, in the order first added.

#include <cstddef>
#include <unordered_set>
#include <vector>

template <class T>
class GvSet {
 public:
  explicit GvSet(std::size_t capacity = 100) {
    order_.reserve(capacity);
    members_.reserve(capacity);
  }
  // Answers false when the element was there already.
  bool add(const T& item) {
    if (!members_.insert(item).second) return false;
    order_.push_back(item);
    return true;
  }
  bool contains(const T& item) const { return members_.count(item) != 0; }
  bool remove(const T& item) {
    if (members_.erase(item) == 0) return false;
    std::erase(order_, item);
    return true;
  }
  void removeAll() {
    members_.clear();
    order_.clear();
  }
  std::size_t numberOfElements() const { return order_.size(); }
  bool isEmpty() const { return order_.empty(); }
  auto begin() const { return order_.begin(); }
  auto end() const { return order_.end(); }

 private:
  std::unordered_set<T> members_;
  std::vector<T> order_;
};
