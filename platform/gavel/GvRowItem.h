#pragma once
// A row of a container (GvCnrCtl): a text and an icon, which the details view does not show; derived
// rows carry the fields the container's columns display. Rows belong to whoever made them: a container
// only lists them. A row is in at most one container at a time, and a row that is destroyed takes
// itself out of its container first. Rows are allocated through the class's own operators.

#include <cstddef>

#include "qdrum/gavel/GvString.h"
#include "qdrum/gavel/GvTypes.h"

class GvCnrCtl;

class GvRowItem {
 public:
  explicit GvRowItem(const GvString& text = GvString(), unsigned long iconId = 0);
  GvRowItem(const GvString& text, GvSystemPointerHandle icon);
  // The text is the resource library's text of that id.
  GvRowItem(const GvResourceId& text, const GvResourceId& icon);
  virtual ~GvRowItem();
  GvRowItem(const GvRowItem&) = delete;
  GvRowItem& operator=(const GvRowItem&) = delete;

  const GvString& text() const { return text_; }
  GvRowItem& setText(const GvString& text);
  unsigned long iconId() const { return iconId_; }
  // The container the row is in; null when it is in none.
  GvCnrCtl* container() const { return container_; }
  // Redraws the row in `container`, or in the container it is in when none is given; `immediate` asks
  // for the redraw now rather than with the next one.
  void refresh(GvCnrCtl* container = nullptr, bool immediate = false);

  static void* operator new(std::size_t size);
  static void operator delete(void* row) noexcept;

 private:
  friend class GvCnrCtl;
  GvString text_;
  unsigned long iconId_;
  GvCnrCtl* container_ = nullptr;
};
