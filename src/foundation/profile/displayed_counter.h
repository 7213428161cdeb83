#pragma once

namespace sf {

/// The number that a currency label shows. It walks to each new amount in about fifty frames.
class DisplayedCounter {
 public:
  explicit DisplayedCounter(int amount) : shown_(amount), target_(amount) {}

  int Value() const { return shown_; }
  /// Gives up any earlier walk, and takes the first step at once.
  void WalkTo(int target);
  /// One frame of the walk.
  void Step();

 private:
  int shown_;
  int target_;
  int stride_ = 0;
};

}  // namespace sf
