/*
 * Answers the time of day from a scripted list while one is set, and from the system clock
 * otherwise. The list and the read position are shared by all callers, and a static registration
 * hands reset to GvReset.
 */
#include "qdrum/gavel/GvClock.h"

#include <ctime>

#include "qdrum/gavel/GvReset.h"

namespace {
std::vector<GvTimeOfDay>& readings() {
  static std::vector<GvTimeOfDay> scripted;
  return scripted;
}
std::size_t& nextReading() {
  static std::size_t next = 0;
  return next;
}
}  // namespace

GvTimeOfDay GvClock::now() {
  const std::vector<GvTimeOfDay>& scripted = readings();
  if (!scripted.empty()) {
    std::size_t& next = nextReading();
    GvTimeOfDay reading = scripted[next];
    // With readings A and B, successive calls answer A, B, B: the index stops at the last entry.
    if (next + 1 < scripted.size()) ++next;
    return reading;
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

void GvClock::setReadings(std::vector<GvTimeOfDay> scripted) {
  readings() = std::move(scripted);
  nextReading() = 0;
}

void GvClock::reset() {
  setReadings({});
}

namespace {
const GvReset::Registration registration(&GvClock::reset);
}  // namespace
