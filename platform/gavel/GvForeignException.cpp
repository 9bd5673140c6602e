/*
 * Keeps the list of registered translators and asks them in turn to tell a thrown exception. A
 * registration enters itself on construction and leaves on destruction, so the list holds only
 * living ones.
 */
#include "qdrum/gavel/GvForeignException.h"

#include <algorithm>

namespace {
// Lives as long as the process: the registrations of a library go while its statics are destroyed.
std::vector<const GvForeignException::Registration*>& registered() {
  static auto* list = new std::vector<const GvForeignException::Registration*>;
  return *list;
}
}  // namespace

GvForeignException::Registration::Registration(Translator translator) : translator_(translator) {
  registered().push_back(this);
}

GvForeignException::Registration::~Registration() {
  std::erase(registered(), this);
}

GvForeignException::GvForeignException(std::string className, const std::vector<GvString>& texts)
    : className_(std::move(className)) {
  for (const GvString& text : texts) addText(text);
}

std::optional<GvForeignException> GvForeignException::tell(std::exception_ptr thrown) {
  for (const Registration* registration : registered()) {
    // The first answer ends the search: that translator has already disposed of what was thrown,
    // so no other may look at it.
    if (std::optional<GvForeignException> told = registration->translator()(thrown)) return told;
  }
  return std::nullopt;
}
