#pragma once

#include "engine/core/calendar.h"
#include "engine/ui/label.h"

namespace sf {

/// "hh:mm:ss", without the whole days. Time that has run out reads as zero.
std::string ClockText(TimeSpan span);

/// A clock icon, a caption and the time that is left. It moves on the one-second tick, and stops at zero.
class Countdown : public Widget {
 public:
  explicit Countdown(std::string captionKey);

  /// Reads the device's clock at every tick.
  void CountTo(DateTime deadline);
  /// Reads the clock once, and from then on counts the ticks.
  void CountToMidnight();

 private:
  void Tick();

  std::string captionKey_;
  std::optional<DateTime> deadline_;
  TimeSpan left_{};
  Handle<Label> label_;
};

}  // namespace sf
