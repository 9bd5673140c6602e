/*
 * Writes a heading and indented cache lines to the trace, leaving the repository alone while
 * tracing is off. The level is only printed, not used to filter.
 */
#include "qdrum/presentation/YvTrace.h"

#include "qdrum/gavel/GvTrace.h"
#include "qdrum/repository/YvRepository.h"

void YvTrace::yvDumpCache(const GvString& name, int level) {
  if (!GvTrace::isOn()) return;
  GvTrace::writeRaw("cache dump (" + std::to_string(level) + ") for \"" + name.str() + "\"");
  for (const auto& line : YvRepository::current().describeCacheFor(name))
    GvTrace::writeRaw("  " + line.str());
}
