#pragma once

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

/// The value of keys that are in order of time, at least one. Before the first and after the last it holds.
template <class T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float time) {
  if (time >= keys.back().time) return keys.back().value;
  if (time < keys.front().time) return keys.front().value;
  // The last key at or before the time, found by halving the keys that may be it. Each half is chosen without a
  // branch: a walk along the keys would be mispredicted where it stops, once for every track in every pose.
  const Keyframe<T>* from = keys.data();
  for (size_t count = keys.size() - 1; count > 1;) {
    const size_t half = count / 2;
    from = from[half].time <= time ? from + half : from;
    count -= half;
  }
  const Keyframe<T>& to = from[1];
  const float share = (time - from->time) / (to.time - from->time);
  return Lerp(from->value, to.value, from->ease == Ease::Linear ? share : Eased(from->ease, share));
}

/// The time of the last key; 0 if there is none.
template <class T>
float EndOf(const std::vector<Keyframe<T>>& keys) {
  return keys.empty() ? 0 : keys.back().time;
}

}  // namespace sf
