#pragma once

#include "playtest/driver.h"

namespace sf::playtest {

/// Prints one `name=value` line.
void Report(std::string_view name, double value);

/// Real time, which also counts the graphics driver's own threads and whatever else the machine is doing.
double WallMilliseconds();

/// How long each of many runs of something took, in milliseconds of this thread's processor time.
class Timings {
 public:
  Timings(int runs, const std::function<void()>& run);
  /// Of samples taken elsewhere.
  explicit Timings(std::vector<double> milliseconds);

  double Median() const { return Percentile(50); }
  double Percentile(int percent) const { return sorted_[(sorted_.size() - 1) * percent / 100]; }

 private:
  std::vector<double> sorted_;
};

}  // namespace sf::playtest
