#pragma once
// What a benchmark's figure should be (at most a bound) and a line that gives the figure, its range
// over the repetitions, the target and whether the median meets it.

#include <cstdio>
#include <string>
#include <utility>

#include "bench/Spread.h"

class Target {
 public:
  // A figure with nothing to meet: it is told for what it shows.
  static Target none(std::string note = "no target") { return Target(0, std::move(note)); }
  // The median must be at most `bound`.
  static Target atMost(double bound) { return Target(bound, std::string()); }

  bool met(const Spread& figure) const { return bound_ <= 0 || figure.median() <= bound_; }
  // "at most 2.00: met", or the note of a figure without a target.
  std::string verdict(const Spread& figure) const {
    if (bound_ <= 0) return note_;
    char text[64];
    std::snprintf(text, sizeof text, "at most %.2f: %s", bound_, met(figure) ? "met" : "NOT MET");
    return text;
  }
  // "<figure>   1.42 (1.37 to 1.55)  at most 2.00: met"
  void print(const std::string& figure, const Spread& value) const {
    std::printf("%-62s %7.2f (%5.2f to %5.2f)  %s\n", figure.c_str(), value.median(), value.low(),
                value.high(), verdict(value).c_str());
  }

 private:
  Target(double bound, std::string note) : bound_(bound), note_(std::move(note)) {}
  double bound_;
  std::string note_;
};
