/*
 * Builds an exception from a message id and its inserts. Each constructor fills both fields first
 * and then adds the finished catalogue text, which getUserMessage looks up again on request.
 */
#include "qdrum/services/HVException.h"

#include <cstdarg>

#include "qdrum/repository/RKException.h"
#include "qdrum/services/HVMessageCatalogue.h"

HVException::HVException(const GvString& id) : id_(id) {
  addText(getUserMessage());
}

HVException::HVException(const GvString& id, unsigned long count, ...) : id_(id) {
  va_list args;
  va_start(args, count);
  // Exactly `count` arguments of type const char* must follow; their number and type cannot be
  // checked here.
  for (unsigned long i = 0; i < count; ++i) {
    const char* insert = va_arg(args, const char*);
    inserts_.push_back(GvString(insert));
  }
  va_end(args);
  addText(getUserMessage());
}

HVException::HVException(const GvString& id, std::vector<GvString> inserts)
    : id_(id), inserts_(std::move(inserts)) {
  addText(getUserMessage());
}

HVException::HVException(RKException* failure) : id_("QDR0001E") {
  // A null failure still gives a message, with an empty insert.
  inserts_.push_back(failure ? failure->getText() : GvString());
  addText(getUserMessage());
}

GvString HVException::getUserMessage() const {
  return HVMessageCatalogue::text(id_, inserts_);
}
