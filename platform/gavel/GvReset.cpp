#include "qdrum/gavel/GvReset.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace {
// Lives as long as the process: the registrations of a library go while its statics are destroyed.
std::vector<const GvReset::Registration*>& registered() {
  static auto* list = new std::vector<const GvReset::Registration*>;
  return *list;
}
}  // namespace

GvReset::Registration::Registration(Function reset) : reset_(reset) {
  registered().push_back(this);
}

GvReset::Registration::~Registration() {
  std::erase(registered(), this);
}

void GvReset::runAll() {
  for (const Registration* registration : std::views::reverse(registered())) registration->run();
}
