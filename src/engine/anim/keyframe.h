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
  auto to = keys.begin() + 1;
  while (to->time <= time) ++to;
  const Keyframe<T>& from = to[-1];
  const float share = (time - from.time) / (to->time - from.time);
  return Lerp(from.value, to->value, from.ease == Ease::Linear ? share : Eased(from.ease, share));
}

/// The time of the last key; 0 if there is none.
template <class T>
float EndOf(const std::vector<Keyframe<T>>& keys) {
  return keys.empty() ? 0 : keys.back().time;
}

}  // namespace sf
