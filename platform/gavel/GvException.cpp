/*
 * Joins the name and texts, as in "GvException: first: second"; the pointer lasts until the next
 * call.
 */
#include "qdrum/gavel/GvException.h"

const char* GvException::what() const noexcept {
  what_ = name();
  for (const auto& text : texts_) what_ += ": " + text.str();
  return what_.c_str();
}
