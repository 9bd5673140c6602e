/*
 * Wraps a vector so that callers count positions from 1. Access, insertion and removal by position
 * go through index(), which checks the position and turns it into an offset, while iteration uses
 * the vector's own iterators. A position out of range throws std::out_of_range.
 */
#pragma once
// The class library's ordered collection. Positions are 1-based, as the library counts them.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

template <class T>
class GvSequence {
 public:
  // The capacity only reserves room; the sequence still starts empty.
  explicit GvSequence(std::size_t capacity = 100) { items_.reserve(capacity); }
  virtual ~GvSequence() = default;
  // Declaring the destructor stops the implicit moves, and declaring moves removes the implicit
  // copies, so all four are named.
  GvSequence(const GvSequence&) = default;
  GvSequence& operator=(const GvSequence&) = default;
  // A sequence handed on (a returned one) takes its elements along rather than copying them.
  GvSequence(GvSequence&&) noexcept = default;
  GvSequence& operator=(GvSequence&&) noexcept = default;

  void addAsLast(const T& item) { items_.push_back(item); }
  void add(const T& item) { addAsLast(item); }
  void addAsFirst(const T& item) { items_.insert(items_.begin(), item); }
  void addAtPosition(std::size_t position, const T& item) {
    // The limit is one above the size so that an item can go at the end: with 3 elements, position
    // 4 gives offset 3, which is end().
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index(position, items_.size() + 1)), item);
  }
  std::size_t numberOfElements() const { return items_.size(); }
  bool isEmpty() const { return items_.empty(); }
  T& elementAtPosition(std::size_t position) { return items_[index(position, items_.size())]; }
  const T& elementAtPosition(std::size_t position) const { return items_[index(position, items_.size())]; }
  T& firstElement() { return elementAtPosition(1); }
  // On an empty sequence this asks for position 0, which index() refuses.
  T& lastElement() { return elementAtPosition(items_.size()); }
  void removeAtPosition(std::size_t position) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index(position, items_.size())));
  }
  void removeLast() { removeAtPosition(items_.size()); }
  void removeFirst() { removeAtPosition(1); }
  void removeAll() { items_.clear(); }
  // 1-based position of the first element equal to `item`, 0 when none is.
  std::size_t positionOf(const T& item) const {
    auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? 0 : static_cast<std::size_t>(found - items_.begin()) + 1;
  }
  bool contains(const T& item) const { return positionOf(item) != 0; }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t index(std::size_t position, std::size_t limit) {
    // Position 0 must be refused before the subtraction, which would wrap round to a huge offset.
    if (position < 1 || position > limit) throw std::out_of_range("GvSequence position out of range");
    return position - 1;
  }
  std::vector<T> items_;
};
