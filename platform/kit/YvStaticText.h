#pragma once
// A label. The label of a required field is marked as required (the person sees the mark; nothing
// checks it). A text limit reserves room for that many characters in the minimum width.

#include <cstddef>

#include "qdrum/gavel/GvControl.h"

class YvStaticText : public GvControl {
 public:
  static constexpr unsigned long defaultStyle = 0;

  YvStaticText(unsigned long id, GvWindow* parent, GvWindow* owner, const GvRectangle& rect = {},
               unsigned long style = defaultStyle);
  const char* kind() const override { return "label"; }

  YvStaticText& setRequired(bool required = true);
  bool isRequired() const { return required_; }
  YvStaticText& setLimit(std::size_t characters);
  std::size_t limit() const { return limit_; }

  std::string stateText() const override;

 protected:
  GvSize contentMinimumSize() const override;

 private:
  bool required_ = false;
  std::size_t limit_ = 0;
};
