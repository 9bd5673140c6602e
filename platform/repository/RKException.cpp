#include "qdrum/repository/RKException.h"

#include <memory>

#include "qdrum/gavel/GvForeignException.h"

namespace {
// A repository failure that escapes event handling reaches the process-wide exception handler under its
// own class name, with its text; it is deleted once told.
std::optional<GvForeignException> tell(std::exception_ptr thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (RKException* failure) {
    std::unique_ptr<RKException> owned(failure);
    return GvForeignException("RKException", {owned ? owned->getText() : GvString()});
  } catch (...) {
    return std::nullopt;
  }
}

const GvForeignException::Registration registration(&tell);
}  // namespace
