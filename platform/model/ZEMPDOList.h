#pragma once
// The model's typed list of model-object handles. A list is a snapshot: removing an element changes
// the list, not the model. Positions are 1-based.
//
// Two ways to read it: the pointer forms answer the list's own element (owned by the list, valid
// until it is removed) or null; the filling forms copy the element into the caller's handle and
// answer whether there was one. Both move the same cursor.

#include <cstddef>
#include <memory>
#include <vector>

template <class T>
class ZEMPDOList {
 public:
  ZEMPDOList() = default;
  ZEMPDOList(const ZEMPDOList& other) { *this = other; }
  ZEMPDOList& operator=(const ZEMPDOList& other) {
    if (this == &other) return *this;
    elements_.clear();
    for (const auto& element : other.elements_) add(*element);
    cursor_ = 0;
    return *this;
  }
  ZEMPDOList(ZEMPDOList&&) noexcept = default;
  ZEMPDOList& operator=(ZEMPDOList&&) noexcept = default;

  void add(const T& element) { elements_.push_back(std::make_unique<T>(element)); }

  T* first() { return moveTo(1); }
  T* next() { return moveTo(cursor_ + 1); }
  T* last() { return moveTo(elements_.size()); }
  T* current() { return at(cursor_); }
  T* atIndex(std::size_t position) { return moveTo(position); }

  bool first(T& element) { return fill(first(), element); }
  bool next(T& element) { return fill(next(), element); }
  bool last(T& element) { return fill(last(), element); }
  bool atIndex(std::size_t position, T& element) { return fill(atIndex(position), element); }

  std::size_t noOfElements() const { return elements_.size(); }
  std::size_t numberOfElements() const { return elements_.size(); }
  bool isEmpty() const { return elements_.empty(); }
  // 1-based position of the first element equal to `element`, 0 when none is.
  std::size_t positionOf(const T& element) const {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
      if (*elements_[i] == element) return i + 1;
    }
    return 0;
  }
  bool contains(const T& element) const { return positionOf(element) != 0; }

  // Removes the first element equal to `element`; answers whether one was removed.
  bool removeElement(const T& element) {
    std::size_t position = positionOf(element);
    if (position == 0) return false;
    erase(position);
    return true;
  }
  // Removes the element under the cursor; `next` then answers the element that followed it.
  bool removeCurrent() {
    if (!current()) return false;
    erase(cursor_);
    return true;
  }
  void removeAll() {
    elements_.clear();
    cursor_ = 0;
  }

 private:
  T* at(std::size_t position) const {
    return position >= 1 && position <= elements_.size() ? elements_[position - 1].get() : nullptr;
  }
  T* moveTo(std::size_t position) {
    T* element = at(position);
    cursor_ = element ? position : elements_.size() + 1;
    return element;
  }
  static bool fill(T* found, T& element) {
    if (!found) return false;
    element = *found;
    return true;
  }
  void erase(std::size_t position) {
    bool pastEnd = cursor_ > elements_.size();
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(position - 1));
    if (pastEnd) {
      cursor_ = elements_.size() + 1;
    } else if (cursor_ >= position) {
      --cursor_;
    }
  }

  std::vector<std::unique_ptr<T>> elements_;
  std::size_t cursor_ = 0;  // 0 before the first element; past the end after the last
};
