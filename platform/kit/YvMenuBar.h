#pragma once
// A frame's menu bar, built from a menu resource: items by id with their texts and enabled state.
// Choosing an enabled item sends its command to the frame.

#include <vector>

#include "qdrum/gavel/GvString.h"

class GvWindow;

class YvMenuBar {
 public:
  struct Item {
    unsigned long id;
    GvString text;
    bool enabled = true;
  };

  YvMenuBar(unsigned long menuResourceId, GvWindow* frame);
  ~YvMenuBar();
  YvMenuBar(const YvMenuBar&) = delete;
  YvMenuBar& operator=(const YvMenuBar&) = delete;

  YvMenuBar& enableItem(unsigned long id, bool enabled = true);
  YvMenuBar& disableItem(unsigned long id) { return enableItem(id, false); }
  bool hasItem(unsigned long id) const;
  bool isItemEnabled(unsigned long id) const;
  const std::vector<Item>& items() const { return items_; }
  // The person chooses an item: answers false (nothing sent) when it is missing or disabled.
  bool userSelect(unsigned long id);

  // The menu bar of a frame, null when it has none.
  static YvMenuBar* menuBarOf(const GvWindow* frame);

 private:
  Item* find(unsigned long id);
  const Item* find(unsigned long id) const;
  GvWindow* frame_;
  std::vector<Item> items_;
};
