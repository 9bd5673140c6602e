/*
 * Compares a message box request with what the script expects and words the differences. The
 * message id is compared in each case, the other properties only if the script set them, and
 * differences are collected rather than stopping at the first.
 */
#include "qdrum/driver/BoxExpectation.h"

#include <sstream>

namespace {
std::string join(const std::vector<GvString>& texts) {
  std::string joined;
  // Two texts a and b become ["a", "b"]; no texts give [].
  for (const auto& text : texts) joined += (joined.empty() ? "" : ", ") + ("\"" + text.str() + "\"");
  return "[" + joined + "]";
}
}  // namespace

std::string BoxExpectation::mismatch(const GvMessageBoxRequest& request) const {
  std::ostringstream out;
  if (request.messageId != messageId_)
    out << " id " << request.messageId << " instead of " << messageId_ << ";";
  if (inserts_ && request.inserts != *inserts_)
    out << " inserts " << join(request.inserts) << " instead of " << join(*inserts_) << ";";
  if (titleId_ && request.titleId != *titleId_)
    out << " title " << request.titleId << " instead of " << *titleId_ << ";";
  if (titleText_ && request.title != *titleText_)
    out << " title \"" << request.title << "\" instead of \"" << *titleText_ << "\";";
  if (messageType_ && request.messageType != *messageType_)
    out << " type " << request.messageType << " instead of " << *messageType_ << ";";
  if (buttons_) {
    for (int i = 0; i < 3; ++i) {
      bool isDefault = request.buttons[i].isDefault;
      // Default places count from 1 and the index from 0, so defaultPlace_ 2 expects the mark on
      // buttons[1] and on no other place.
      if (request.buttons[i].kindOrText != (*buttons_)[static_cast<std::size_t>(i)] ||
          isDefault != (defaultPlace_ == i + 1))
        out << " button " << (i + 1) << " is " << request.buttons[i].kindOrText
            << (isDefault ? " (default)" : "") << ";";
    }
  }
  // Handles say little to a reader, so the text tells only that the owner differs.
  if (owner_ && request.owner != *owner_) out << " another owner;";
  return out.str();
}

std::string BoxExpectation::describe() const {
  std::string text = messageId_.str();
  if (inserts_) text += " " + join(*inserts_);
  return text;
}
