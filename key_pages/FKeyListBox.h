#pragma once
// The foreign-keys page's list: each item may hold a definition of its own (item 0, the entry for a new
// key, holds none). The list box owns the definitions its items hold.

#include "qdrum/key_pages/ZEMGConstraint.h"
#include "qdrum/kit/YvListBox.h"

class FKeyListBox : public YvListBox {
 public:
  FKeyListBox(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
              const GvListBox::Style& style = {});
  ~FKeyListBox() override;

  // The item now holds a copy of `definition` (none for null), in place of what it held.
  void setConstraint(long index, const ZEMGConstraint* definition);
  // The item's definition, null when it holds none; valid until it is replaced or removed.
  ZEMGConstraint* getConstraint(long index) const;
  // Removes the item with its definition.
  void remove(long index);
  void removeAll();
};
