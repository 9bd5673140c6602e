#pragma once
// The platform's local clock. Every reading answers the local time of day; a test may give the clock
// the readings it is to answer, in order (the last one stays), so that what is made from the time is
// the same on every run.

#include <vector>

struct GvTimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  // (hour x 60 + minute) x 60 + second, within one day.
  long secondsSinceMidnight() const { return ((hour * 60L + minute) * 60L + second) % 86400L; }
};

class GvClock {
 public:
  static GvTimeOfDay now();
  // Test hook: the next readings, in order; the last one is answered from then on. Empty: the
  // system's clock.
  static void setReadings(std::vector<GvTimeOfDay> readings);
  static void reset();  // the system's clock again
};
