#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/math.h"

namespace sf {

/// A value at a time, and the ease that leads on to the next key.
template <class T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::Linear;
};

/// The value of keys that are in order of time, at least one, given how many of them stand at or before the time.
/// Before the first and after the last it holds.
template <class T>
inline T ValueAt(const std::vector<Keyframe<T>>& keys, float time, size_t reached) {
  if (reached == keys.size()) return keys.back().value;
  if (reached == 0) return keys.front().value;
  const Keyframe<T>& from = keys[reached - 1];
  const Keyframe<T>& to = keys[reached];
  const float share = (time - from.time) / (to.time - from.time);
  return Lerp(from.value, to.value, from.ease == Ease::Linear ? share : Eased(from.ease, share));
}

template <class T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float time) {
  return ValueAt(keys, time, std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time) - keys.begin());
}

/// How many of `times`, which are in order, stand at or before `time`. The search halves what is left, and chooses
/// each half without a branch: a branch on the times would be mispredicted in about every other step.
inline size_t Reached(const std::vector<float>& times, float time) {
  if (times.empty() || time < times.front()) return 0;
  const float* last = times.data();
  for (size_t count = times.size(); count > 1;) {
    const size_t half = count / 2;
    last = last[half] <= time ? last + half : last;
    count -= half;
  }
  return last - times.data() + 1;
}

/// The time of the last key; 0 if there is none.
template <class T>
float EndOf(const std::vector<Keyframe<T>>& keys) {
  return keys.empty() ? 0 : keys.back().time;
}

}  // namespace sf
