#pragma once

#include "playtest/driver.h"

namespace sf::playtest {

/// The driver that a Sheet is given: one that takes the tour's pictures, and finds fault with their layout.
class Tour : public Driver {
 public:
  Tour(const Options& options, std::filesystem::path folder, std::string sheet)
      : Driver(options), folder_(std::move(folder)), sheet_(std::move(sheet)) {}

  /// Writes `<sheet>[-state].png`. A sheet that takes no picture gets one at its end.
  void Shot(std::string_view state = {});
  /// Writes `<name>.png`, for a sheet that walks through several screens.
  void ShotAs(std::string_view name);

  /// Runs a sheet to its end, and then fails if any of its pictures had a fault.
  void Show(const std::function<void(Tour&)>& sheet);

 private:
  std::filesystem::path folder_;
  std::string sheet_;
  std::vector<std::string> faults_;
  int shots_ = 0;
};

}  // namespace sf::playtest
