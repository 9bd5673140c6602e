#pragma once
// The median of a benchmark's repetitions and their range: one repetition tells little on a machine
// that other work shares.

#include <algorithm>
#include <vector>

class Spread {
 public:
  Spread() = default;
  explicit Spread(std::vector<double> samples) {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    median_ = samples[samples.size() / 2];
    if (samples.size() % 2 == 0) median_ = (median_ + samples[samples.size() / 2 - 1]) / 2;
    low_ = samples.front();
    high_ = samples.back();
    count_ = samples.size();
  }
  // `top[i] / bottom[i]`, each pair measured in one repetition.
  static std::vector<double> ratios(const std::vector<double>& top, const std::vector<double>& bottom) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(top.size(), bottom.size()); ++i)
      if (bottom[i] > 0) ratios.push_back(top[i] / bottom[i]);
    return ratios;
  }
  static Spread ofRatios(const std::vector<double>& top, const std::vector<double>& bottom) {
    return Spread(ratios(top, bottom));
  }

  double median() const { return median_; }
  double low() const { return low_; }
  double high() const { return high_; }
  std::size_t count() const { return count_; }

 private:
  double median_ = 0, low_ = 0, high_ = 0;
  std::size_t count_ = 0;
};
