#pragma once
// The class library's hashed key bag: several elements may share a key, and the same element may be
// held twice. Iteration runs in hash order.

#include <cstddef>
#include <functional>
#include <unordered_map>

template <class Element, class Key>
class GvKeyBag {
 public:
  using KeyOf = std::function<Key(const Element&)>;

  GvKeyBag(KeyOf keyOf, std::size_t capacity = 100) : keyOf_(std::move(keyOf)) { items_.reserve(capacity); }
  virtual ~GvKeyBag() = default;
  GvKeyBag(const GvKeyBag&) = delete;
  GvKeyBag& operator=(const GvKeyBag&) = delete;

  void add(const Element& element) { items_.emplace(keyOf_(element), element); }
  bool containsElementWithKey(const Key& key) const { return items_.count(key) != 0; }
  // The first element found under `key`, or a value-initialised element (null for pointers).
  Element elementWithKey(const Key& key) const {
    auto found = items_.find(key);
    return found == items_.end() ? Element() : found->second;
  }
  // Removes one element with that key; answers whether there was one.
  bool removeElementWithKey(const Key& key) {
    auto found = items_.find(key);
    if (found == items_.end()) return false;
    items_.erase(found);
    return true;
  }
  // Removes the element itself, wherever it is held (its key may have changed since it was added);
  // answers whether it was there.
  bool removeElement(const Element& element) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
      if (it->second == element) {
        items_.erase(it);
        return true;
      }
    }
    return false;
  }
  std::size_t numberOfElementsWithKey(const Key& key) const { return items_.count(key); }
  void removeAll() { items_.clear(); }
  std::size_t numberOfElements() const { return items_.size(); }
  bool isEmpty() const { return items_.empty(); }

  template <class Visit>
  void forEach(Visit visit) const {
    for (const auto& [key, element] : items_) visit(element);
  }

 private:
  KeyOf keyOf_;
  std::unordered_multimap<Key, Element> items_;
};
